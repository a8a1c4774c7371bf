// vexlist, the sprite ASCIItizer: a binary file as assembler data lines, eight bytes a line.
#pragma once

namespace vexlist {

int run(int argc, char** argv);

}  // namespace vexlist
