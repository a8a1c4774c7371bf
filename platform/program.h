// How a graphical program starts and ends. A program's `main` calls run_program with its own
// entry; every end of the program goes through exit_program, so that the headless backend can
// end a scenario with the status without ending the test process.
#pragma once

namespace platform {

// Opens the window backend (SDL) and runs `program_main`; returns the process exit status.
int run_program(void (*program_main)(), int argc, char** argv);

[[noreturn]] void exit_program(int status);

}  // namespace platform
