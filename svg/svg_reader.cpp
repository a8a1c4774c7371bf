// The walk over the document: each element's style from the cascade (style_cascade.h),
// transforms and viewports composed, use references followed, each drawing element turned into
// an outline.
#include "svg/svg_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "svg/attribute_values.h"
#include "svg/number_scanner.h"
#include "svg/path_data.h"
#include "svg/style_cascade.h"
#include "svg/svg_nodes.h"

namespace vexsvg {

namespace {

// More elements than this drawn in all (use references can multiply a small file's elements)
// and the document is refused; likewise for more segments in all (each segment flattens to a
// point at least, so more could never be flattened).
constexpr long most_elements = 200000;
constexpr long most_segments = static_cast<long>(most_flattened_points);
constexpr char too_many_segments[] = "more than two million segments to draw; nothing converted";

struct Context {
  Matrix ctm;
  Style style;
  Viewport viewport;
  double font_size = 16;
  int layer = 0;
  int depth = 0;
};

// The geometry properties that a style may set as well as the attribute (SVG 2).
constexpr const char* geometry_properties[] = {"x",  "y", "width", "height", "cx",
                                               "cy", "r", "rx",    "ry"};

// Of those, the sizes and radii, which CSS takes only at 0 or above.
constexpr const char* never_negative[] = {"width", "height", "r", "rx", "ry"};

bool named(std::span<const char* const> names, const char* name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const char* n) { return std::strcmp(n, name) == 0; });
}

class Reader {
 public:
  Reader(SvgRead& out, const std::string& file) : report_(out, file), cascade_(report_, using_) {}

  void run(xmlNode* root) {
    cascade_.collect(root);
    Context context;
    context.viewport = root_viewport(root);
    window_ = root_window(root);
    int layer = 0;
    try {
      context.style = cascade_.computed(root, Style{}, nullptr);
      context.font_size = root_font_size_ =
          cascade_.font_size(root, relative(context), context.style);
      // A root of no width or height shows nothing.
      for (const char* side : {"width", "height"})
        if (const auto size = given_length(root, side, Axis::other, context, false); size == 0.0)
          return;
      for (xmlNode* child = root->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        context.layer = layer++;
        draw(child, context);
      }
    } catch (const Failed&) {
      report_.out.figures.clear();
    }
  }

 private:
  // Attribute values. Only attributes without a namespace, but for href (also xlink:href).
  // The root's own size, which the viewport units refer to (a browser window of that size). A
  // side not given takes the view box's, in its proportions when the other side is given, as a
  // browser sizes the drawing shown as an image; 300 x 150 without a view box.
  Viewport root_window(const xmlNode* root) {
    std::optional<double> width, height;
    const Viewport none{};
    if (const auto w = attribute(root, "width"))
      if (const auto v = read_length(*w, Axis::x, none); v && *v > 0) width = *v;
    if (const auto h = attribute(root, "height"))
      if (const auto v = read_length(*h, Axis::y, none); v && *v > 0) height = *v;
    const auto text = attribute(root, "viewBox");
    if (const auto box = text ? read_view_box(*text) : std::nullopt) {
      if (!width && !height) return {box->width, box->height};
      if (!height) return {*width, *width * box->height / box->width};
      if (!width) return {*height * box->width / box->height, *height};
    }
    return {width.value_or(300), height.value_or(150)};
  }

  Relative relative(const Context& context) const {
    return {context.viewport, context.font_size, root_font_size_, window_};
  }

  // What the root's percentages refer to: its view box, else its own size.
  Viewport root_viewport(const xmlNode* root) {
    if (const auto box = attribute(root, "viewBox"))
      if (const auto vb = read_view_box(*box)) return {vb->width, vb->height};
    return root_window(root);
  }

  // A length given to the element: a geometry property set by CSS (the strongest valid value;
  // auto, or `negative_is_auto` and below 0, stands for none given) or the attribute, reported
  // when it is not a length; nothing when none is given.
  std::optional<double> given_length(const xmlNode* node, const char* name, Axis axis,
                                     const Context& context, bool negative_is_auto) {
    const bool geometry =
        std::any_of(std::begin(geometry_properties), std::end(geometry_properties),
                    [&](const char* g) { return std::strcmp(g, name) == 0; });
    std::vector<Given> values;
    if (geometry) {
      values = cascade_.property_values(node, name, context.style);
    } else if (auto text = cascade_.own_attribute(node, name)) {
      values.push_back({std::move(*text), false});
    }
    for (const Given& given : values) {
      if (given.css && given.value == "inherit") continue;
      if (given.value == "auto") return std::nullopt;
      if (const auto value = read_length(given.value, axis, relative(context))) {
        // Sizes and radii below 0 are invalid in CSS: the next value given counts.
        if (given.css && *value < 0 && named(never_negative, name)) continue;
        if (negative_is_auto && *value < 0) return std::nullopt;
        return *value;
      }
      if (!given.css)
        report_.warn(node, tag(node) + " " + name + "='" + given.value.substr(0, 40) +
                               "' is not a length; its default is used");
    }
    return std::nullopt;
  }

