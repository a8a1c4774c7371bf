// The animations of a shape bank as values: named runs of its shapes as frames, each frame shown
// for a number of ticks of the animation's rate, and how the run repeats. They live beside the
// bank in a text file of their own (g80/animation_file.h); the bank itself knows nothing of them.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace g80 {

constexpr int most_animations = 64;  // animations of one bank
constexpr int most_frames = 256;     // frames of one animation
constexpr int most_ticks = 255;      // a frame's duration: 1..255 ticks of the rate
constexpr int most_rate = 120;       // ticks a second: 1..120
constexpr int default_rate = 30;
constexpr std::size_t longest_name = 31;

enum class LoopMode { loop, once, back_and_forth };

struct Frame {
  int shape = 0;  // 0..77; a shape may be the frame of several animations, or twice of one
  int ticks = 1;  // 1..255
  bool operator==(const Frame&) const = default;
};

// A line of the animation file that could not be read, kept to be written back as it stands:
// before frame `before` of its animation (or before animation `before` of the file), or after
// the last one when `before` is past the end.
struct KeptLine {
  std::size_t before = 0;
  std::string text;
  bool operator==(const KeptLine&) const = default;
};

struct Animation {
  std::string name;
  int rate = default_rate;
  LoopMode mode = LoopMode::loop;
  std::vector<Frame> frames;
  // The lines of this animation's block that were not read. Whoever changes the animation
  // clears them: the user's change takes its place, and the old lines would contradict it.
  std::vector<KeptLine> kept;
  bool operator==(const Animation&) const = default;
};

struct Animations {
  std::vector<Animation> list;
  std::vector<KeptLine> kept;  // lines of the file that belong to no animation read
  // The file was not read at all (no version line, or a version this program does not know):
  // its lines, all in `kept`, are written back as they stand and nothing else, so that a save of
  // the bank never turns a file of another version into one of this version.
  bool unread_file = false;
  bool operator==(const Animations&) const = default;

  // The animation of that name (names are compared without case), or null.
  const Animation* find(std::string_view name) const;
};

// 1 to 31 letters, digits and underscores, starting with a letter: the names become assembler
// labels and C names.
bool valid_animation_name(std::string_view name);

// Whether two names are the same label: assemblers and C macros (made upper case) do not tell
// "Ship" from "SHIP", so neither does a bank.
bool same_animation_name(std::string_view a, std::string_view b);

// "loop", "once", "back-and-forth": the words of the file.
std::string_view mode_word(LoopMode mode);
std::optional<LoopMode> mode_from_word(std::string_view word);

// Why `name` cannot be a new animation of `animations` (empty when it can): not a valid name, a
// name already taken, or no room for another animation.
std::string new_animation_refusal(const Animations& animations, std::string_view name);

}  // namespace g80
