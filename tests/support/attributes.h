// Extended attributes for the tests of saving: a file's attributes read back whole, one set, and
// an access control list in the form the system keeps it (system.posix_acl_access), made without
// the acl tools.
#pragma once
#include <map>
#include <string>

namespace support {

// Every extended attribute of the file at `path` (not following a last symbolic link), by name.
std::map<std::string, std::string> attributes_of(const std::string& path);

// Sets one attribute; false (with errno) when the system refuses it.
bool set_attribute(const std::string& path, const std::string& name, const std::string& value);

// The name under which the system keeps a file's access control list.
inline constexpr const char* access_list_attribute = "system.posix_acl_access";

// An access control list for a file whose owner, group and others have the permission bits of
// `mode` (0..0777), that also gives the user `user` read and write.
std::string access_list_granting(unsigned user, unsigned mode);

}  // namespace support
