// The walk over the document: styles cascaded and inherited, transforms and viewports
// composed, use references followed, each drawing element turned into an outline.
#include "svg/svg_reader.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "svg/attribute_values.h"
#include "svg/number_scanner.h"
#include "svg/path_data.h"
#include "svg/style_sheet.h"

namespace vexsvg {

namespace {

constexpr char svg_namespace[] = "http://www.w3.org/2000/svg";
constexpr char xlink_namespace[] = "http://www.w3.org/1999/xlink";

// The elements that draw nothing themselves, and are passed over without a word.
constexpr const char* silent_elements[] = {"defs",
                                           "symbol",
                                           "clipPath",
                                           "mask",
                                           "marker",
                                           "pattern",
                                           "linearGradient",
                                           "radialGradient",
                                           "filter",
                                           "title",
                                           "desc",
                                           "metadata",
                                           "style",
                                           "script",
                                           "stop",
                                           "animate",
                                           "animateMotion",
                                           "animateTransform",
                                           "set",
                                           "view",
                                           "cursor",
                                           "mpath"};
// The elements that draw what we do not: skipped with a warning.
constexpr const char* undrawn_elements[] = {"text",  "image",  "foreignObject", "video",
                                            "audio", "iframe", "canvas"};

// More elements than this drawn in all (use references can multiply a small file's elements)
// and the document is refused; likewise for more segments in all.
constexpr long most_elements = 1000000;
constexpr long most_segments = 4000000;
constexpr int deepest_nesting = 256;
constexpr char too_many_segments[] = "more than four million segments to draw; nothing converted";

struct Paint {
  enum class Kind { none, colour, current } kind = Kind::none;
  Rgb rgb;
};

struct Style {
  Paint fill{Paint::Kind::colour, {0, 0, 0}};
  Paint stroke;
  Rgb color;
  bool visible = true;
};

struct Context {
  Matrix ctm;
  Style style;
  Viewport viewport;
  int layer = 0;
  int depth = 0;
};

std::string_view text_of(const xmlChar* text) {
  return text == nullptr ? std::string_view{} : reinterpret_cast<const char*>(text);
}

bool in_list(const xmlNode* node, std::span<const char* const> names) {
  for (const char* name : names)
    if (text_of(node->name) == name) return true;
  return false;
}

struct Failed {};  // the walk stops: the reason is in SvgRead::failure

class Reader {
 public:
  Reader(SvgRead& out, const std::string& file) : out_(out), file_(file) {}

  void run(xmlNode* root) {
    collect(root);
    Context context;
    context.viewport = root_viewport(root);
    context.style = computed(root, Style{}, nullptr);
    int layer = 0;
    try {
      for (xmlNode* child = root->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        context.layer = layer++;
        draw(child, context);
      }
    } catch (const Failed&) {
      out_.figures.clear();
    }
  }

 private:
  // Attribute values. Only attributes without a namespace, but for href (also xlink:href).
  std::optional<std::string> attribute(const xmlNode* node, const char* name) const {
    xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr && std::strcmp(name, "href") == 0)
      value = xmlGetNsProp(node, reinterpret_cast<const xmlChar*>("href"),
                           reinterpret_cast<const xmlChar*>(xlink_namespace));
    if (value == nullptr) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
  }

  void warn(const xmlNode* node, const std::string& what) {
    out_.warnings.push_back(file_ + ":" + std::to_string(xmlGetLineNo(node)) + ": " + what);
  }

  [[noreturn]] void fail(const xmlNode* node, const std::string& why) {
    out_.failure = file_ + ":" + std::to_string(xmlGetLineNo(node)) + ": " + why;
    throw Failed{};
  }

  std::string tag(const xmlNode* node) const {
    return "<" + std::string(text_of(node->name)) + ">";
  }

  // The ids (the first element of each wins) and the style sheets of the whole document.
  void collect(xmlNode* node) {
    for (; node != nullptr; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      if (const auto id = attribute(node, "id")) ids_.emplace(*id, node);
      if (is_svg_element(node, "style")) {
        const auto type = attribute(node, "type");
        if (!type || type->empty() || *type == "text/css") {
          xmlChar* css = xmlNodeGetContent(node);
          std::vector<std::string> problems;
          sheet_.add(text_of(css), problems);
          xmlFree(css);
          for (const std::string& problem : problems) warn(node, problem);
        }
      }
      collect(node->children);
    }
  }