  // A length, or its default when none is given.
  double length(const xmlNode* node, const char* name, Axis axis, const Context& context,
                double fallback) {
    return given_length(node, name, axis, context, false).value_or(fallback);
  }

  // The transform of the element: the CSS property over the attribute; an attribute that is not
  // a transform list is reported and ignored.
  std::optional<Matrix> element_transform(const xmlNode* node, const Context& context) {
    for (const Given& given : cascade_.property_values(node, "transform", context.style)) {
      if (given.css) {
        if (const auto m = read_css_transform(given.value, relative(context))) return m;
        continue;
      }
      if (const auto m = read_transform(given.value)) return m;
      report_.warn(node, tag(node) + " transform='" + given.value.substr(0, 40) +
                             "' is not a transform list; it is ignored");
    }
    return std::nullopt;
  }

  // Whether the conditional attributes let the element be drawn, as a browser set to English
  // decides: systemLanguage when one of its tags is English, requiredExtensions never (no
  // extension is known), requiredFeatures always.
  bool passes_conditions(const xmlNode* node) {
    if (cascade_.own_attribute(node, "requiredExtensions")) return false;
    const auto languages = cascade_.own_attribute(node, "systemLanguage");
    if (!languages) return true;
    std::string_view list = *languages;
    while (!list.empty()) {
      const std::size_t comma = list.find(',');
      std::string_view language = list.substr(0, comma);
      while (!language.empty() && is_svg_space(language.front())) language.remove_prefix(1);
      const std::string_view primary = language.substr(0, language.find_first_of("- \t\r\n"));
      if (primary.size() == 2 && std::tolower(static_cast<unsigned char>(primary[0])) == 'e' &&
          std::tolower(static_cast<unsigned char>(primary[1])) == 'n')
        return true;
      if (comma == std::string_view::npos) break;
      list.remove_prefix(comma + 1);
    }
    return false;
  }

  void count_element(const xmlNode* node, Context& context) {
    if (++elements_ > most_elements)
      report_.fail(node,
                   "more than 200000 elements to draw (use references multiply them); "
                   "nothing converted");
    if (++context.depth > deepest_nesting)
      report_.fail(node, "elements nested more than 256 deep; nothing converted");
  }

