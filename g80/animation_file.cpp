// Reading and writing the animation file, line by line.
#include "g80/animation_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "files/whole_file.h"
#include "g80/bank.h"
#include "g80/bank_text.h"

namespace g80 {

namespace {

std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t from = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > from) words.push_back(line.substr(from, i - from));
  }
  return words;
}

// A number of decimal digits only, from `low` to `high`.
std::optional<int> number_in(std::string_view word, int low, int high) {
  if (word.empty() || word.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

// A word or line of the file as a message shows it: bytes outside printable ASCII as \xHH, cut
// to 40 characters, as the bank's messages show its lines.
std::string quoted(std::string_view word) {
  return "'" + shown_text({reinterpret_cast<const std::uint8_t*>(word.data()), word.size()}) + "'";
}

class Reader {
 public:
  explicit Reader(std::string_view name) : name_(name) {}

  AnimationRead read(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t from = 0; from < text.size();) {
      std::size_t end = text.find('\n', from);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(from, end - from);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
      from = end + 1;
    }
    if (lines.empty()) return std::move(result_);  // an empty file: no animations yet
    if (!version_read(lines[0])) {
      for (const std::string_view line : lines) keep_in_file(line);
      result_.animations.unread_file = true;
      return std::move(result_);
    }
    for (std::size_t i = 1; i < lines.size(); ++i) read_line(i + 1, lines[i]);
    return std::move(result_);
  }

 private:
  void say(std::size_t number, const std::string& what) {
    result_.messages.push_back(std::string(name_) + ": line " + std::to_string(number) + ": " +
                               what);
  }

  void keep_in_file(std::string_view line) {
    result_.animations.kept.push_back({result_.animations.list.size(), std::string(line)});
  }

  void keep(std::string_view line) {
    if (current_ == nullptr) return keep_in_file(line);
    current_->kept.push_back({current_->frames.size(), std::string(line)});
  }

  bool version_read(std::string_view first) {
    const std::vector<std::string_view> words = words_of(first);
    if (words.size() == 3 && words[0] == "vex" && words[1] == "animations") {
      if (words[2] == "1") return true;
      say(1, "version " + std::string(words[2]) +
                 " of the animation file is not one this program reads (1); nothing read, "
                 "every line kept as it is");
      return false;
    }
    say(1, "not an animation file: its first line is not \"" + std::string(animation_version_line) +
               "\"; nothing read, every line kept as it is");
    return false;
  }

  void read_line(std::size_t number, std::string_view line) {
    const std::vector<std::string_view> words = words_of(line);
    if (words.empty()) return;
    if (words[0].starts_with('#')) return keep(line);
    if (words[0] == "animation") return read_animation(number, line, words);
    if (unread_block_) return keep_in_file(line);
    if (words[0] == "frame") return read_frame(number, line, words);
    say(number, quoted(line) + " is not an animation line; kept as it is");
    keep(line);
  }

  // An animation line that cannot be read makes its whole block kept as it stands.
  void refuse_block(std::size_t number, std::string_view line, const std::string& why) {
    say(number, why + "; the animation is kept as it is, unread");
    current_ = nullptr;
    unread_block_ = true;
    keep_in_file(line);
  }

  void read_animation(std::size_t number, std::string_view line,
                      const std::vector<std::string_view>& words) {
    if (words.size() < 2) return refuse_block(number, line, "an animation line without a name");
    Animation animation;
    animation.name = std::string(words[1]);
    const std::string refusal = new_animation_refusal(result_.animations, animation.name);
    if (!refusal.empty()) return refuse_block(number, line, refusal);
    bool rate_given = false, mode_given = false;
    for (std::size_t i = 2; i < words.size(); i += 2) {
      const std::string_view key = words[i];
      if (i + 1 == words.size())
        return refuse_block(number, line, quoted(key) + " has no value after it");
      const std::string_view value = words[i + 1];
      if (key == "rate" && !rate_given) {
        const std::optional<int> rate = number_in(value, 1, most_rate);
        if (!rate)
          return refuse_block(number, line,
                              "the rate " + quoted(value) + " is not 1 to 120 frames a second");
        animation.rate = *rate;
        rate_given = true;
      } else if (key == "mode" && !mode_given) {
        const std::optional<LoopMode> mode = mode_from_word(value);
        if (!mode)
          return refuse_block(number, line,
                              "the mode " + quoted(value) + " is not loop, once or back-and-forth");
        animation.mode = *mode;
        mode_given = true;
      } else {
        return refuse_block(number, line, quoted(key) + " is not rate or mode, or is given twice");
      }
    }
    unread_block_ = false;
    result_.animations.list.push_back(std::move(animation));
    current_ = &result_.animations.list.back();
  }

  void read_frame(std::size_t number, std::string_view line,
                  const std::vector<std::string_view>& words) {
    const auto refuse = [&](const std::string& why) {
      say(number, why + "; the line is kept as it is");
      keep(line);
    };
    if (current_ == nullptr) return refuse("a frame before any animation line");
    if (words.size() != 3) return refuse("a frame line is 'frame SHAPE TICKS'");
    const std::optional<int> shape = number_in(words[1], 0, shape_count - 1);
    if (!shape) return refuse("the frame's shape " + quoted(words[1]) + " is not a shape 0 to 77");
    const std::optional<int> ticks = number_in(words[2], 1, most_ticks);
    if (!ticks)
      return refuse("the frame's duration " + quoted(words[2]) + " is not 1 to 255 ticks");
    if (current_->frames.size() >= static_cast<std::size_t>(most_frames))
      return refuse("a frame past the 256 that animation " + current_->name + " can hold");
    current_->frames.push_back({*shape, *ticks});
  }

  std::string_view name_;
  AnimationRead result_;
  Animation* current_ = nullptr;  // the animation whose block is being read (the list only grows
                                  // at an animation line, which moves current_ on)
  bool unread_block_ = false;     // inside the block of an animation line that was not read
};

// A kept line as it stood: one that ends in a CR gets CR LF, since the reader takes one CR
// before a line end as part of the line end.
void write_line(std::string& text, const std::string& line) {
  text += line;
  text += line.ends_with('\r') ? "\r\n" : "\n";
}

void write_kept(std::string& text, const std::vector<KeptLine>& kept, std::size_t before,
                bool last) {
  for (const KeptLine& line : kept)
    if (line.before == before || (last && line.before > before)) write_line(text, line.text);
}

}  // namespace

