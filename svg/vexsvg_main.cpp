// Entry point of vexsvg; the program itself is in vexsvg.cpp.
#include "svg/vexsvg.h"

int main(int argc, char** argv) { return vexsvg::run(argc, argv); }
