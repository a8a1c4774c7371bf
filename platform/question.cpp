// The yes-or-no question: printed, answered by a key, the line ended.
#include "platform/question.h"

#include <string>

#include "platform/console.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"

namespace platform {

namespace {

constexpr std::size_t console_columns = screen_width / 8;
constexpr std::string_view break_after = ": ";

}  // namespace

bool ask_yes_no(std::string_view question) {
  std::string text(question);
  if (const auto at = text.find(break_after);
      text.size() >= console_columns && at != std::string::npos)
    text.replace(at, break_after.size(), ":\n");
  console_write(text.c_str(), text.size());
  const bool yes = wait_for_answer("yn\x1b") == 'y';
  console_write("\n");
  return yes;
}

}  // namespace platform