std::string animation_file_name(std::string_view bank_name) {
  return std::string(bank_name) + std::string(animation_suffix);
}

AnimationRead read_animations(std::string_view text, std::string_view name) {
  return Reader(name).read(text);
}

std::string animation_text(const Animations& animations) {
  std::string text;
  if (animations.unread_file) {
    for (const KeptLine& line : animations.kept) write_line(text, line.text);
    return text;
  }
  text = std::string(animation_version_line) + "\n";
  const std::vector<Animation>& list = animations.list;
  for (std::size_t a = 0; a <= list.size(); ++a) {
    write_kept(text, animations.kept, a, a == list.size());
    if (a == list.size()) break;
    const Animation& animation = list[a];
    text += "animation " + animation.name + " rate " + std::to_string(animation.rate) + " mode " +
            std::string(mode_word(animation.mode)) + "\n";
    for (std::size_t f = 0; f <= animation.frames.size(); ++f) {
      write_kept(text, animation.kept, f, f == animation.frames.size());
      if (f == animation.frames.size()) break;
      const Frame& frame = animation.frames[f];
      text += "frame " + std::to_string(frame.shape) + " " + std::to_string(frame.ticks) + "\n";
    }
  }
  return text;
}

AnimationRead load_animations(std::string_view bank_name, files::Kinds kinds) {
  const std::string name = animation_file_name(bank_name);
  const files::WholeFile file = files::read_whole(name.c_str(), most_animation_bytes, kinds);
  if (file.outcome == files::WholeFile::Outcome::not_opened && file.error == ENOENT) return {};
  AnimationRead failed;
  if (!file.read()) {
    failed.messages.push_back(name + ": " + std::strerror(file.error) +
                              "; the bank has no animations");
    return failed;
  }
  if (file.longer) {
    failed.messages.push_back(name +
                              ": larger than 4 MiB, more than 64 animations need; the bank "
                              "has no animations");
    return failed;
  }
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  return read_animations(text, name);
}

files::SaveResult save_animations(std::string_view bank_name, const Animations& animations,
                                  files::Specials specials) {
  const std::string name = animation_file_name(bank_name);
  struct stat info {};
  if (animations.list.empty() && animations.kept.empty() && lstat(name.c_str(), &info) != 0 &&
      errno == ENOENT)
    return {};
  return files::save(name, animation_text(animations), specials);
}

}  // namespace g80
