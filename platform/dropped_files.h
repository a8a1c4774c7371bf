// Files dropped on the program's window (or handed to the page, on the web), an input beside the
// keyboard and the mouse: the backend adds each path as it arrives, the program takes them one at
// a time when it is ready to load one. A program that never looks is not affected by them.
#pragma once
#include <optional>
#include <string>

namespace platform {

// The most paths kept waiting: a drop of thousands of files does not grow without end.
constexpr int most_dropped_files = 16;

void add_dropped_file(std::string path);         // past the limit, the newest is left out
std::optional<std::string> take_dropped_file();  // the oldest waiting, or nothing
void clear_dropped_files();

}  // namespace platform
