// The arguments of a program that takes its files by position (vexlist, vexhex, vexprobe,
// vexmap, vexfont and the window programs), once the standard options are answered. The first
// "--" ends the options and is not counted, so that a file named "-x" is still reached as
// "-- -x"; before it, an argument that starts with '-' is an option, except "-" alone, which
// stays a file name.
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "cli/console_program.h"

namespace cli {

struct FileArguments {
  std::vector<const char*> names;  // every argument after the program's own name, "--" left out
  std::size_t options_end = 0;     // how many of `names` came before the "--" (all without one)

  // Whether names[index] reads as an option rather than a file name.
  bool is_option(std::size_t index) const;
};

FileArguments file_arguments(int argc, char** argv);

// The command line of a console tool that reads its file names by position: the standard options
// (answered, with the exit status returned); then a first argument that is an option is a usage
// error: "PROGRAM: unknown option ARG" and "Try 'PROGRAM --help'." on the error stream, status
// 1. Otherwise returns nothing, with `arguments` filled; how many names a tool reads, and what it
// does with the rest, is its own affair.
std::optional<int> read_file_arguments(const Program& program, const char* usage, int argc,
                                       char** argv, FileArguments& arguments);

}  // namespace cli
