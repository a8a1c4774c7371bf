// The executable of either configuration: the window backend runs the viewer's entry.
#include "platform/program.h"
#include "viewer/viewer.h"

int main(int argc, char** argv) { return platform::run_program(vexview::program_main, argc, argv); }
