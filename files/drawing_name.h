// How the window programs tell an SVG drawing from their own files when one is dropped on them or
// named on their command line: by the name's ending, ".svg" in any case. The editor turns such a
// file into a shape; the viewer refuses it rather than reading its text as a ROM image.
#pragma once
#include <string_view>

namespace files {

bool is_drawing_name(std::string_view path);

}  // namespace files
