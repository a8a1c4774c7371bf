// vexhex, the sprite reader: a hexadecimal dump of a binary file, sixteen bytes a line.
#pragma once

namespace vexhex {

int run(int argc, char** argv);

}  // namespace vexhex
