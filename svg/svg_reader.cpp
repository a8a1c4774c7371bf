// The walk over the document: styles cascaded and inherited, transforms and viewports
// composed, use references followed, each drawing element turned into an outline.
#include "svg/svg_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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
// The elements that draw an outline of their own.
constexpr const char* shape_elements[] = {"path",   "line",    "polyline", "polygon",
                                          "circle", "ellipse", "rect"};
// The elements that draw what we do not: skipped with a warning.
constexpr const char* undrawn_elements[] = {"text",  "image",  "foreignObject", "video",
                                            "audio", "iframe", "canvas"};

// More elements than this drawn in all (use references can multiply a small file's elements)
// and the document is refused; likewise for more segments in all (each segment flattens to a
// point at least, so more could never be flattened).
constexpr long most_elements = 200000;
constexpr long most_segments = static_cast<long>(most_flattened_points);
constexpr int deepest_nesting = 256;
constexpr char too_many_segments[] = "more than two million segments to draw; nothing converted";

struct Paint {
  enum class Kind { none, colour, current } kind = Kind::none;
  Colour colour;
  // A gradient or pattern laid out in the element's bounding box paints this instead on an
  // element whose box has no width or height: its fallback, or none.
  std::shared_ptr<const Paint> on_flat_box = nullptr;
};

// The custom properties of an element: those it declares, by name, with their var() references
// put in (nothing for one that has no value then, which hides an inherited one), over those of
// its parent.
struct Variables {
  std::map<std::string, std::optional<std::string>, std::less<>> own;
  std::shared_ptr<const Variables> inherited;

  static std::optional<std::string> find(const Variables* variables, std::string_view name) {
    for (; variables != nullptr; variables = variables->inherited.get())
      if (const auto found = variables->own.find(name); found != variables->own.end())
        return found->second;
    return std::nullopt;
  }
};

// More characters than this put in by var() in all (references can double a value at each
// step) and the document is refused.
constexpr long most_substituted_chars = 1L << 26;

struct Style {
  Paint fill{Paint::Kind::colour, {}};
  Paint stroke;
  double fill_opacity = 1, stroke_opacity = 1;
  double stroke_width = 1;
  Colour color;
  bool visible = true;
  bool transparent = false;  // the element, or a group around it, has opacity 0
  std::shared_ptr<const Variables> variables;
};

// The colour a paint shows in, nothing when it shows nothing: none, or a colour whose alpha
// times the opacity is 0.
std::optional<Rgb> shown_colour(const Paint& paint, double opacity, const Colour& color) {
  if (paint.kind == Paint::Kind::none) return std::nullopt;
  const Colour& colour = paint.kind == Paint::Kind::current ? color : paint.colour;
  if (!(colour.alpha * opacity > 0)) return std::nullopt;
  return colour.rgb;
}

// The colour an element is drawn in: its stroke's where the stroke shows, else its fill's where
// it has an inside to fill and the fill shows; nothing when neither shows.
std::optional<Rgb> drawn_colour(const Style& s, bool fillable) {
  if (!s.visible || s.transparent) return std::nullopt;
  if (s.stroke_width > 0)
    if (const auto stroke = shown_colour(s.stroke, s.stroke_opacity, s.color)) return stroke;
  if (!fillable) return std::nullopt;
  return shown_colour(s.fill, s.fill_opacity, s.color);
}

// opacity, fill-opacity, stroke-opacity and stop-opacity: a number or a percentage, clipped to
// 0..1.
std::optional<double> read_opacity(std::string_view text) {
  NumberScanner scan(text);
  double value;
  if (!scan.number(value)) return std::nullopt;
  if (scan.peek() == '%') {
    scan.advance();
    value /= 100;
  }
  if (!scan.at_end()) return std::nullopt;
  return std::clamp(value, 0.0, 1.0);
}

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

// font-size keywords, in pixels, and the step of larger and smaller.
struct FontKeyword {
  std::string_view name;
  double pixels;
};
constexpr FontKeyword font_keywords[] = {{"xx-small", 9},  {"x-small", 10},  {"small", 13},
                                         {"medium", 16},   {"large", 18},    {"x-large", 24},
                                         {"xx-large", 32}, {"xxx-large", 48}};
