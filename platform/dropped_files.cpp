// The dropped files not yet taken, oldest first.
#include "platform/dropped_files.h"

#include <deque>
#include <utility>

namespace platform {

namespace {
// Local to the function, so the queue is built at first use, whichever static initialiser might
// call first.
std::deque<std::string>& waiting() {
  static std::deque<std::string> paths;
  return paths;
}
}  // namespace

void add_dropped_file(std::string path) {
  if (waiting().size() < most_dropped_files) waiting().push_back(std::move(path));
}

std::optional<std::string> take_dropped_file() {
  if (waiting().empty()) return std::nullopt;
  // Moved out first, since pop_front destroys the element; the emptiness check above keeps front()
  // valid.
  std::string path = std::move(waiting().front());
  waiting().pop_front();
  return path;
}

void clear_dropped_files() { waiting().clear(); }

}  // namespace platform
