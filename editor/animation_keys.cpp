// The animation keys on the bank document's animations. The current animation and frame are
// positions kept here and brought back into range before each use, since an undo or a load may
// have taken their animation or frame away. Every change clears the kept lines of the animation
// it changed: the user's change replaces what the file said there.
#include "editor/animation_keys.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "editor/bank_document.h"
#include "editor/globals.h"
#include "editor/screen.h"
#include "g80/animation.h"
#include "platform/console.h"

namespace vexdraw {

using namespace platform;

namespace {

constexpr std::size_t reply_size = 40;

int animation_at = 0;  // the current animation, when there is one
int frame_at = -1;     // its current frame; -1 when none is

// The current animation, or null when the bank has none; its frame brought into range.
g80::Animation* current_animation() {
  auto& list = animations().list;
  if (list.empty()) return nullptr;
  if (animation_at < 0 || animation_at >= static_cast<int>(list.size())) {
    animation_at = 0;
    frame_at = -1;
  }
  g80::Animation& animation = list[static_cast<std::size_t>(animation_at)];
  if (frame_at >= static_cast<int>(animation.frames.size()))
    frame_at = static_cast<int>(animation.frames.size()) - 1;
  return &animation;
}

// The animation for a change: null (after a line saying so) when there is none.
g80::Animation* animation_to_change() {
  g80::Animation* animation = current_animation();
  if (animation == nullptr) console_printf("No animation: m makes one.\n");
  return animation;
}

g80::Frame* current_frame(g80::Animation& animation) {
  if (frame_at < 0) {
    console_printf("No current frame: [ and ] step to one.\n");
    return nullptr;
  }
  return &animation.frames[static_cast<std::size_t>(frame_at)];
}

void show_frame(const g80::Animation& animation) {
  if (frame_at >= 0)
    current = static_cast<int16>(animation.frames[static_cast<std::size_t>(frame_at)].shape);
}

// Reads a number from `least` to `most` into `value`; Return alone keeps it, Escape cancels
// (false), anything else is refused and asked again.
bool ask_number(const char* what, int least, int most, int& value) {
  for (;;) {
    console_printf("%s (%d): ", what, value);
    char reply[reply_size];
    if (console_read_line(reply, sizeof reply) == LineResult::cancelled) return false;
    char* end = reply;
    while (*end == ' ') ++end;
    if (*end == '\0') return true;
    errno = 0;
    const long number = std::strtol(reply, &end, 10);
    while (*end == ' ') ++end;
    if (*end == '\0' && errno == 0 && number >= least && number <= most) {
      value = static_cast<int>(number);
      return true;
    }
    console_printf("%s must be a whole number from %d to %d.\n", what, least, most);
  }
}

// The reply without the blanks around it.
std::string trimmed(const char* reply) {
  std::string text = reply;
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void forget_animation_position() {
  animation_at = 0;
  frame_at = -1;
}

void new_animation() {
  for (;;) {
    console_printf("animation name: ");
    char reply[reply_size];
    if (console_read_line(reply, sizeof reply) == LineResult::cancelled) break;
    const std::string name = trimmed(reply);
    if (name.empty()) break;
    const std::string refusal = g80::new_animation_refusal(animations(), name);
    if (refusal.empty()) {
      g80::Animation made;
      made.name = name;
      animations().list.push_back(made);
      animation_at = static_cast<int>(animations().list.size()) - 1;
      frame_at = -1;
      break;
    }
    console_printf("%s\n", refusal.c_str());
  }
  redraw();
}

void rename_animation() {
  g80::Animation* animation = animation_to_change();
  if (animation == nullptr) return;
  // Checked against the others only: its own name, in another case, is a name it may take.
  g80::Animations others = animations();
  others.list.erase(others.list.begin() + animation_at);
  for (;;) {
    console_printf("animation name (%s): ", animation->name.c_str());
    char reply[reply_size];
    if (console_read_line(reply, sizeof reply) == LineResult::cancelled) break;
    const std::string name = trimmed(reply);
    if (name.empty()) break;
    const std::string refusal = g80::new_animation_refusal(others, name);
    if (refusal.empty()) {
      if (name != animation->name) {
        animation->name = name;
        animation->kept.clear();
      }
      break;
    }
    console_printf("%s\n", refusal.c_str());
  }
  redraw();
}

void next_animation() {
  if (current_animation() == nullptr) return;
  animation_at = (animation_at + 1) % static_cast<int>(animations().list.size());
  g80::Animation* animation = current_animation();
  frame_at = animation->frames.empty() ? -1 : 0;
  show_frame(*animation);
  redraw();
}

void add_frame() {
  g80::Animation* animation = animation_to_change();
  if (animation == nullptr) return;
  if (static_cast<int>(animation->frames.size()) >= g80::most_frames) {
    console_printf("%s has %d frames, the most an animation has.\n", animation->name.c_str(),
                   g80::most_frames);
    return;
  }
  const int at = frame_at < 0 ? static_cast<int>(animation->frames.size()) : frame_at + 1;
  animation->frames.insert(animation->frames.begin() + at, g80::Frame{current, 1});
  animation->kept.clear();
  frame_at = at;
  redraw();
}

void remove_frame() {
  g80::Animation* animation = animation_to_change();
  if (animation == nullptr || current_frame(*animation) == nullptr) return;
  animation->frames.erase(animation->frames.begin() + frame_at);
  animation->kept.clear();
  if (frame_at >= static_cast<int>(animation->frames.size()))
    frame_at = static_cast<int>(animation->frames.size()) - 1;
  show_frame(*animation);
  redraw();
}

void previous_frame() {
  g80::Animation* animation = current_animation();
  if (animation == nullptr || animation->frames.empty()) return;
  frame_at = frame_at <= 0 ? 0 : frame_at - 1;
  show_frame(*animation);
  redraw();
}

void next_frame() {
  g80::Animation* animation = current_animation();
  if (animation == nullptr || animation->frames.empty()) return;
  if (frame_at + 1 < static_cast<int>(animation->frames.size())) ++frame_at;
  show_frame(*animation);
  redraw();
}

namespace {

// The current frame moved `step` places (one back or on), when there is room; it stays current.
void move_frame(int step) {
  g80::Animation* animation = animation_to_change();
  if (animation == nullptr || current_frame(*animation) == nullptr) return;
  const int to = frame_at + step;
  if (to < 0 || to >= static_cast<int>(animation->frames.size())) return;
  std::swap(animation->frames[static_cast<std::size_t>(frame_at)],
            animation->frames[static_cast<std::size_t>(to)]);
  animation->kept.clear();
  frame_at = to;
  redraw();
}

}  // namespace

void move_frame_back() { move_frame(-1); }
void move_frame_on() { move_frame(1); }

void set_frame_duration() {
  g80::Animation* animation = animation_to_change();
  if (animation == nullptr) return;
  g80::Frame* frame = current_frame(*animation);
  if (frame == nullptr) return;
  int ticks = frame->ticks;
  if (ask_number("ticks", 1, g80::most_ticks, ticks) && ticks != frame->ticks) {
    frame->ticks = ticks;
    animation->kept.clear();
  }
  redraw();
}

void set_animation_rate() {
  g80::Animation* animation = animation_to_change();
  if (animation == nullptr) return;
  int rate = animation->rate;
  if (ask_number("rate", 1, g80::most_rate, rate) && rate != animation->rate) {
    animation->rate = rate;
    animation->kept.clear();
  }
  redraw();
}

void set_animation_mode() {
  g80::Animation* animation = animation_to_change();
  if (animation == nullptr) return;
  for (;;) {
    console_printf("mode (%s): ", std::string(g80::mode_word(animation->mode)).c_str());
    char reply[reply_size];
    if (console_read_line(reply, sizeof reply) == LineResult::cancelled) break;
    const std::string word = trimmed(reply);
    if (word.empty()) break;
    if (const auto mode = g80::mode_from_word(word)) {
      if (*mode != animation->mode) {
        animation->mode = *mode;
        animation->kept.clear();
      }
      break;
    }
    console_printf("mode must be loop, once or back-and-forth.\n");
  }
  redraw();
}

void follow_shown_shape() {
  g80::Animation* animation = current_animation();
  if (animation == nullptr) return;
  frame_at = -1;
  for (std::size_t k = 0; k < animation->frames.size(); ++k) {
    if (animation->frames[k].shape == current) {
      frame_at = static_cast<int>(k);
      break;
    }
  }
}

std::string animation_title() {
  const g80::Animation* animation = current_animation();
  if (animation == nullptr) return "";
  const int count = static_cast<int>(animation->frames.size());
  if (frame_at < 0)
    return animation->name + " - " + std::to_string(count) + (count == 1 ? " frame" : " frames");
  return animation->name + " - frame " + std::to_string(frame_at + 1) + " of " +
         std::to_string(count);
}

}  // namespace vexdraw
