// Splitting a command line into file names, and the usage error of an unknown option.
#include "cli/file_arguments.h"

#include <string_view>

#include "cli/standard_options.h"

namespace cli {

// `index` must be below names.size(), since the name is read before the comparison with
// options_end.
bool FileArguments::is_option(std::size_t index) const {
  const std::string_view name = names[index];
  return index < options_end && name.size() > 1 && name[0] == '-';
}

FileArguments file_arguments(int argc, char** argv) {
  FileArguments arguments;
  bool ended = false;
  for (int i = 1; i < argc; ++i) {
    if (!ended && std::string_view(argv[i]) == "--") {
      ended = true;
      // The count at this moment marks the boundary: "a -- -x" gives the names a and -x with
      // options_end 1, so is_option(1) is false and -x stays a file name.
      arguments.options_end = arguments.names.size();
      continue;
    }
    arguments.names.push_back(argv[i]);
  }
  if (!ended) arguments.options_end = arguments.names.size();
  return arguments;
}

std::optional<int> read_file_arguments(const Program& program, const char* usage, int argc,
                                       char** argv, FileArguments& arguments) {
  if (const std::optional<int> answered =
          answer_standard_options(program.name(), usage, argc, argv))
    return answered;
  arguments = file_arguments(argc, argv);
  if (!arguments.names.empty() && arguments.is_option(0))
    return program.refuse_usage("unknown option %s", arguments.names[0]);
  return std::nullopt;
}

}  // namespace cli