  void draw_children(const xmlNode* node, const Context& context) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
      if (child->type == XML_ELEMENT_NODE) draw(child, context);
  }

  void draw(const xmlNode* node, const Context& parent) {
    if (node->ns != nullptr && text_of(node->ns->href) != svg_namespace) return;
    if (in_list(node, silent_elements)) return;
    if (in_list(node, undrawn_elements)) {
      report_.warn(node, tag(node) + " is not drawn");
      return;
    }
    if (!passes_conditions(node)) return;
    Context context = parent;
    count_element(node, context);
    bool display_none = false;
    context.style = cascade_.computed(node, parent.style, &display_none);
    if (display_none) return;
    context.font_size = cascade_.font_size(node, relative(parent), context.style);
    const std::optional<Matrix> local = element_transform(node, context);
    if (!local) return draw_content(node, context);
    // The transform turns about its origin, in the reference box that transform-box names: the
    // nearest viewport (from its user space's origin), or the element's own bounding box, which
    // is known only once its content is drawn.
    Origin origin;
    for (const Given& given : cascade_.property_values(node, "transform-origin", context.style))
      if (const auto o = read_transform_origin(given.value, relative(context))) {
        origin = *o;
        break;
      }
    bool own_box = false;
    for (const Given& given : cascade_.property_values(node, "transform-box", context.style))
      if (given.value == "view-box" || given.value == "fill-box" || given.value == "stroke-box" ||
          given.value == "content-box" || given.value == "border-box") {
        own_box = given.value != "view-box";
        break;
      }
    const auto turned = [&](const Box& box) {
      const Vec o{box.min_x + origin.x_fraction * (box.max_x - box.min_x) + origin.x_offset,
                  box.min_y + origin.y_fraction * (box.max_y - box.min_y) + origin.y_offset};
      return Matrix::translate(o.x, o.y) * *local * Matrix::translate(-o.x, -o.y);
    };
    if (!own_box) {
      context.ctm = context.ctm * turned({0, 0, context.viewport.width, context.viewport.height});
      return draw_content(node, context);
    }
    const std::size_t first = report_.out.figures.size();
    const Matrix outer = context.ctm;
    context.ctm = Matrix{};
    draw_content(node, context);
    Box box;
    for (std::size_t i = first; i < report_.out.figures.size(); ++i)
      for (const Subpath& subpath : report_.out.figures[i].outline) take_curves(box, subpath);
    if (box.empty) return;
    const Matrix m = outer * turned(box);
    for (std::size_t i = first; i < report_.out.figures.size(); ++i)
      for (Subpath& subpath : report_.out.figures[i].outline) subpath = transformed(subpath, m);
  }

  // What the element draws, in the context its own properties made.
  void draw_content(const xmlNode* node, Context& context) {
    const std::string_view name = text_of(node->name);
    if (name == "g" || name == "a") {
      draw_children(node, context);
    } else if (name == "switch") {
      for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE && passes_conditions(child)) {
          draw(child, context);
          break;
        }
    } else if (name == "svg") {
      draw_viewport(node, context, std::nullopt, std::nullopt);
    } else if (name == "use") {
      draw_use(node, context);
    } else if (std::optional<Outline> outline = shape_outline(node, context)) {
      add_figure(node, *outline, context);
    } else {
      report_.warn(node, tag(node) + " is not an element that vexsvg draws; skipped");
    }
  }

  // A nested svg element, or a symbol or svg reached through use (whose width and height
  // replace the target's).
  void draw_viewport(const xmlNode* node, Context context, std::optional<double> width,
                     std::optional<double> height) {
    const double x = is_svg_element(node, "svg") ? length(node, "x", Axis::x, context, 0) : 0;
    const double y = is_svg_element(node, "svg") ? length(node, "y", Axis::y, context, 0) : 0;
    const double w =
        width.value_or(length(node, "width", Axis::x, context, context.viewport.width));
    const double h =
        height.value_or(length(node, "height", Axis::y, context, context.viewport.height));
    if (!(w > 0) || !(h > 0)) return;
    std::optional<ViewBox> box;
    if (const auto text = attribute(node, "viewBox")) {
      box = read_view_box(*text);
      if (!box)
        report_.warn(node, tag(node) + " viewBox='" + text->substr(0, 40) +
                               "' is not four numbers with a positive size; it is ignored");
    }
    AspectRatio ratio;
    if (const auto text = attribute(node, "preserveAspectRatio")) {
      if (const auto r = read_aspect_ratio(*text))
        ratio = *r;
      else
        report_.warn(node, tag(node) + " preserveAspectRatio='" + text->substr(0, 40) +
                               "' is not valid; xMidYMid meet is used");
    }
    if (box) {
      context.ctm = context.ctm * view_box_matrix(*box, ratio, x, y, w, h);
      context.viewport = {box->width, box->height};
    } else {
      context.ctm = context.ctm * Matrix::translate(x, y);
      context.viewport = {w, h};
    }
    draw_children(node, context);
  }

  void draw_use(const xmlNode* node, Context context) {
    const auto href = attribute(node, "href");
    const xmlNode* target =
        href && href->starts_with("#") ? cascade_.element(href->substr(1)) : nullptr;
    if (target == nullptr) {
      report_.warn(node, "<use> refers to no element of this document (href='" +
                             href.value_or("").substr(0, 40) + "'); skipped");
      return;
    }
    for (const xmlNode* up = node; up != nullptr; up = up->parent)
      if (up == target) {
        report_.warn(node, "<use> refers to an element that contains it; skipped");
        return;
      }
    for (const xmlNode* used : using_)
      if (used == target) {
        report_.warn(node, "<use> refers to itself through other use elements; skipped");
        return;
      }
    const double x = length(node, "x", Axis::x, context, 0);
    const double y = length(node, "y", Axis::y, context, 0);
    context.ctm = context.ctm * Matrix::translate(x, y);
    std::optional<double> width, height;
    width = given_length(node, "width", Axis::x, context, false);
    height = given_length(node, "height", Axis::y, context, false);
    using_.push_back(target);
    if (is_svg_element(target, "symbol") || is_svg_element(target, "svg")) {
      Context inside = context;
      count_element(target, inside);
      bool display_none = false;
      inside.style = cascade_.computed(target, context.style, &display_none);
      inside.font_size = cascade_.font_size(target, relative(context), inside.style);
      if (const auto m = element_transform(target, inside)) inside.ctm = inside.ctm * *m;
      if (!display_none) draw_viewport(target, inside, width, height);
    } else {
      draw(target, context);
    }
    using_.pop_back();
  }

  std::optional<Outline> shape_outline(const xmlNode* node, const Context& context);
  Outline polygon_outline(const xmlNode* node, bool closed);

  void add_figure(const xmlNode* node, Outline& outline, const Context& context) {
    Style style = context.style;
    Box box;
    for (const Subpath& subpath : outline) take_curves(box, subpath);
    if (!box.empty && (box.max_x == box.min_x || box.max_y == box.min_y))
      for (Paint* paint : {&style.fill, &style.stroke})
        if (paint->on_flat_box) {
          const Paint instead = *paint->on_flat_box;
          *paint = instead;
        }
    // A line has nothing inside to fill.
    const std::optional<Rgb> colour = drawn_colour(style, !is_svg_element(node, "line"));
    if (!colour || outline.empty()) return;
    for (Subpath& subpath : outline) {
      segments_ += static_cast<long>(subpath.segments.size());
      subpath = transformed(subpath, context.ctm);
    }
    if (segments_ > most_segments) report_.fail(node, too_many_segments);
    Figure figure{std::move(outline), *colour, context.layer};
    report_.out.figures.push_back(std::move(figure));
  }

  std::vector<const xmlNode*> using_;  // the use elements being drawn, the outermost first
  Report report_;
  Cascade cascade_;
  Viewport window_;
  double root_font_size_ = 16;
  long elements_ = 0, segments_ = 0;
};

