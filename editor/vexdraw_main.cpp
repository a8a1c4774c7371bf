// The editor program in its window: vexdraw, or vexdraw16 when built in that configuration.
#include "editor/main_loop.h"
#include "platform/program.h"

int main(int argc, char** argv) { return platform::run_program(vexdraw::program_main, argc, argv); }
