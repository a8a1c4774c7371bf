// The style cascade: declarations read once an element, values given strongest first, custom
// properties put in, and the computed style, paint servers by the colour they show first.
#include "svg/style_cascade.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "svg/number_scanner.h"

namespace vexsvg {

namespace {

// More characters than this put in by var() in all (references can double a value at each
// step) and the document is refused.
constexpr long most_substituted_chars = 1L << 26;

// The colour a paint shows in, nothing when it shows nothing: none, or a colour whose alpha
// times the opacity is 0.
std::optional<Rgb> shown_colour(const Paint& paint, double opacity, const Colour& color) {
  if (paint.kind == Paint::Kind::none) return std::nullopt;
  const Colour& colour = paint.kind == Paint::Kind::current ? color : paint.colour;
  if (!(colour.alpha * opacity > 0)) return std::nullopt;
  return colour.rgb;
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

// font-size keywords, in pixels, and the step of larger and smaller.
struct FontKeyword {
  std::string_view name;
  double pixels;
};
constexpr FontKeyword font_keywords[] = {{"xx-small", 9},  {"x-small", 10},  {"small", 13},
                                         {"medium", 16},   {"large", 18},    {"x-large", 24},
                                         {"xx-large", 32}, {"xxx-large", 48}};
constexpr double font_step = 1.2;

}  // namespace

// The colour an element is drawn in: its stroke's where the stroke shows, else its fill's where
// it has an inside to fill and the fill shows; nothing when neither shows.
std::optional<Rgb> drawn_colour(const Style& s, bool fillable) {
  if (!s.visible || s.transparent) return std::nullopt;
  if (s.stroke_width > 0)
    if (const auto stroke = shown_colour(s.stroke, s.stroke_opacity, s.color)) return stroke;
  if (!fillable) return std::nullopt;
  return shown_colour(s.fill, s.fill_opacity, s.color);
}

void Cascade::collect(xmlNode* root) {
  root_ = root;
  gather(root);
}

void Cascade::gather(xmlNode* node) {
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
        for (const std::string& problem : problems) report_.warn(node, problem);
      }
    }
    gather(node->children);
  }
}

