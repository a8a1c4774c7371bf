// CSS as SVG files use it: declaration blocks (the style attribute and the rules of a <style>
// element) and rules with simple selectors: a type, a class or an id, or those combined
// ("path.outline#wing"), in comma-separated lists.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vexsvg {

struct Declaration {
  std::string name;  // in lower case
  std::string value;
};

// "name: value; name: value", without comments; "!important" is dropped from values.
std::vector<Declaration> read_declarations(std::string_view block);

struct Selector {
  std::string type;  // empty or "*": any element
  std::string id;
  std::vector<std::string> classes;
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
                                           std::string_view classes) const;

  bool empty() const { return rules_.empty(); }

 private:
  // Each rule is filed under one thing an element must have for it to match: its id, else its
  // first class, else its type; the rest match any element.
  std::vector<Rule> rules_;
  std::map<std::string, std::vector<std::size_t>, std::less<>> by_id_, by_class_, by_type_;
  std::vector<std::size_t> any_;
};

}  // namespace vexsvg
