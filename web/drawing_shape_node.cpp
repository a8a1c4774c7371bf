// What the editor's page makes of a dropped drawing, under node: vexsvg::drawing_shape of the
// file named, from the objects the page runs, printed as the editor prints it on its console (the
// warnings, then the reason it refuses the drawing or the lines about the shape it made). Built
// with a small memory ceiling, so that a drawing needing more memory than there is meets the end
// of it quickly. Exits 1 when the drawing is refused.
#include <cstdio>
#include <string>

#include "svg/drawing_shape.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: drawing_shape FILE.svg\n");
    return 2;
  }
  const vexsvg::DrawingShape made = vexsvg::drawing_shape(argv[1]);
  for (const std::string& warning : made.warnings)
    std::printf("vexsvg: warning: %s\n", warning.c_str());
  if (!made.failure.empty()) {
    std::printf("vexsvg: %s\n", made.failure.c_str());
    return 1;
  }
  for (const std::string& line : made.report) std::printf("%s\n", line.c_str());
  return 0;
}
