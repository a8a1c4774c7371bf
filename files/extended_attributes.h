// The extended attributes of a file (access control lists among them, as system.posix_acl_*),
// carried over to the new file that replaces it, and single attributes of an open file.
#pragma once
#include <string>

namespace files {

// Gives the file open on `fd` exactly the extended attributes of the file at `path`: each of
// those with its value, and none that the new file took from its folder (a default access control
// list) and the old one lacks. The attribute named `left_alone` is neither copied nor taken away.
// False when one of them cannot be given or taken away; true when neither file has any, or the
// file system keeps none.
bool copy_extended_attributes(const std::string& path, int fd, const std::string& left_alone);

// One attribute of the file open on `fd`. Setting it is false (with errno) where the file system
// or the file's mode refuses it; reading it is false where the file lacks it or it cannot be read.
bool set_attribute(int fd, const std::string& name, const std::string& value);
bool attribute_of(int fd, const std::string& name, std::string& value);
void remove_attribute(int fd, const std::string& name);

}  // namespace files