constexpr double font_step = 1.2;

// What an element declares: its attributes without a namespace, its style attribute's
// declarations and the style sheet's rules that match it.
struct Declared {
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Declaration> inline_style;
  std::vector<const Declaration*> rules;
};

// A value given for a property, and whether it came from CSS (a style attribute or rule) or
// from the presentation attribute. `written` holds the value as written when var() references
// were put in: a value that is then not valid unsets the property rather than letting a weaker
// value count (one that names a property without a value, and no fallback, is left empty).
struct Given {
  std::string value;
  bool css;
  std::optional<std::string> written = std::nullopt;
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
    root_ = root;
    collect(root);
    Context context;
    context.viewport = root_viewport(root);
    window_ = root_window(root);
    int layer = 0;
    try {
      context.style = computed(root, Style{}, nullptr);
      context.font_size = root_font_size_ = font_size(root, context, context.style);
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
    if (quiet_ == 0)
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

  // The element's attributes without a namespace, its style attribute and the style sheet's
  // rules that match it: read once for the element being drawn, and kept for the elements that
  // use references draw (each instance of them reads the same).
  const Declared& declared(const xmlNode* node) {
    if (node == declared_for_) return *declared_;
    declared_for_ = node;
    if (using_.empty()) {
      declare(node, current_);
      declared_ = &current_;
    } else {
      const auto [found, added] = instances_.try_emplace(node);
      if (added) declare(node, found->second);
      declared_ = &found->second;
    }
    return *declared_;
  }

  void declare(const xmlNode* node, Declared& d) const {
    d.attributes.clear();
    for (const xmlAttr* a = node->properties; a != nullptr; a = a->next) {
      if (a->ns != nullptr) continue;
      xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
      d.attributes.emplace_back(std::string(text_of(a->name)), std::string(text_of(value)));
      xmlFree(value);
    }
    d.inline_style = read_declarations(own_attribute(d, "style").value_or(""));
    d.rules = sheet_.empty()
                  ? std::vector<const Declaration*>{}
                  : sheet_.matching(text_of(node->name), own_attribute(d, "id").value_or(""),
                                    own_attribute(d, "class").value_or(""), node == root_);
  }

  static std::optional<std::string> own_attribute(const Declared& d, std::string_view name) {
    for (const auto& [n, value] : d.attributes)
      if (n == name) return value;
    return std::nullopt;
  }

  // An attribute without a namespace, from what declared() read.
  std::optional<std::string> own_attribute(const xmlNode* node, std::string_view name) {
    return own_attribute(declared(node), name);
  }

  // The values given for a property, the strongest first, each with where it came from and with
  // the custom properties of the element's `style` put in.
  std::vector<Given> property_values(const xmlNode* node, const char* property,
                                     const Style& style) {
    const Declared& d = declared(node);
    std::vector<Given> values;
    for (auto i = d.inline_style.rbegin(); i != d.inline_style.rend(); ++i)
      if (i->name == property) values.push_back({i->value, true});
    for (auto i = d.rules.rbegin(); i != d.rules.rend(); ++i)
      if ((*i)->name == property) values.push_back({(*i)->value, true});
    if (auto value = own_attribute(d, property)) values.push_back({std::move(*value), false});
    for (Given& given : values) {
      if (given.value.find('(') == std::string::npos) continue;
      auto put_in = substitute_variables(given.value, [&](std::string_view name) {
        return Variables::find(style.variables.get(), name);
      });
      if (put_in) count_substituted(node, *put_in);
      if (put_in && *put_in == given.value) continue;
      given.written = std::move(given.value);
      given.value = put_in.value_or("");
    }
    return values;
  }

  void count_substituted(const xmlNode* node, const std::string& value) {
    substituted_chars_ += static_cast<long>(value.size());
    if (substituted_chars_ > most_substituted_chars)
      fail(node,
           "custom properties put in by var() come to more than 64 million characters; "
           "nothing converted");
  }

  // The custom properties of the element: those it inherits, and its own declarations of them
  // in the cascade's order, each with its references put in (one that refers to itself through
  // others, to a property without a value and no fallback, or through more than
  // most_variable_nesting others, has no value).
  std::shared_ptr<const Variables> variables_of(const xmlNode* node,
                                                const std::shared_ptr<const Variables>& inherited) {
    const Declared& d = declared(node);
    std::map<std::string, std::string, std::less<>> written;
    for (const Declaration* rule : d.rules)
      if (rule->name.starts_with("--")) written[rule->name] = rule->value;
    for (const Declaration& declaration : d.inline_style)
      if (declaration.name.starts_with("--")) written[declaration.name] = declaration.value;
    if (written.empty()) return inherited;
    auto out = std::make_shared<Variables>();
    out->inherited = inherited;
    std::set<std::string, std::less<>> resolving;
    std::function<std::optional<std::string>(std::string_view)> lookup =
        [&](std::string_view name) -> std::optional<std::string> {
      if (const auto done = out->own.find(name); done != out->own.end()) return done->second;
      const auto raw = written.find(name);
      if (raw == written.end()) return Variables::find(inherited.get(), name);
      if (resolving.size() >= most_variable_nesting || !resolving.emplace(name).second)
        return std::nullopt;
      std::optional<std::string> value = substitute_variables(raw->second, lookup);
      if (value) count_substituted(node, *value);
      resolving.erase(resolving.find(name));
      out->own.emplace(std::string(name), value);
      return value;
    };
    for (const auto& [name, raw] : written) lookup(name);
    return out;
  }

  // font-size, from the parent's (em and percentages refer to it); 16 pixels at the root.
  double font_size(const xmlNode* node, const Context& parent, const Style& style) {
    Relative base = relative(parent);
    base.viewport = {};
    for (const Given& given : property_values(node, "font-size", style)) {
      const std::string_view v = given.value;
      if (v == "inherit") break;
      for (const FontKeyword& k : font_keywords)
        if (v == k.name) return k.pixels;
      if (v == "larger") return parent.font_size * font_step;
      if (v == "smaller") return parent.font_size / font_step;
      if (v.ends_with("%")) {
        if (const auto p = read_length(v.substr(0, v.size() - 1), Axis::other, base); p && *p >= 0)
          return parent.font_size * *p / 100;
        continue;
      }
      if (const auto size = read_length(v, Axis::other, base); size && *size >= 0) return *size;
    }
    return parent.font_size;
  }

  // What the root's percentages refer to: its view box, else its own size.
  Viewport root_viewport(const xmlNode* root) {
    if (const auto box = attribute(root, "viewBox"))
      if (const auto vb = read_view_box(*box)) return {vb->width, vb->height};
    return root_window(root);
  }

  const xmlNode* element(const std::string& id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? nullptr : found->second;
  }

  // The element that the href of a gradient or pattern names, whose stops or content it takes
  // when it has none of its own (or that a use draws).
  const xmlNode* inherited_from(const xmlNode* server) {
    const auto href = attribute(server, "href");
    return href && href->starts_with("#") ? element(href->substr(1)) : nullptr;
  }

  // The style that an element has where it stands in the document (inside defs, say), its
  // ancestors' styles cascaded down to it without a word about their values (their own drawing
  // reports them).
  Style style_in_place(const xmlNode* node) {
    std::vector<const xmlNode*> chain;
    for (const xmlNode* up = node; up != nullptr && up->type == XML_ELEMENT_NODE; up = up->parent)
      chain.push_back(up);
    Style style;
    ++quiet_;
    for (auto up = chain.rbegin(); up != chain.rend(); ++up) style = computed(*up, style, nullptr);
    --quiet_;
    return style;
  }

  // The colour of a gradient stop, with its stop-opacity in its alpha; `gradient` is the style of
  // the gradient that holds it.
  Colour stop_colour(const xmlNode* stop, const Style& gradient) {
    const Style style = computed(stop, gradient, nullptr);
    Colour colour;
    each_value(stop, "stop-color", style, [&](std::string_view v) {
      if (v == "currentColor" || v == "currentcolor") return colour = style.color, true;
      const auto read = read_colour(v);
      if (read) colour = *read;
      return read.has_value();
    });
    double opacity = 1;
    each_value(stop, "stop-opacity", style, [&](std::string_view v) {
      const auto read = read_opacity(v);
      if (read) opacity = *read;
      return read.has_value();
    });
    colour.alpha *= opacity;
    return colour;
  }

  // A gradient's first stop that shows (its own stops, else those of the gradient its href
  // names).
  std::optional<Rgb> gradient_colour(const xmlNode* gradient) {
    for (int hops = 0; gradient != nullptr && hops < 16; ++hops) {
      bool stops = false;
      std::optional<Style> style;
      for (const xmlNode* stop = gradient->children; stop != nullptr; stop = stop->next) {
        if (!is_svg_element(stop, "stop")) continue;
        stops = true;
        if (!style) style = style_in_place(gradient);
        if (const Colour colour = stop_colour(stop, *style); colour.alpha > 0) return colour.rgb;
      }
      if (stops) return std::nullopt;
      gradient = inherited_from(gradient);
    }
    return std::nullopt;
  }

  // The pattern that holds a pattern's content: itself, else the one its href names, on. Nothing
  // for a pattern of no width or height (the default) or with no content, which browsers take
  // as no paint server at all.
  const xmlNode* pattern_content(const xmlNode* pattern) {
    for (const char* side : {"width", "height"}) {
      std::optional<double> size;
      const xmlNode* p = pattern;
      for (int hops = 0; p != nullptr && hops < 16 && !size; ++hops, p = inherited_from(p))
        if (const auto value = attribute(p, side))
          size = read_length(*value, Axis::other, Viewport{1, 1}).value_or(0);
      if (!(size.value_or(0) > 0)) return nullptr;
    }
    for (int hops = 0; pattern != nullptr && hops < 16; ++hops, pattern = inherited_from(pattern))
      for (const xmlNode* child = pattern->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE) return pattern;
    return nullptr;
  }

  // The colour of the first element under `parent` that shows, in document order (a use counts
  // when it shows a shape).
  std::optional<Rgb> first_drawn_colour(const xmlNode* parent, const Style& style, int depth) {
    if (depth > deepest_nesting) return std::nullopt;
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
      if (child->type != XML_ELEMENT_NODE ||
          (child->ns != nullptr && text_of(child->ns->href) != svg_namespace) ||
          in_list(child, silent_elements) || in_list(child, undrawn_elements))
        continue;
      bool display_none = false;
      const Style own = computed(child, style, &display_none);
      if (display_none) continue;
      const std::string_view name = text_of(child->name);
      std::optional<Rgb> colour;
      if (in_list(child, shape_elements)) {
        colour = drawn_colour(own, name != "line");
      } else if (name == "use") {
        const xmlNode* target = inherited_from(child);
        if (target != nullptr && in_list(target, shape_elements))
          colour = drawn_colour(computed(target, own, nullptr), text_of(target->name) != "line");
      } else {
        colour = first_drawn_colour(child, own, depth + 1);
      }
      if (colour) return colour;
    }
    return std::nullopt;
  }