Subpath closed_path(Vec start, std::vector<Segment> segments) {
  return Subpath{start, std::move(segments), true};
}

// The four quarter arcs of an ellipse, clockwise on the screen from its rightmost point.
Subpath ellipse_path(double cx, double cy, double rx, double ry) {
  std::vector<Segment> segments;
  const Vec points[] = {{cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}, {cx, cy - ry}, {cx + rx, cy}};
  for (int i = 0; i < 4; ++i) add_arc(segments, points[i], rx, ry, 0, false, true, points[i + 1]);
  return closed_path(points[0], std::move(segments));
}

Subpath rect_path(double x, double y, double w, double h, double rx, double ry) {
  std::vector<Segment> s;
  const auto line = [&s](Vec to) { s.push_back({to, to, to, true}); };
  if (rx <= 0 || ry <= 0) {
    line({x + w, y});
    line({x + w, y + h});
    line({x, y + h});
    line({x, y});
    return closed_path({x, y}, std::move(s));
  }
  const auto corner = [&](Vec from, Vec to) { add_arc(s, from, rx, ry, 0, false, true, to); };
  const Vec start{x + rx, y};
  line({x + w - rx, y});
  corner({x + w - rx, y}, {x + w, y + ry});
  line({x + w, y + h - ry});
  corner({x + w, y + h - ry}, {x + w - rx, y + h});
  line({x + rx, y + h});
  corner({x + rx, y + h}, {x, y + h - ry});
  line({x, y + ry});
  corner({x, y + ry}, start);
  return closed_path(start, std::move(s));
}

Outline Reader::polygon_outline(const xmlNode* node, bool closed) {
  const std::string text = attribute(node, "points").value_or("");
  NumberScanner scan(text);
  std::vector<double> numbers;
  scan.skip_space();
  while (!scan.at_end()) {
    double value;
    if (!scan.number(value)) {
      // Browsers drop the whole list then, not only what follows the error.
      report_.warn(node, tag(node) + " points, offset " + std::to_string(scan.offset()) +
                             ": not a number; the element is not drawn");
      return {};
    }
    numbers.push_back(value);
    scan.skip_separator();
  }
  if (numbers.size() % 2 != 0) {
    report_.warn(node,
                 tag(node) + " points: an odd number of coordinates; the last one is dropped");
    numbers.pop_back();
  }
  if (numbers.size() < 4) return {};
  Subpath subpath{{numbers[0], numbers[1]}, {}, closed};
  for (std::size_t i = 2; i < numbers.size(); i += 2) {
    const Vec p{numbers[i], numbers[i + 1]};
    subpath.segments.push_back({p, p, p, true});
  }
  if (closed) subpath.segments.push_back({subpath.start, subpath.start, subpath.start, true});
  return {subpath};
}

