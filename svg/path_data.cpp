// The path data reader: a command letter, then its groups of numbers, repeated; a group without
// a new letter repeats the command (after M, as L).
#include "svg/path_data.h"

#include <cctype>
#include <cstring>

#include "svg/number_scanner.h"

namespace vexsvg {

namespace {

// The numbers each command takes per repetition.
int arguments_of(char command) {
  switch (std::tolower(static_cast<unsigned char>(command))) {
    case 'm':
    case 'l':
    case 't':
      return 2;
    case 'h':
    case 'v':
      return 1;
    case 'c':
      return 6;
    case 's':
    case 'q':
      return 4;
    case 'a':
      return 7;
    default:
      return 0;  // z
  }
}

// Turns complete commands into subpaths, keeping the pen position in absolute coordinates between
// them. A subpath grows in current_ and reaches the outline only when a move, a close or finish()
// ends it, so finish() must come after the last run().
class PathBuilder {
 public:
  explicit PathBuilder(Outline& out) : out_(out) {}

  void run(char command, const double* v) {
    const bool relative = std::islower(static_cast<unsigned char>(command));
    // Every point of a relative group is offset from where the group starts: at (10, 10), "c1 2 3
    // 4 5 6" gives (11, 12), (13, 14) and (15, 16).
    const Vec base = relative ? at_ : Vec{0, 0};
    const auto point = [&](int i) { return Vec{base.x + v[i], base.y + v[i + 1]}; };
    const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(command)));
    // After Z no subpath is open, and drawing without a new M starts one at the point just closed
    // to.
    if (kind != 'm' && kind != 'z' && !open_) begin(at_);
    Vec c1, c2, to;
    switch (kind) {
      case 'm':
        begin(point(0));
        last_control_ = at_;
        last_kind_ = 'm';
        return;
      case 'z':
        close();
        return;
      case 'l':
        line(point(0));
        break;
      case 'h':
        line({base.x + v[0], at_.y});
        break;
      case 'v':
        line({at_.x, (relative ? at_.y : 0) + v[0]});
        break;
      case 'c':
        cubic(point(0), point(2), point(4));
        break;
      case 's':
        c1 = smooth_control('c');
        c2 = point(0);
        to = point(2);
        cubic(c1, c2, to);
        break;
      case 'q':
        quadratic(point(0), point(2));
        break;
      case 't':
        quadratic(smooth_control('q'), point(0));
        break;
      case 'a':
        // Only the end point, v[5] and v[6], is relative; radii, angle and flags are passed as
        // read.
        arc(v, point(5));
        break;
    }
  }

  void finish() { end_subpath(); }

  // The segments read so far.
  std::size_t segments() const { return done_ + current_.segments.size(); }

 private:
  void begin(Vec p) {
    end_subpath();
    current_ = Subpath{p, {}, false};
    open_ = true;
    at_ = p;
  }
  void end_subpath() {
    // Counted before the move empties current_. A subpath without segments, as from a lone M, is
    // dropped.
    done_ += current_.segments.size();
    if (open_ && !current_.segments.empty()) out_.push_back(std::move(current_));
    current_ = Subpath{};
    open_ = false;
  }
  void line(Vec to) {
    current_.segments.push_back({to, to, to, true});
    at_ = to;
    last_kind_ = 'l';
  }
  void cubic(Vec c1, Vec c2, Vec to) {
    current_.segments.push_back({c1, c2, to, false});
    at_ = to;
    last_control_ = c2;
    last_kind_ = 'c';
  }
  // A quadratic curve is the cubic with its control points two thirds of the way to the
  // quadratic's one.
  void quadratic(Vec q, Vec to) {
    // From (0, 0) to (6, 0) with q at (3, 3), c1 is (2, 2) and c2 is (4, 2).
    const Vec c1{at_.x + 2.0 / 3.0 * (q.x - at_.x), at_.y + 2.0 / 3.0 * (q.y - at_.y)};
    const Vec c2{to.x + 2.0 / 3.0 * (q.x - to.x), to.y + 2.0 / 3.0 * (q.y - to.y)};
    current_.segments.push_back({c1, c2, to, false});
    at_ = to;
    // The quadratic's own point, not c2, is what a following T must reflect.
    last_control_ = q;
    last_kind_ = 'q';
  }
  // S and T reflect the previous command's last control point when it was of their kind.
  Vec smooth_control(char kind) const {
    if (last_kind_ != kind) return at_;
    // At (10, 0) with the last control point at (8, 3), this gives (12, -3).
    return {2 * at_.x - last_control_.x, 2 * at_.y - last_control_.y};
  }
  void arc(const double* v, Vec to) {
    add_arc(current_.segments, at_, v[0], v[1], v[2], v[3] != 0, v[4] != 0, to);
    at_ = to;
    last_kind_ = 'a';
  }
  void close() {
    if (!open_) return;
    if (!(at_ == current_.start))
      current_.segments.push_back({current_.start, current_.start, current_.start, true});
    current_.closed = true;
    // Copied first, as end_subpath() resets current_.
    const Vec start = current_.start;
    end_subpath();
    at_ = start;
    last_kind_ = 'z';
  }

