// The keyboard buffer: a fixed ring of key codes.
#include "platform/key_queue.h"

#include <array>

namespace platform {
namespace {

std::array<int, key_queue_capacity> codes{};
int head = 0;  // next code to read
int count = 0;

}  // namespace

void push_key(int code) {
  if (count == key_queue_capacity) return;
  codes[(head + count) % key_queue_capacity] = code;
  ++count;
}

bool key_waiting() { return count > 0; }

int pop_key() {
  const int code = codes[head];
  head = (head + 1) % key_queue_capacity;
  --count;
  return code;
}

void clear_keys() {
  head = 0;
  count = 0;
}

}  // namespace platform
