// Reading vexsheet's group of stored shapes: each path's data is read strictly (M and L with
// whole numbers), and its points must agree with its list of colours.
#include "svg/sheet_shapes.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "svg/number_scanner.h"
#include "svg/svg_reader.h"

namespace vexsvg {

namespace {

// An absent attribute and an empty one both return an empty string, so `present` is what tells
// them apart. libxml2 hands over an allocated copy, which is freed here once its text is in the
// string.
std::string attribute(const xmlNode* node, const char* name, bool& present) {
  xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  present = value != nullptr;
  if (value == nullptr) return "";
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// Searches in document order, siblings by the loop and children by recursion, and returns the
// first element that carries the marking attribute, whatever its name or the attribute's value.
// The recursion goes as deep as the document is nested.
const xmlNode* find_group(const xmlNode* node) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (xmlHasProp(node, reinterpret_cast<const xmlChar*>(shapes_group_attribute)) != nullptr)
      return node;
    if (const xmlNode* inside = find_group(node->children)) return inside;
  }
  return nullptr;
}

// Past the white space at `i` of `text`.
void skip_space(std::string_view text, std::size_t& i) {
  while (i < text.size() && is_svg_space(text[i])) ++i;
}

// The whole number at `i` of `text` (at its first character), `i` moved past it; false when
// none stands there.
bool read_integer(std::string_view text, std::size_t& i, long& value) {
  const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
  if (error != std::errc{} || end == text.data() + i) return false;
  i = static_cast<std::size_t>(end - text.data());
  return true;
}

// Gives `item` each place of `text` past white space, until the end; false as soon as it
// gives false (it reads its item there and moves `i` past it).
template <typename Item>
bool read_items(std::string_view text, Item item) {
  std::size_t i = 0;
  while (true) {
    skip_space(text, i);
    if (i == text.size()) return true;
    if (!item(i)) return false;
  }
}

// Whole numbers separated by white space; false at anything else.
bool read_integers(std::string_view text, std::vector<long>& out) {
  return read_items(text, [&](std::size_t& i) {
    long value;
    if (!read_integer(text, i, value)) return false;
    out.push_back(value);
    return true;
  });
}

// Coordinates stay `long` until their range has been checked, so that a value too large for the
// bank is refused instead of being cut to 16 bits.
struct PathPoint {
  long x, y;
  bool move;
};

bool read_shape_path(std::string_view d, std::vector<PathPoint>& out) {
  return read_items(d, [&](std::size_t& i) {
    const char command = d[i++];
    if (command != 'M' && command != 'L') return false;
    long v[2];
    for (long& value : v) {
      skip_space(d, i);
      if (!read_integer(d, i, value)) return false;
    }
    out.push_back({v[0], v[1], command == 'M'});
    return true;
  });
}

}  // namespace

// Shapes are copied into the bank one by one, so after a failure the result may still hold those
// that came before the bad path. Callers must test `failure` before using the bank.
SheetShapes read_sheet_shapes(xmlDoc* document, const std::string& file) {
  SheetShapes out;
  out.bank = g80::Bank::fresh();
  const xmlNode* group = find_group(xmlDocGetRootElement(document));
  if (group == nullptr) {
    out.failure = file + ": holds no group of stored shapes (" + shapes_group_attribute +
                  "), which vexsheet writes beside the cells of a bank; nothing converted";
    return out;
  }
  // Looks at the group's direct children only; a path nested deeper is not read.
  for (const xmlNode* node = group->children; node != nullptr; node = node->next) {
    if (!is_svg_element(node, "path")) continue;
    const auto failed = [&](const std::string& why) {
      out.failure =
          file + ":" + std::to_string(xmlGetLineNo(node)) + ": " + why + "; nothing converted";
      return out;
    };
    bool has_number, has_colours, has_d;
    const std::string number = attribute(node, shape_number_attribute, has_number);
    const std::string colour_list = attribute(node, shape_colours_attribute, has_colours);
    const std::string d = attribute(node, "d", has_d);
    std::vector<long> shape, colours;
    // The order of the tests matters: `shape[0]` is read only once the list is known to hold one
    // number, and the range is checked before that number indexes the arrays.
    if (!has_number || !read_integers(number, shape) || shape.size() != 1 || shape[0] < 0 ||
        shape[0] >= g80::shape_count)
      return failed("a stored shape without a shape number from 0 to 77");
    const int s = static_cast<int>(shape[0]);
    if (out.stored[s]) return failed("shape " + std::to_string(s) + " is stored twice");
    out.stored[s] = true;
    std::vector<PathPoint> points;
    if (!has_colours || !read_integers(colour_list, colours) || !read_shape_path(d, points))
      return failed("shape " + std::to_string(s) +
                    " is not stored as M and L with whole numbers "
                    "and a list of colours");
    if (points.size() != colours.size() || points.size() > g80::max_points)
      return failed("shape " + std::to_string(s) + " has " + std::to_string(points.size()) +
                    " points and " + std::to_string(colours.size()) + " colours");
    for (std::size_t k = 0; k < points.size(); ++k) {
      const PathPoint& p = points[k];
      const bool in_range = p.x >= -32768 && p.x <= 32767 && p.y >= -32768 && p.y <= 32767 &&
                            colours[k] >= 0 && colours[k] <= g80::max_colour;
      // Point 0 must be a move whatever its colour; each later point must be a move exactly when
      // its colour is 0. With "M 0 0 L 5 5 M 9 9" the colours "0 3 0" pass, while "0 3 2" fail at
      // point 2.
      if (!in_range || (k == 0 && !p.move) || (k > 0 && p.move != (colours[k] == 0)))
        return failed("shape " + std::to_string(s) + ", point " + std::to_string(k) +
                      " does not agree with its colour or lies out of range");
    }
    // The bank is touched only after every point has passed, so the casts below lose nothing and
    // the indices stay within `max_points`.
    out.bank.reset_shape(s);
    for (std::size_t k = 0; k < points.size(); ++k) {
      out.bank.points[s][k][0] = static_cast<std::int16_t>(points[k].x);
      out.bank.points[s][k][1] = static_cast<std::int16_t>(points[k].y);
      out.bank.points[s][k][2] = static_cast<std::int16_t>(colours[k]);
    }
    out.bank.counts[s] = static_cast<std::int16_t>(points.size());
  }
  return out;
}

}  // namespace vexsvg
