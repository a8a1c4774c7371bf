// libFuzzer target for the animation file reader: any bytes as an animation file. Whatever it
// holds, every animation read is within the limits (a valid name unique without case, a rate of
// 1..120, at most 64 animations of at most 256 frames, shapes 0..77, ticks 1..255); the text a
// save writes reads back as the same animations and kept lines, and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "g80/animation_file.h"
#include "g80/bank.h"

namespace {

bool within_limits(const g80::Animations& animations) {
  if (animations.list.size() > static_cast<std::size_t>(g80::most_animations)) return false;
  for (std::size_t a = 0; a < animations.list.size(); ++a) {
    const g80::Animation& animation = animations.list[a];
    if (!g80::valid_animation_name(animation.name)) return false;
    for (std::size_t b = 0; b < a; ++b)
      if (g80::same_animation_name(animations.list[b].name, animation.name)) return false;
    if (animation.rate < 1 || animation.rate > g80::most_rate) return false;
    if (animation.frames.size() > static_cast<std::size_t>(g80::most_frames)) return false;
    for (const g80::Frame& frame : animation.frames)
      if (frame.shape < 0 || frame.shape >= g80::shape_count || frame.ticks < 1 ||
          frame.ticks > g80::most_ticks)
        return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const g80::AnimationRead first = g80::read_animations(text, "fuzz.anim");
  if (!within_limits(first.animations)) std::abort();
  const std::string written = g80::animation_text(first.animations);
  const g80::AnimationRead second = g80::read_animations(written, "fuzz.anim");
  if (!(second.animations == first.animations)) std::abort();
  if (g80::animation_text(second.animations) != written) std::abort();
  return 0;
}
