// SVG's number grammar over an attribute value.
#include "svg/number_scanner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace vexsvg {

bool is_svg_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_svg_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_svg_space(text.back())) text.remove_suffix(1);
  return text;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

void NumberScanner::skip_space() {
  while (!at_end() && is_svg_space(text_[at_])) ++at_;
}

// Of two commas in a row only the first is taken, so the number read next meets the second and
// fails.
void NumberScanner::skip_separator() {
  skip_space();
  if (peek() == ',') {
    ++at_;
    skip_space();
  }
}

bool NumberScanner::number(double& value) {
  std::size_t i = at_;
  // False past the end of the text, so the loops below need no bounds test; isdigit is undefined
  // for a negative char, hence the cast.
  const auto digit = [&](std::size_t k) {
    return k < text_.size() && std::isdigit(static_cast<unsigned char>(text_[k]));
  };
  if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
  const std::size_t mantissa = i;
  while (digit(i)) ++i;
  bool digits = i > mantissa;
  if (i < text_.size() && text_[i] == '.' && digit(i + 1)) {
    ++i;
    while (digit(i)) ++i;
    digits = true;
  } else if (i < text_.size() && text_[i] == '.' && digits) {
    ++i;  // "5." is a number, as in CSS's looser reading that browsers apply to attributes
  }
  if (!digits) return false;
  // An e counts only when digits follow it or its sign: "2em" gives 2 and leaves the scan at the
  // e.
  if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
    std::size_t k = i + 1;
    if (k < text_.size() && (text_[k] == '+' || text_[k] == '-')) ++k;
    if (digit(k)) {
      while (digit(k)) ++k;
      i = k;
    }
  }
  std::string piece(text_.substr(at_, i - at_));
  // from_chars accepts no leading plus; at_ later moves to i, an offset in the text, so shortening
  // the copy is harmless.
  if (piece[0] == '+') piece.erase(0, 1);
  double parsed = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), parsed);
  // 1e999 becomes infinite here, so the next test refuses it with value and at_ untouched.
  if (error == std::errc::result_out_of_range) parsed = piece[0] == '-' ? -HUGE_VAL : HUGE_VAL;
  if (end == piece.data() || !std::isfinite(parsed)) return false;
  value = parsed;
  at_ = i;
  return true;
}

bool NumberScanner::flag(bool& value) {
  if (peek() != '0' && peek() != '1') return false;
  value = peek() == '1';
  ++at_;
  return true;
}

bool read_number_list(std::string_view text, double* values, std::size_t count,
                      std::size_t& taken) {
  NumberScanner scan(text);
  taken = 0;
  scan.skip_space();
  while (!scan.at_end()) {
    double value;
    if (!scan.number(value)) return false;
    // Surplus numbers are counted but not stored, so the caller can detect them through taken.
    if (taken < count) values[taken] = value;
    ++taken;
    scan.skip_separator();
  }
  return true;
}

}  // namespace vexsvg