// The d property: path("...") in CSS (or none), else the attribute.
std::string path_data_of(const std::vector<Given>& values) {
  for (const Given& given : values) {
    if (!given.css) return given.value;
    std::string_view v = given.value;
    if (v == "none") return "";
    if (!v.starts_with("path(") || !v.ends_with(")")) continue;
    v = v.substr(5, v.size() - 6);
    while (!v.empty() && is_svg_space(v.front())) v.remove_prefix(1);
    while (!v.empty() && is_svg_space(v.back())) v.remove_suffix(1);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      return std::string(v.substr(1, v.size() - 2));
  }
  return "";
}

std::optional<Outline> Reader::shape_outline(const xmlNode* node, const Context& context) {
  const std::string_view name = text_of(node->name);
  const auto len = [&](const char* attr, Axis axis) {
    return length(node, attr, axis, context, 0);
  };
  // A radius below 0 is invalid and stands for auto, the other radius.
  const auto radius = [&](const char* attr, Axis axis) {
    return given_length(node, attr, axis, context, true);
  };
  if (name == "path") {
    const std::string d = path_data_of(cascade_.property_values(node, "d", context.style));
    // Reading stops past the segments left to draw: a path that long is refused when drawn.
    PathData path = read_path_data(d, static_cast<std::size_t>(most_segments - segments_));
    if (!path.problem.empty())
      report_.warn(node, "<path> d, offset " + std::to_string(path.error_offset) + ": " +
                             path.problem + "; the path is drawn up to there");
    return std::move(path.outline);
  }
  if (name == "line") {
    const Vec a{len("x1", Axis::x), len("y1", Axis::y)}, b{len("x2", Axis::x), len("y2", Axis::y)};
    return Outline{Subpath{a, {{b, b, b, true}}, false}};
  }
  if (name == "polyline" || name == "polygon") return polygon_outline(node, name == "polygon");
  if (name == "circle") {
    const double r = len("r", Axis::other);
    if (!(r > 0)) return Outline{};
    return Outline{ellipse_path(len("cx", Axis::x), len("cy", Axis::y), r, r)};
  }
  if (name == "ellipse") {
    const std::optional<double> given_rx = radius("rx", Axis::x), given_ry = radius("ry", Axis::y);
    const double rx = given_rx.value_or(given_ry.value_or(0)),
                 ry = given_ry.value_or(given_rx.value_or(0));
    if (!(rx > 0) || !(ry > 0)) return Outline{};
    return Outline{ellipse_path(len("cx", Axis::x), len("cy", Axis::y), rx, ry)};
  }
  if (name == "rect") {
    const double w = len("width", Axis::x), h = len("height", Axis::y);
    if (!(w > 0) || !(h > 0)) return Outline{};
    const std::optional<double> given_rx = radius("rx", Axis::x), given_ry = radius("ry", Axis::y);
    double rx = given_rx.value_or(given_ry.value_or(0)),
           ry = given_ry.value_or(given_rx.value_or(0));
    rx = std::min(std::max(rx, 0.0), w / 2);
    ry = std::min(std::max(ry, 0.0), h / 2);
    return Outline{rect_path(len("x", Axis::x), len("y", Axis::y), w, h, rx, ry)};
  }
  return std::nullopt;
}

}  // namespace

bool is_svg_element(const xmlNode* node, const char* name) {
  return node != nullptr && node->type == XML_ELEMENT_NODE && text_of(node->name) == name &&
         (node->ns == nullptr || text_of(node->ns->href) == svg_namespace);
}

SvgRead read_svg(xmlDoc* document, const std::string& file) {
  SvgRead out;
  xmlNode* root = xmlDocGetRootElement(document);
  if (root == nullptr) {
    out.failure = file + ": not SVG: the document has no root element";
    return out;
  }
  if (!is_svg_element(root, "svg")) {
    out.failure =
        file + ":" + std::to_string(xmlGetLineNo(root)) + ": not SVG: the root element is <" +
        std::string(text_of(root->name)) + ">" +
        (root->ns != nullptr ? " in the namespace " + std::string(text_of(root->ns->href)) : "") +
        ", not <svg>";
    return out;
  }
  Reader(out, file).run(root);
  return out;
}

}  // namespace vexsvg
