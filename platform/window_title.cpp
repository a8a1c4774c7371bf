// The window title last set, so that the backend hears of a title only when it changes.
#include "platform/window_title.h"

#include "platform/backend.h"

namespace platform {

namespace {
std::string current;
}  // namespace

void set_title(std::string_view title) {
  if (title == current) return;
  current = title;
  backend().set_title(current.c_str());
}

const std::string& title() { return current; }

void reset_title() { current.clear(); }

}  // namespace platform
