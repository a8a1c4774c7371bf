// How the ROM tools end a run.
#include "romtools/tool_end.h"

#include <cstdio>
#include <cstring>

namespace romtools {

// The output is flushed before the message goes to the error stream, so the two appear in that
// order when both lead to one place.
int end_open_failed(TextOutput& out, const cli::Program& program, const char* name, int error) {
  out.put(open_error);
  end_output(out);
  return program.fail_file(name, error);
}

int end_listing(TextOutput& out, files::ByteReader& file, const cli::Program& program,
                const char* name) {
  const int read_error = file.error();
  file.close();
  if (read_error == 0) {
    out.put("\n");
    return end_output(out);
  }
  // The status is not needed: the run fails for the read error anyway. A write error still gets
  // its own message.
  end_output(out);
  return program.fail_file(name, read_error);
}

int end_output(TextOutput& out) {
  const int write_error = out.flush();
  if (write_error == 0) return status_normal;
  std::fprintf(stderr, "Error writing output (%s)... Exiting.\n", std::strerror(write_error));
  return status_failed;
}

}  // namespace romtools
