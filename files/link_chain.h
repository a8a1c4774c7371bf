// Where a name leads through its symbolic links, for the saving rule (which writes the file at
// the end of the chain) and the same-file check (which compares what two names would write).
#pragma once
#include <string>

namespace files {

// The name with each symbolic link on its chain replaced by what it points to (a relative link
// counts from its own folder), followed as far as the kernel would follow it. A dangling chain
// ends at the name that a save would create.
std::string resolve_links(std::string path);

}  // namespace files