  Outline& out_;
  Subpath current_;
  bool open_ = false;
  Vec at_;
  Vec last_control_;
  // Holds the kind drawn rather than the letter read: S leaves 'c', T leaves 'q', H and V leave
  // 'l', so chains of S or T keep reflecting.
  char last_kind_ = 0;
  std::size_t done_ = 0;
};

// strchr would also find the terminating zero, which peek() returns at the end.
bool is_command(char c) { return c != '\0' && std::strchr("MmLlHhVvCcSsQqTtAaZz", c) != nullptr; }

}  // namespace

PathData read_path_data(std::string_view d, std::size_t most_segments) {
  PathData result;
  PathBuilder builder(result.outline);
  NumberScanner scan(d);
  const auto stop = [&](std::size_t offset, const char* problem) {
    result.error_offset = offset;
    result.problem = problem;
  };
  scan.skip_space();
  char command = 0;
  while (!scan.at_end()) {
    const std::size_t here = scan.offset();
    if (is_command(scan.peek())) {
      const char next = scan.peek();
      if (command == 0 && next != 'M' && next != 'm') {
        stop(here, "path data must begin with a move (M or m)");
        break;
      }
      command = next;
      scan.advance();
      scan.skip_space();
    } else if (command == 0) {
      stop(here, "path data must begin with a move (M or m)");
      break;
    } else if (arguments_of(command) == 0) {
      // Without this stop the loop would never end: Z reads no numbers, so the scan would stay
      // where it is.
      stop(here, "a number after Z, which takes none");
      break;
    }
    const int count = arguments_of(command);
    double v[7] = {};
    bool complete = true;
    const std::size_t group = scan.offset();
    std::size_t bad = here;
    for (int i = 0; i < count; ++i) {
      bad = scan.offset();
      const bool is_flag = (command == 'a' || command == 'A') && (i == 3 || i == 4);
      bool flag_value = false;
      // Flags may be written without separators: in "a5 5 0 0110 10" they are 0 and 1 and the end
      // is (10, 10), where number() would swallow 0110 whole.
      if (is_flag ? !scan.flag(flag_value) : !scan.number(v[i])) {
        complete = false;
        break;
      }
      if (is_flag) v[i] = flag_value ? 1 : 0;
      scan.skip_separator();
    }
    if (!complete) {
      // "L10" followed by the end or a letter is incomplete, reported at its first number; "L10 x"
      // is reported at the x.
      if (scan.at_end() || is_command(scan.peek()))
        stop(group, "an incomplete command; its numbers are dropped");
      else
        stop(bad, "not a number");
      break;
    }
    builder.run(command, v);
    // Tested after the command is drawn, so the outline can exceed the limit by the several
    // segments of one arc.
    if (builder.segments() > most_segments) {
      result.too_many = true;
      break;
    }
    if (command == 'M') command = 'L';
    if (command == 'm') command = 'l';
  }
  // Runs after an error too, which keeps the subpath still open at that point.
  builder.finish();
  return result;
}

}  // namespace vexsvg
