// Entry point of vexsheet; the program itself is in vexsheet.cpp.
#include "sheet/vexsheet.h"

int main(int argc, char** argv) { return vexsheet::run(argc, argv); }
