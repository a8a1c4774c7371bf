// kbhit, getch and delay: the key queue read through the backend's poll and wait points.
#include "platform/keyboard.h"

#include "platform/backend.h"
#include "platform/key_queue.h"

namespace platform {

int kbhit() {
  backend().poll();
  return key_waiting() ? 1 : 0;
}

int getch() {
  while (!key_waiting()) backend().wait_for_key();
  return pop_key();
}

void wait_for_any_key() {
  if (getch() == 0) getch();
}

int wait_for_answer(std::string_view answers) {
  for (;;) {
    int code = getch();
    if (code == 0) {
      getch();
      continue;
    }
    if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
    if (answers.find(static_cast<char>(code)) != std::string_view::npos) return code;
  }
}

void delay(unsigned milliseconds) { backend().delay(milliseconds); }

}  // namespace platform
