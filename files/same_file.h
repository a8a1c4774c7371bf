// Whether two names of one command denote the same file, so that a program can refuse to write
// one of them over the other before anything is written.
#pragma once

namespace files {

// The same device and inode when both exist (symbolic and hard links included), the same
// normalised path when neither exists yet ("new.bin" and "./new.bin"), where a dangling symbolic
// link counts as the name it leads to, which a save through it would create.
bool same_file(const char* a, const char* b);

}  // namespace files
