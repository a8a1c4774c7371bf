// vexmap, the address PROM decoder: the PROM location each 1 KiB block of the address space
// selects.
#pragma once

namespace vexmap {

int run(int argc, char** argv);

}  // namespace vexmap
