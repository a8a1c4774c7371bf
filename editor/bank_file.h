// A shape bank read from a named file into a store fresh from its start, as the console tools
// take a bank (the editor itself loads over what the store holds, with its own messages).
#pragma once
#include <string>

namespace vexdraw {

// Empty when the bank was loaded; otherwise why not, as a message naming the file.
std::string read_fresh_bank(const char* name);

}  // namespace vexdraw
