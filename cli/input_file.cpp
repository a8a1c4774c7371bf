// A console program's input read whole, or its failure.
#include "cli/input_file.h"

namespace cli {

bool read_input(const Program& program, const char* name, std::size_t limit, files::WholeFile& file,
                const char* too_long) {
  file = files::read_whole(name, limit, files::Kinds::any);
  if (!file.read()) {
    program.fail_file(name, file.error);
    return false;
  }
  if (file.longer && too_long != nullptr) {
    program.fail(too_long, name, limit);
    return false;
  }
  return true;
}

}  // namespace cli
