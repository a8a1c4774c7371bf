// The style cascade of the SVG reader: what each element declares (its attributes, its style
// attribute and the style sheet's rules that match it), the values given for a property, the
// strongest first, with the custom properties put in, and each element's computed style from its
// parent's: colour, paint (a gradient or pattern by the colour it shows first), opacities,
// stroke width, visibility, display and font size.
#pragma once
#include <libxml/tree.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "svg/attribute_values.h"
#include "svg/colour_names.h"
#include "svg/style_sheet.h"
#include "svg/svg_nodes.h"

namespace vexsvg {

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

// The colour an element is drawn in: its stroke's where the stroke shows, else its fill's where
// it has an inside to fill and the fill shows; nothing when neither shows.
std::optional<Rgb> drawn_colour(const Style& s, bool fillable);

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

// The cascade over one document. Its warnings go to `report`; `using_now` is the chain of use
// elements being drawn, inside which each instance's declarations are kept apart.
class Cascade {
 public:
  Cascade(Report& report, const std::vector<const xmlNode*>& using_now)
      : report_(report), using_(using_now) {}

  // The ids (the first element of each wins) and the style sheets of the document whose root
  // this is.
  void collect(xmlNode* root);

  // The element of an id; null when none has it.
  const xmlNode* element(const std::string& id) const;
  // The element that the href of a gradient or pattern names, whose stops or content it takes
  // when it has none of its own (or that a use draws).
  const xmlNode* inherited_from(const xmlNode* server);

  // An attribute without a namespace, from what the element declares.
  std::optional<std::string> own_attribute(const xmlNode* node, std::string_view name);
  // The values given for a property, the strongest first, each with where it came from and with
  // the custom properties of the element's `style` put in.
  std::vector<Given> property_values(const xmlNode* node, const char* property, const Style& style);

  // The element's style from its parent's: each property from the strongest value that is
  // valid; a value that is not valid is reported and the next one tried. `display_none`, when
  // given, says whether the element's display is none.
  Style computed(const xmlNode* node, const Style& parent, bool* display_none);
  // font-size, from the parent's (em and percentages refer to it; `parent` is what the parent's
  // lengths refer to); 16 pixels at the root.
  double font_size(const xmlNode* node, const Relative& parent, const Style& style);

 private:
  void gather(xmlNode* node);
  const Declared& declared(const xmlNode* node);
  void declare(const xmlNode* node, Declared& d) const;
  static std::optional<std::string> own_attribute(const Declared& d, std::string_view name);
  void count_substituted(const xmlNode* node, const std::string& value);
  std::shared_ptr<const Variables> variables_of(const xmlNode* node,
                                                const std::shared_ptr<const Variables>& inherited);
  Style style_in_place(const xmlNode* node);
  Colour stop_colour(const xmlNode* stop, const Style& gradient);
  std::optional<Rgb> gradient_colour(const xmlNode* gradient);
  const xmlNode* pattern_content(const xmlNode* pattern);
  std::optional<Rgb> first_drawn_colour(const xmlNode* parent, const Style& style, int depth);
  std::optional<Rgb> server_colour(const xmlNode* server, std::string_view paint,
                                   const xmlNode* node);
  bool in_bounding_box_units(const xmlNode* server);
  std::optional<Paint> read_paint(std::string_view text, const xmlNode* node);
  void each_value(const xmlNode* node, const char* property, const Style& style,
                  const std::function<bool(std::string_view)>& take);

  Report& report_;
  const std::vector<const xmlNode*>& using_;
  const xmlNode* root_ = nullptr;
  std::map<const xmlNode*, std::optional<Rgb>> servers_;  // the colours of paint servers
  const xmlNode* declared_for_ = nullptr;
  const Declared* declared_ = nullptr;
  Declared current_;
  std::unordered_map<const xmlNode*, Declared> instances_;
  std::map<std::string, const xmlNode*> ids_;
  StyleSheet sheet_;
  long substituted_chars_ = 0;
};

}  // namespace vexsvg