  Viewport root_viewport(const xmlNode* root) {
    if (const auto box = attribute(root, "viewBox"))
      if (const auto vb = read_view_box(*box)) return {vb->width, vb->height};
    Viewport viewport{300, 150};  // the size a browser gives an SVG image without one
    const Viewport none{};
    if (const auto w = attribute(root, "width"))
      if (const auto v = read_length(*w, Axis::x, none); v && *v > 0) viewport.width = *v;
    if (const auto h = attribute(root, "height"))
      if (const auto v = read_length(*h, Axis::y, none); v && *v > 0) viewport.height = *v;
    return viewport;
  }

  // The values given for a property, the strongest first: the style attribute, the style
  // sheet's rules (strongest first), the presentation attribute.
  std::vector<std::string> given_values(const xmlNode* node, const std::string& property,
                                        const std::vector<Declaration>& inline_style,
                                        const std::vector<const Declaration*>& rules) const {
    std::vector<std::string> values;
    for (auto d = inline_style.rbegin(); d != inline_style.rend(); ++d)
      if (d->name == property) values.push_back(d->value);
    for (auto d = rules.rbegin(); d != rules.rend(); ++d)
      if ((*d)->name == property) values.push_back((*d)->value);
    if (const auto value = attribute(node, property.c_str())) values.push_back(*value);
    return values;
  }

  // The first stop colour of a gradient, following its href to the gradient it inherits from.
  std::optional<Rgb> gradient_colour(const xmlNode* gradient) {
    for (int hops = 0; gradient != nullptr && hops < 16; ++hops) {
      for (const xmlNode* stop = gradient->children; stop != nullptr; stop = stop->next) {
        if (!is_svg_element(stop, "stop")) continue;
        std::vector<std::string> values = given_values(
            stop, "stop-color", read_declarations(attribute(stop, "style").value_or("")), {});
        Rgb rgb{0, 0, 0};
        for (const std::string& value : values)
          if (read_colour(value, rgb)) break;
        return rgb;
      }
      const auto href = attribute(gradient, "href");
      gradient = href && href->starts_with("#") ? element(href->substr(1)) : nullptr;
    }
    return std::nullopt;
  }

  const xmlNode* element(const std::string& id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? nullptr : found->second;
  }

  // A paint value: none, currentColor, a colour, or url(#id) with an optional fallback; a
  // gradient paints in its first stop's colour.
  std::optional<Paint> read_paint(std::string_view text, const xmlNode* node) {
    while (!text.empty() && is_svg_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_svg_space(text.back())) text.remove_suffix(1);
    if (text == "none") return Paint{};
    if (text == "currentColor" || text == "currentcolor") return Paint{Paint::Kind::current, {}};
    if (text.starts_with("url(")) {
      const std::size_t close = text.find(')');
      if (close == std::string_view::npos) return std::nullopt;
      std::string_view reference = text.substr(4, close - 4);
      while (!reference.empty() && (reference.front() == '\'' || reference.front() == '"' ||
                                    is_svg_space(reference.front())))
        reference.remove_prefix(1);
      while (!reference.empty() && (reference.back() == '\'' || reference.back() == '"' ||
                                    is_svg_space(reference.back())))
        reference.remove_suffix(1);
      const xmlNode* target =
          reference.starts_with("#") ? element(std::string(reference.substr(1))) : nullptr;
      if (target != nullptr &&
          (is_svg_element(target, "linearGradient") || is_svg_element(target, "radialGradient")))
        if (const auto rgb = gradient_colour(target)) return Paint{Paint::Kind::colour, *rgb};
      const std::string_view fallback = text.substr(close + 1);
      if (fallback.find_first_not_of(" \t\r\n") != std::string_view::npos)
        return read_paint(fallback, node);
      if (target == nullptr)
        warn(node, "the paint " + std::string(text) + " refers to no element; nothing is painted");
      return Paint{};
    }
    Rgb rgb;
    if (read_colour(text, rgb)) return Paint{Paint::Kind::colour, rgb};
    return std::nullopt;
  }

