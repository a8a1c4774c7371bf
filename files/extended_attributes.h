// The extended attributes of a file (access control lists among them, as system.posix_acl_*),
// carried over to the new file that replaces it.
#pragma once
#include <string>

namespace files {

// Gives the file open on `fd` exactly the extended attributes of the file at `path`: each of
// those with its value, and none that the new file took from its folder (a default access control
// list) and the old one lacks. False when one of them cannot be given or taken away; true when
// neither file has any, or the file system keeps none.
bool copy_extended_attributes(const std::string& path, int fd);

}  // namespace files
