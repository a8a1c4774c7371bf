// CSS as SVG files use it: declaration blocks (the style attribute and the rules of a <style>
// element), rules with simple selectors: a type, a class, an id or :root, or those combined
// ("path.outline#wing"), in comma-separated lists, and custom properties with var().
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexsvg {

struct Declaration {
  std::string name;  // in lower case, but for a custom property's ("--main")
  std::string value;
};

// "name: value; name: value", without comments; "!important" is dropped from values.
std::vector<Declaration> read_declarations(std::string_view block);

struct Selector {
  std::string type;  // empty or "*": any element
  std::string id;
  std::vector<std::string> classes;
  bool root = false;  // :root, the document's root element
  int specificity() const;
};

struct Rule {
  Selector selector;
  std::vector<Declaration> declarations;
};

class StyleSheet {
 public:
  // Adds the rules of a style element's text; each rule that cannot be used is described in
  // `problems` (a selector with combinators or pseudo-classes, an at-rule).
  void add(std::string_view css, std::vector<std::string>& problems);

  // The declarations of every rule that matches the element, from the weakest to the strongest
  // (specificity, then order), so that a later one overrides an earlier.
  std::vector<const Declaration*> matching(std::string_view type, std::string_view id,
                                           std::string_view classes, bool root) const;

  bool empty() const { return rules_.empty(); }

 private:
  // Each rule is filed under one thing an element must have for it to match: its id, else its
  // first class, else its type; the rest match any element.
  std::vector<Rule> rules_;
  std::map<std::string, std::vector<std::size_t>, std::less<>> by_id_, by_class_, by_type_;
  std::vector<std::size_t> any_;
};

// The value of a custom property by its name, nothing when it has none.
using VariableLookup = std::function<std::optional<std::string>(std::string_view name)>;

// How deep var() references may lead: fallbacks within fallbacks, properties that refer to
// properties.
constexpr int most_variable_nesting = 64;

// `value` with each var(--name) or var(--name, fallback) replaced by the property's value or the
// fallback; nothing when one names a property without a value and has no fallback, is not
// written as var() is, or has fallbacks nested more than most_variable_nesting deep.
std::optional<std::string> substitute_variables(std::string_view value,
                                                const VariableLookup& lookup);

}  // namespace vexsvg