  // A gradient, or the pattern that holds a pattern's content, as the paint of `node`: the colour
  // of its first stop or content that shows, with a warning naming the paint (once for each
  // paint server); nothing when none shows.
  std::optional<Rgb> server_colour(const xmlNode* server, std::string_view paint,
                                   const xmlNode* node) {
    if (const auto known = servers_.find(server); known != servers_.end()) return known->second;
    servers_.emplace(server, std::nullopt);  // a paint that refers to itself paints nothing
    const bool pattern = is_svg_element(server, "pattern");
    const std::optional<Rgb> colour =
        pattern ? first_drawn_colour(server, style_in_place(server), 0) : gradient_colour(server);
    servers_[server] = colour;
    const std::string what = "the paint " + std::string(paint.substr(0, 40)) + " is a " +
                             (pattern ? "pattern" : "gradient");
    if (colour) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour->red, colour->green, colour->blue);
      warn(node, what + ", drawn in the editor colour nearest " +
                     (pattern ? "its first visible content's, " : "its first visible stop's, ") +
                     hex);
    } else {
      warn(node, what + (pattern ? " that shows no content" : " that shows no stop") +
                     "; nothing is painted");
    }
    return colour;
  }

  // Whether a gradient or pattern is laid out in the bounding box of the element it paints (its
  // gradientUnits or patternUnits, or those of the one its href names; the default).
  bool in_bounding_box_units(const xmlNode* server) {
    const char* units = is_svg_element(server, "pattern") ? "patternUnits" : "gradientUnits";
    for (int hops = 0; server != nullptr && hops < 16; ++hops, server = inherited_from(server))
      if (const auto value = attribute(server, units)) return *value != "userSpaceOnUse";
    return true;
  }

  // A paint value: none, currentColor, a colour, or url(#id) with an optional fallback, used
  // when the reference names no gradient or pattern.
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
      const std::string_view fallback = text.substr(close + 1);
      const bool has_fallback = fallback.find_first_not_of(" \t\r\n") != std::string_view::npos;
      const bool pattern = is_svg_element(target, "pattern");
      const xmlNode* server = pattern ? pattern_content(target) : target;
      if (is_svg_element(target, "linearGradient") || is_svg_element(target, "radialGradient") ||
          (pattern && server != nullptr)) {
        const auto rgb = server_colour(server, text.substr(0, close + 1), node);
        Paint paint = rgb ? Paint{Paint::Kind::colour, {*rgb}} : Paint{};
        if (in_bounding_box_units(target)) {
          const std::optional<Paint> instead = has_fallback ? read_paint(fallback, node) : Paint{};
          if (!instead) return std::nullopt;
          paint.on_flat_box = std::make_shared<const Paint>(*instead);
        }
        return paint;
      }
      if (has_fallback) return read_paint(fallback, node);
      if (target == nullptr)
        warn(node, "the paint " + std::string(text) + " refers to no element; nothing is painted");
      else if (pattern)
        warn(node, "the paint " + std::string(text) +
                       " refers to a pattern of no size or no content; nothing is painted");
      else
        warn(node, "the paint " + std::string(text) + " refers to " + tag(target) +
                       ", not a gradient or pattern; nothing is painted");
      return Paint{};
    }
    if (const auto colour = read_colour(text)) return Paint{Paint::Kind::colour, *colour};
    return std::nullopt;
  }

  // Gives `take` the values of a property, the strongest first, until it takes one; a value
  // that is not valid is reported and the next one tried. A value that is not valid once its
  // var() references are put in unsets the property: `take` is given no more.
  void each_value(const xmlNode* node, const char* property, const Style& style,
                  const std::function<bool(std::string_view)>& take) {
    for (const Given& given : property_values(node, property, style)) {
      const std::string& value = given.value;
      if (value == "inherit" || take(value)) return;
      const std::string said = tag(node) + " " + property + "='" + value.substr(0, 40) + "'";
      if (given.written) {
        warn(node, tag(node) + " " + property + "='" + given.written->substr(0, 40) + "' is '" +
                       value.substr(0, 40) +
                       "' with its variables put in, not a valid value; the inherited value, or "
                       "the default, is used");
        return;
      }
      const std::string_view unread = unread_colour_form(value);
      warn(node, said + (unread.empty() ? " is not a valid value" : ": " + std::string(unread)) +
                     "; the next one given, or the default, is used");
    }
  }

  // The element's style from its parent's: each property from the strongest value that is
  // valid; a value that is not valid is reported and the next one tried.
  Style computed(const xmlNode* node, const Style& parent, bool* display_none) {
    Style style = parent;
    style.variables = variables_of(node, parent.variables);
    const auto each = [&](const char* property, const std::function<bool(std::string_view)>& take) {
      each_value(node, property, style, take);
    };
    each("color", [&](std::string_view v) {
      const auto colour = read_colour(v);
      if (colour) style.color = *colour;
      return colour.has_value() || v == "currentColor" || v == "currentcolor";
    });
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
    const auto opacity = [&](double& into) {
      return [&into](std::string_view v) {
        const auto value = read_opacity(v);
        if (value) into = *value;
        return value.has_value();
      };
    };
    each("fill-opacity", opacity(style.fill_opacity));
    each("stroke-opacity", opacity(style.stroke_opacity));
    double own_opacity = 1;  // not inherited: each element's own, over its content as a whole
    each("opacity", opacity(own_opacity));
    if (own_opacity == 0) style.transparent = true;
    each("stroke-width", [&](std::string_view v) {
      // Only whether it is 0 counts, which a percentage of any viewport says.
      const auto width = read_length(v, Axis::other, Viewport{1, 1});
      if (width && *width >= 0) style.stroke_width = *width;
      return width && *width >= 0;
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
      values = property_values(node, name, context.style);
    } else if (auto text = own_attribute(node, name)) {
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
        warn(node, tag(node) + " " + name + "='" + given.value.substr(0, 40) +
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
    for (const Given& given : property_values(node, "transform", context.style)) {
      if (given.css) {
        if (const auto m = read_css_transform(given.value, relative(context))) return m;
        continue;
      }
      if (const auto m = read_transform(given.value)) return m;
      warn(node, tag(node) + " transform='" + given.value.substr(0, 40) +
                     "' is not a transform list; it is ignored");
    }
    return std::nullopt;
  }

  // Whether the conditional attributes let the element be drawn, as a browser set to English
  // decides: systemLanguage when one of its tags is English, requiredExtensions never (no
  // extension is known), requiredFeatures always.
  bool passes_conditions(const xmlNode* node) {
    if (own_attribute(node, "requiredExtensions")) return false;
    const auto languages = own_attribute(node, "systemLanguage");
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
      fail(node,
           "more than 200000 elements to draw (use references multiply them); "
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
    if (!passes_conditions(node)) return;
    Context context = parent;
    count_element(node, context);
    bool display_none = false;
    context.style = computed(node, parent.style, &display_none);
    if (display_none) return;
    context.font_size = font_size(node, parent, context.style);
    const std::optional<Matrix> local = element_transform(node, context);
    if (!local) return draw_content(node, context);
    // The transform turns about its origin, in the reference box that transform-box names: the
    // nearest viewport (from its user space's origin), or the element's own bounding box, which
    // is known only once its content is drawn.
    Origin origin;
    for (const Given& given : property_values(node, "transform-origin", context.style))
      if (const auto o = read_transform_origin(given.value, relative(context))) {
        origin = *o;
        break;
      }
    bool own_box = false;
    for (const Given& given : property_values(node, "transform-box", context.style))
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
    const std::size_t first = out_.figures.size();
    const Matrix outer = context.ctm;
    context.ctm = Matrix{};
    draw_content(node, context);
    Box box;
    for (std::size_t i = first; i < out_.figures.size(); ++i)
      for (const Subpath& subpath : out_.figures[i].outline) take_curves(box, subpath);
    if (box.empty) return;
    const Matrix m = outer * turned(box);
    for (std::size_t i = first; i < out_.figures.size(); ++i)
      for (Subpath& subpath : out_.figures[i].outline) subpath = transformed(subpath, m);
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
      warn(node, tag(node) + " is not an element that vexsvg draws; skipped");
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
      inside.style = computed(target, context.style, &display_none);
      inside.font_size = font_size(target, context, inside.style);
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
    if (segments_ > most_segments) fail(node, too_many_segments);
    Figure figure{std::move(outline), *colour, context.layer};
    out_.figures.push_back(std::move(figure));
  }

  SvgRead& out_;
  const std::string& file_;
  const xmlNode* root_ = nullptr;
  int quiet_ = 0;  // above 0 while styles are cascaded whose warnings are given elsewhere
  std::map<const xmlNode*, std::optional<Rgb>> servers_;  // the colours of paint servers
  Viewport window_;
  double root_font_size_ = 16;
  const xmlNode* declared_for_ = nullptr;
  const Declared* declared_ = nullptr;
  Declared current_;
  std::unordered_map<const xmlNode*, Declared> instances_;
  std::map<std::string, const xmlNode*> ids_;
  StyleSheet sheet_;
  std::vector<const xmlNode*> using_;
  long elements_ = 0, segments_ = 0, substituted_chars_ = 0;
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
    const std::string d = path_data_of(property_values(node, "d", context.style));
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
