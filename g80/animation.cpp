// The names and words of animations.
#include "g80/animation.h"

#include <cctype>

#include "g80/bank_text.h"

namespace g80 {

namespace {

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

constexpr struct {
  LoopMode mode;
  std::string_view word;
} mode_words[] = {{LoopMode::loop, "loop"},
                  {LoopMode::once, "once"},
                  {LoopMode::back_and_forth, "back-and-forth"}};

}  // namespace

const Animation* Animations::find(std::string_view name) const {
  for (const Animation& animation : list)
    if (same_animation_name(animation.name, name)) return &animation;
  return nullptr;
}

bool valid_animation_name(std::string_view name) {
  if (name.empty() || name.size() > longest_name || !is_letter(name[0])) return false;
  for (const char c : name)
    if (!is_letter(c) && !is_digit(c) && c != '_') return false;
  return true;
}

bool same_animation_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

std::string_view mode_word(LoopMode mode) {
  for (const auto& entry : mode_words)
    if (entry.mode == mode) return entry.word;
  return "loop";
}

std::optional<LoopMode> mode_from_word(std::string_view word) {
  for (const auto& entry : mode_words)
    if (entry.word == word) return entry.mode;
  return std::nullopt;
}

std::string new_animation_refusal(const Animations& animations, std::string_view name) {
  // Shown as messages show text read from a file: bytes outside printable ASCII escaped.
  const std::string quoted =
      "'" + shown_text({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()}) + "'";
  if (!valid_animation_name(name))
    return "the animation name " + quoted +
           " is not 1 to 31 letters, digits and _ starting with a letter";
  if (const Animation* taken = animations.find(name))
    return "the bank has an animation named '" + taken->name + "' already";
  if (animations.list.size() >= static_cast<std::size_t>(most_animations))
    return "the bank has 64 animations, as many as it can hold";
  return {};
}

}  // namespace g80
