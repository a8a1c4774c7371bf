// Reading the numbers of SVG attribute values (path data, point lists, view boxes, transforms):
// SVG's number grammar, with white space and at most one comma between numbers; and the white
// space and keyword comparison that every attribute and CSS value reader shares.
#pragma once
#include <cstddef>
#include <string_view>

namespace vexsvg {

class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  std::size_t offset() const { return at_; }
  bool at_end() const { return at_ >= text_.size(); }
  char peek() const { return at_end() ? '\0' : text_[at_]; }
  void advance() { ++at_; }

  void skip_space();
  // White space, then one comma and white space if there is a comma.
  void skip_separator();
  // A number at the current place (no leading white space), finite; false (and nothing taken)
  // when there is none.
  bool number(double& value);
  // An arc flag: a single 0 or 1.
  bool flag(bool& value);

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool is_svg_space(char c);

// The text without the white space around it.
std::string_view trimmed(std::string_view text);

// Whether the two are the same but for the case of ASCII letters, as CSS compares keywords.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// A whole attribute of numbers separated as SVG separates them; false when anything else is in
// it. `count` numbers at most are taken into `values`; `taken` says how many there were.
bool read_number_list(std::string_view text, double* values, std::size_t count, std::size_t& taken);

}  // namespace vexsvg