  // The element's style from its parent's: each property from the strongest value that is
  // valid; a value that is not valid is reported and the next one tried.
  Style computed(const xmlNode* node, const Style& parent, bool* display_none) {
    const std::vector<Declaration> inline_style =
        read_declarations(attribute(node, "style").value_or(""));
    const std::vector<const Declaration*> rules =
        sheet_.empty() ? std::vector<const Declaration*>{}
                       : sheet_.matching(text_of(node->name), attribute(node, "id").value_or(""),
                                         attribute(node, "class").value_or(""));
    Style style = parent;
    const auto each = [&](const char* property, const std::function<bool(std::string_view)>& take) {
      for (const std::string& value : given_values(node, property, inline_style, rules)) {
        if (value == "inherit" || take(value)) return;
        warn(node, tag(node) + " " + property + "='" + value.substr(0, 40) +
                       "' is not a valid value; the next one given, or the default, is used");
      }
    };
    each("color", [&](std::string_view v) { return read_colour(v, style.color); });
    each("fill", [&](std::string_view v) {
      const auto paint = read_paint(v, node);
      if (paint) style.fill = *paint;
      return paint.has_value();
    });
    each("stroke", [&](std::string_view v) {
      const auto paint = read_paint(v, node);
      if (paint) style.stroke = *paint;
      return paint.has_value();
    });
    each("visibility", [&](std::string_view v) {
      if (v != "visible" && v != "hidden" && v != "collapse") return false;
      style.visible = v == "visible";
      return true;
    });
    if (display_none != nullptr) {
      *display_none = false;
      each("display", [&](std::string_view v) {
        *display_none = v == "none";
        return true;
      });
    }
    return style;
  }

  // A length attribute, or its default when it is missing or not a length.
  double length(const xmlNode* node, const char* name, Axis axis, const Viewport& viewport,
                double fallback) {
    const auto text = attribute(node, name);
    if (!text) return fallback;
    if (const auto value = read_length(*text, axis, viewport)) return *value;
    warn(node, tag(node) + " " + name + "='" + text->substr(0, 40) +
                   "' is not a length; its default is used");
    return fallback;
  }

  void count_element(const xmlNode* node, Context& context) {
    if (++elements_ > most_elements)
      fail(node,
           "more than a million elements to draw (use references multiply them); "
           "nothing converted");
    if (++context.depth > deepest_nesting)
      fail(node, "elements nested more than 256 deep; nothing converted");
  }

  void draw_children(const xmlNode* node, const Context& context) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
      if (child->type == XML_ELEMENT_NODE) draw(child, context);
  }

