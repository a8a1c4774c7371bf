// The ROM image read whole.
#include "romtools/image_file.h"

#include "cli/input_file.h"

namespace romtools {

bool read_image_file(const cli::Program& program, const char* name, files::WholeFile& image) {
  return cli::read_input(program, name, most_image_bytes, image,
                         "%s is longer than %zu bytes, more than a ROM address space holds; "
                         "nothing was written");
}

}  // namespace romtools
