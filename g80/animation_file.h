// The animation file beside a shape bank: BANK.g80.anim, a text file that the bank's programs
// read with the bank and write with it, the bank's own file staying byte for byte as it is.
//
//   vex animations 1
//   animation ship_turn rate 30 mode loop
//   frame 3 2
//   frame 4 2
//
// The first line names the format and its version. Each animation is a block: its `animation`
// line (the name, then `rate R` and `mode M` in any order, each optional: 30 and loop) and a
// `frame SHAPE TICKS` line for each frame, in order. Blank lines are skipped; lines starting
// with # are comments. A line that cannot be read is reported with its number and kept, with
// the comments, where it stood in its animation's block (or between the animations), so that
// the next save writes it back unless that animation was changed; a block whose animation line
// cannot be read (a bad or repeated name, a 65th animation) is kept whole, unread.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "files/save.h"
#include "files/whole_file.h"
#include "g80/animation.h"

namespace g80 {

constexpr std::string_view animation_version_line = "vex animations 1";
constexpr std::string_view animation_suffix = ".anim";

// An animation file is a few kilobytes at most (64 x 256 frame lines); a longer one is refused.
constexpr std::size_t most_animation_bytes = 4 << 20;

// BANK with ".anim" added.
std::string animation_file_name(std::string_view bank_name);

struct AnimationRead {
  Animations animations;
  // One line for each problem, in line order: "NAME: line N: ...".
  std::vector<std::string> messages;
};

// Reads the text of the animation file called `name` (for the messages).
AnimationRead read_animations(std::string_view text, std::string_view name);

// The file's text: the version line, then each animation's block, kept lines where they stood;
// for a file that was not read, its lines as they were.
std::string animation_text(const Animations& animations);

// Reads the animation file beside the bank `bank_name`. A bank without one has no animations
// and no message; one that cannot be read gives a message and no animations.
AnimationRead load_animations(std::string_view bank_name, files::Kinds kinds);

// Writes the animations of the bank `bank_name` beside it through the one saving rule. A bank
// with no animations and no kept lines whose file does not exist gets none: nothing is written.
files::SaveResult save_animations(std::string_view bank_name, const Animations& animations,
                                  files::Specials specials);

}  // namespace g80