  void draw(const xmlNode* node, const Context& parent) {
    if (node->ns != nullptr && text_of(node->ns->href) != svg_namespace) return;
    if (in_list(node, silent_elements)) return;
    if (in_list(node, undrawn_elements)) {
      warn(node, tag(node) + " is not drawn");
      return;
    }
    Context context = parent;
    count_element(node, context);
    bool display_none = false;
    context.style = computed(node, parent.style, &display_none);
    if (display_none) return;
    if (const auto text = attribute(node, "transform")) {
      if (const auto m = read_transform(*text))
        context.ctm = context.ctm * *m;
      else
        warn(node, tag(node) + " transform='" + text->substr(0, 40) +
                       "' is not a transform list; it is ignored");
    }
    const std::string_view name = text_of(node->name);
    if (name == "g" || name == "a") {
      draw_children(node, context);
    } else if (name == "switch") {
      for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE) {
          draw(child, context);
          break;
        }
    } else if (name == "svg") {
      draw_viewport(node, context, std::nullopt, std::nullopt);
    } else if (name == "use") {
      draw_use(node, context);
    } else if (std::optional<Outline> outline = shape_outline(node, context.viewport)) {
      add_figure(node, *outline, context);
    } else {
      warn(node, tag(node) + " is not an element that vexsvg draws; skipped");
    }
  }

  // A nested svg element, or a symbol or svg reached through use (whose width and height
  // replace the target's).
  void draw_viewport(const xmlNode* node, Context context, std::optional<double> width,
                     std::optional<double> height) {
    const double x =
        is_svg_element(node, "svg") ? length(node, "x", Axis::x, context.viewport, 0) : 0;
    const double y =
        is_svg_element(node, "svg") ? length(node, "y", Axis::y, context.viewport, 0) : 0;
    const double w =
        width.value_or(length(node, "width", Axis::x, context.viewport, context.viewport.width));
    const double h =
        height.value_or(length(node, "height", Axis::y, context.viewport, context.viewport.height));
    if (!(w > 0) || !(h > 0)) return;
    std::optional<ViewBox> box;
    if (const auto text = attribute(node, "viewBox")) {
      box = read_view_box(*text);
      if (!box)
        warn(node, tag(node) + " viewBox='" + text->substr(0, 40) +
                       "' is not four numbers with a positive size; it is ignored");
    }
    AspectRatio ratio;
    if (const auto text = attribute(node, "preserveAspectRatio")) {
      if (const auto r = read_aspect_ratio(*text))
        ratio = *r;
      else
        warn(node, tag(node) + " preserveAspectRatio='" + text->substr(0, 40) +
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
    const xmlNode* target = href && href->starts_with("#") ? element(href->substr(1)) : nullptr;
    if (target == nullptr) {
      warn(node, "<use> refers to no element of this document (href='" +
                     href.value_or("").substr(0, 40) + "'); skipped");
      return;
    }
    for (const xmlNode* up = node; up != nullptr; up = up->parent)
      if (up == target) {
        warn(node, "<use> refers to an element that contains it; skipped");
        return;
      }
    for (const xmlNode* used : using_)
      if (used == target) {
        warn(node, "<use> refers to itself through other use elements; skipped");
        return;
      }
    const double x = length(node, "x", Axis::x, context.viewport, 0);
    const double y = length(node, "y", Axis::y, context.viewport, 0);
    context.ctm = context.ctm * Matrix::translate(x, y);
    std::optional<double> width, height;
    if (attribute(node, "width")) width = length(node, "width", Axis::x, context.viewport, 0);
    if (attribute(node, "height")) height = length(node, "height", Axis::y, context.viewport, 0);
    using_.push_back(target);
    if (is_svg_element(target, "symbol")) {
      Context inside = context;
      count_element(target, inside);
      bool display_none = false;
      inside.style = computed(target, context.style, &display_none);
      if (!display_none) draw_viewport(target, inside, width, height);
    } else if (is_svg_element(target, "svg")) {
      Context inside = context;
      count_element(target, inside);
      bool display_none = false;
      inside.style = computed(target, context.style, &display_none);
      if (const auto text = attribute(target, "transform"))
        if (const auto m = read_transform(*text)) inside.ctm = inside.ctm * *m;
      if (!display_none) draw_viewport(target, inside, width, height);
    } else {
      draw(target, context);
    }
    using_.pop_back();
  }

  std::optional<Outline> shape_outline(const xmlNode* node, const Viewport& vp);
  Outline polygon_outline(const xmlNode* node, bool closed);

  void add_figure(const xmlNode* node, Outline& outline, const Context& context) {
    const Style& s = context.style;
    if (!s.visible || outline.empty()) return;
    // A line has nothing inside to fill.
    const Paint none;
    const Paint& fill = is_svg_element(node, "line") ? none : s.fill;
    const Paint& paint = s.stroke.kind != Paint::Kind::none ? s.stroke : fill;
    if (paint.kind == Paint::Kind::none) return;
    for (Subpath& subpath : outline) {
      segments_ += static_cast<long>(subpath.segments.size());
      subpath = transformed(subpath, context.ctm);
    }
    if (segments_ > most_segments) fail(node, too_many_segments);
    Figure figure{std::move(outline), paint.kind == Paint::Kind::current ? s.color : paint.rgb,
                  context.layer};
    out_.figures.push_back(std::move(figure));
  }

  SvgRead& out_;
  const std::string& file_;
  std::map<std::string, const xmlNode*> ids_;
  StyleSheet sheet_;
  std::vector<const xmlNode*> using_;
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
      warn(node, tag(node) + " points, offset " + std::to_string(scan.offset()) +
                     ": not a number; the element is not drawn");
      return {};
    }
    numbers.push_back(value);
    scan.skip_separator();
  }
  if (numbers.size() % 2 != 0) {
    warn(node, tag(node) + " points: an odd number of coordinates; the last one is dropped");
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

std::optional<Outline> Reader::shape_outline(const xmlNode* node, const Viewport& vp) {
  const std::string_view name = text_of(node->name);
  const auto len = [&](const char* attr, Axis axis) { return length(node, attr, axis, vp, 0); };
  if (name == "path") {
    const std::string d = attribute(node, "d").value_or("");
    // Reading stops past the segments left to draw: a path that long is refused when drawn.
    PathData path = read_path_data(d, static_cast<std::size_t>(most_segments - segments_));
    if (!path.problem.empty())
      warn(node, "<path> d, offset " + std::to_string(path.error_offset) + ": " + path.problem +
                     "; the path is drawn up to there");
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
    double rx = len("rx", Axis::x), ry = len("ry", Axis::y);
    if (!attribute(node, "rx")) rx = ry;
    if (!attribute(node, "ry")) ry = rx;
    if (!(rx > 0) || !(ry > 0)) return Outline{};
    return Outline{ellipse_path(len("cx", Axis::x), len("cy", Axis::y), rx, ry)};
  }
  if (name == "rect") {
    const double w = len("width", Axis::x), h = len("height", Axis::y);
    if (!(w > 0) || !(h > 0)) return Outline{};
    const bool has_rx = attribute(node, "rx").has_value(),
               has_ry = attribute(node, "ry").has_value();
    double rx = len("rx", Axis::x), ry = len("ry", Axis::y);
    if (has_rx && !has_ry) ry = rx;
    if (has_ry && !has_rx) rx = ry;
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