// The element's attributes without a namespace, its style attribute and the style sheet's
// rules that match it: read once for the element being drawn, and kept for the elements that
// use references draw (each instance of them reads the same).
const Declared& Cascade::declared(const xmlNode* node) {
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

void Cascade::declare(const xmlNode* node, Declared& d) const {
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

std::optional<std::string> Cascade::own_attribute(const Declared& d, std::string_view name) {
  for (const auto& [n, value] : d.attributes)
    if (n == name) return value;
  return std::nullopt;
}

std::optional<std::string> Cascade::own_attribute(const xmlNode* node, std::string_view name) {
  return own_attribute(declared(node), name);
}

std::vector<Given> Cascade::property_values(const xmlNode* node, const char* property,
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

void Cascade::count_substituted(const xmlNode* node, const std::string& value) {
  substituted_chars_ += static_cast<long>(value.size());
  if (substituted_chars_ > most_substituted_chars)
    report_.fail(node,
                 "custom properties put in by var() come to more than 64 million characters; "
                 "nothing converted");
}

// The custom properties of the element: those it inherits, and its own declarations of them
// in the cascade's order, each with its references put in (one that refers to itself through
// others, to a property without a value and no fallback, or through more than
// most_variable_nesting others, has no value).
std::shared_ptr<const Variables> Cascade::variables_of(
    const xmlNode* node, const std::shared_ptr<const Variables>& inherited) {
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

double Cascade::font_size(const xmlNode* node, const Relative& parent, const Style& style) {
  Relative base = parent;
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

const xmlNode* Cascade::element(const std::string& id) const {
  const auto found = ids_.find(id);
  return found == ids_.end() ? nullptr : found->second;
}

const xmlNode* Cascade::inherited_from(const xmlNode* server) {
  const auto href = attribute(server, "href");
  return href && href->starts_with("#") ? element(href->substr(1)) : nullptr;
}

// The style that an element has where it stands in the document (inside defs, say), its
// ancestors' styles cascaded down to it without a word about their values (their own drawing
// reports them).
Style Cascade::style_in_place(const xmlNode* node) {
  std::vector<const xmlNode*> chain;
  for (const xmlNode* up = node; up != nullptr && up->type == XML_ELEMENT_NODE; up = up->parent)
    chain.push_back(up);
  Style style;
  ++report_.quiet;
  for (auto up = chain.rbegin(); up != chain.rend(); ++up) style = computed(*up, style, nullptr);
  --report_.quiet;
  return style;
}

// The colour of a gradient stop, with its stop-opacity in its alpha; `gradient` is the style of
// the gradient that holds it.
Colour Cascade::stop_colour(const xmlNode* stop, const Style& gradient) {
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
std::optional<Rgb> Cascade::gradient_colour(const xmlNode* gradient) {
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
const xmlNode* Cascade::pattern_content(const xmlNode* pattern) {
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
std::optional<Rgb> Cascade::first_drawn_colour(const xmlNode* parent, const Style& style,
                                               int depth) {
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
std::optional<Rgb> Cascade::server_colour(const xmlNode* server, std::string_view paint,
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
    report_.warn(
        node, what + ", drawn in the editor colour nearest " +
                  (pattern ? "its first visible content's, " : "its first visible stop's, ") + hex);
  } else {
    report_.warn(node, what + (pattern ? " that shows no content" : " that shows no stop") +
                           "; nothing is painted");
  }
  return colour;
}

// Whether a gradient or pattern is laid out in the bounding box of the element it paints (its
// gradientUnits or patternUnits, or those of the one its href names; the default).
bool Cascade::in_bounding_box_units(const xmlNode* server) {
  const char* units = is_svg_element(server, "pattern") ? "patternUnits" : "gradientUnits";
  for (int hops = 0; server != nullptr && hops < 16; ++hops, server = inherited_from(server))
    if (const auto value = attribute(server, units)) return *value != "userSpaceOnUse";
  return true;
}

// A paint value: none, currentColor, a colour, or url(#id) with an optional fallback, used
// when the reference names no gradient or pattern.
std::optional<Paint> Cascade::read_paint(std::string_view text, const xmlNode* node) {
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
    while (!reference.empty() &&
           (reference.back() == '\'' || reference.back() == '"' || is_svg_space(reference.back())))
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
      report_.warn(node,
                   "the paint " + std::string(text) + " refers to no element; nothing is painted");
    else if (pattern)
      report_.warn(node, "the paint " + std::string(text) +
                             " refers to a pattern of no size or no content; nothing is painted");
    else
      report_.warn(node, "the paint " + std::string(text) + " refers to " + tag(target) +
                             ", not a gradient or pattern; nothing is painted");
    return Paint{};
  }
  if (const auto colour = read_colour(text)) return Paint{Paint::Kind::colour, *colour};
  return std::nullopt;
}

// Gives `take` the values of a property, the strongest first, until it takes one; a value
// that is not valid is reported and the next one tried. A value that is not valid once its
// var() references are put in unsets the property: `take` is given no more.
void Cascade::each_value(const xmlNode* node, const char* property, const Style& style,
                         const std::function<bool(std::string_view)>& take) {
  for (const Given& given : property_values(node, property, style)) {
    const std::string& value = given.value;
    if (value == "inherit" || take(value)) return;
    const std::string said = tag(node) + " " + property + "='" + value.substr(0, 40) + "'";
    if (given.written) {
      report_.warn(node,
                   tag(node) + " " + property + "='" + given.written->substr(0, 40) + "' is '" +
                       value.substr(0, 40) +
                       "' with its variables put in, not a valid value; the inherited value, or "
                       "the default, is used");
      return;
    }
    const std::string_view unread = unread_colour_form(value);
    report_.warn(node, said +
                           (unread.empty() ? " is not a valid value" : ": " + std::string(unread)) +
                           "; the next one given, or the default, is used");
  }
}

Style Cascade::computed(const xmlNode* node, const Style& parent, bool* display_none) {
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

}  // namespace vexsvg
