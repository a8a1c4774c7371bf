// The small CSS reader: comments removed, rules split at braces, selectors read one by one.
#include "svg/style_sheet.h"

#include <algorithm>
#include <cctype>

#include "svg/number_scanner.h"

namespace vexsvg {

namespace {

// Each comment becomes one space, so that the words on either side of it do not join into one.
std::string without_comments(std::string_view css) {
  std::string out;
  for (std::size_t i = 0; i < css.size(); ++i) {
    if (css.substr(i, 2) == "/*") {
      const std::size_t end = css.find("*/", i + 2);
      // A comment that is never closed swallows the rest of the text.
      if (end == std::string_view::npos) break;
      i = end + 1;
      out += ' ';
    } else {
      out += css[i];
    }
  }
  return out;
}

// Bytes from 0x80 up count as name characters, which keeps UTF-8 names whole. The cast is needed
// because `isalnum` is undefined for negative values.
bool name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// One compound selector: [type|*][.class|#id|:root]...; false for anything else.
bool read_selector(std::string_view text, Selector& selector) {
  text = trimmed(text);
  if (text.empty()) return false;
  std::size_t i = 0;
  const auto name = [&] {
    const std::size_t from = i;
    while (i < text.size() && name_char(text[i])) ++i;
    return std::string(text.substr(from, i - from));
  };
  if (text[0] == '*') {
    ++i;
  } else if (name_char(text[0])) {
    selector.type = name();
  }
  while (i < text.size()) {
    const char mark = text[i++];
    const std::string part = name();
    if (part.empty()) return false;
    if (mark == '.')
      selector.classes.push_back(part);
    else if (mark == '#' && selector.id.empty())
      selector.id = part;
    else if (mark == ':' && equal_ignoring_case(part, "root"))
      selector.root = true;
    else
      return false;
  }
  return true;
}

// Compares whole words, so "outline" is not found in the list "outlines".
bool has_word(std::string_view list, std::string_view word) {
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && is_svg_space(list[i])) ++i;
    const std::size_t from = i;
    while (i < list.size() && !is_svg_space(list[i])) ++i;
    if (list.substr(from, i - from) == word) return true;
  }
  return false;
}

bool matches(const Selector& s, std::string_view type, std::string_view id,
             std::string_view classes, bool root) {
  if (s.root && !root) return false;
  if (!s.type.empty() && s.type != type) return false;
  if (!s.id.empty() && s.id != id) return false;
  return std::all_of(s.classes.begin(), s.classes.end(),
                     [&](const std::string& c) { return has_word(classes, c); });
}

}  // namespace

std::vector<Declaration> read_declarations(std::string_view block) {
  std::vector<Declaration> out;
  const std::string text = without_comments(block);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    const std::string_view piece = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    const std::size_t colon = piece.find(':');
    if (colon == std::string_view::npos) continue;
    std::string name(trimmed(piece.substr(0, colon)));
    std::string_view value = trimmed(piece.substr(colon + 1));
    if (const std::size_t bang = value.find('!'); bang != std::string_view::npos)
      value = trimmed(value.substr(0, bang));
    if (name.empty()) continue;
    if (!name.starts_with("--"))
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out.push_back({std::move(name), std::string(value)});
  }
  return out;
}

int Selector::specificity() const {
  return (id.empty() ? 0 : 10000) + 100 * (static_cast<int>(classes.size()) + (root ? 1 : 0)) +
         (type.empty() || type == "*" ? 0 : 1);
}

void StyleSheet::add(std::string_view css_text, std::vector<std::string>& problems) {
  const std::string css = without_comments(css_text);
  std::size_t i = 0;
  while (i < css.size()) {
    const std::size_t open = css.find('{', i);
    if (open == std::string::npos) break;
    const std::string_view head = trimmed(std::string_view(css).substr(i, open - i));
    // The block ends at its matching brace (an at-rule's block holds rules of its own).
    std::size_t close = open + 1;
    // Without a matching brace `close` stops at the end of the text, so the block takes all that
    // is left and the outer loop then ends.
    for (int depth = 1; close < css.size(); ++close) {
      if (css[close] == '{') ++depth;
      if (css[close] == '}' && --depth == 0) break;
    }
    const std::string_view body =
        std::string_view(css).substr(open + 1, std::min(close, css.size()) - open - 1);
    i = close + 1;
    if (head.starts_with("@")) {
      problems.push_back("the at-rule '" + std::string(head.substr(0, 40)) +
                         "' is not read; its rules are skipped");
      continue;
    }
    const std::vector<Declaration> declarations = read_declarations(body);
    std::string_view list = head;
    while (true) {
      const std::size_t comma = list.find(',');
      Selector selector;
      // Selectors in a list stand or fall alone: "path, g:hover" keeps the rule for path and
      // reports the other. Each one kept gets its own copy of the declarations.
      if (read_selector(list.substr(0, comma), selector)) {
        // The index is taken before the rule is appended, and so is the position it will have.
        // Indices grow in source order, which matching() relies on to settle ties.
        const std::size_t index = rules_.size();
        if (!selector.id.empty())
          by_id_[selector.id].push_back(index);
        else if (!selector.classes.empty())
          by_class_[selector.classes.front()].push_back(index);
        else if (!selector.type.empty() && selector.type != "*")
          by_type_[selector.type].push_back(index);
        else
          any_.push_back(index);
        rules_.push_back({std::move(selector), declarations});
      } else
        problems.push_back("the selector '" + std::string(trimmed(list.substr(0, comma))) +
                           "' is not a type, class or id; its rule is skipped");
      if (comma == std::string_view::npos) break;
      list.remove_prefix(comma + 1);
    }
  }
}

std::vector<const Declaration*> StyleSheet::matching(std::string_view type, std::string_view id,
                                                     std::string_view classes, bool root) const {
  std::vector<std::size_t> candidates = any_;
  const auto file = [&](const auto& index, std::string_view key) {
    if (const auto found = index.find(key); found != index.end())
      candidates.insert(candidates.end(), found->second.begin(), found->second.end());
  };
  if (!id.empty()) file(by_id_, id);
  file(by_type_, type);
  for (std::size_t i = 0; i < classes.size();) {
    while (i < classes.size() && is_svg_space(classes[i])) ++i;
    const std::size_t from = i;
    while (i < classes.size() && !is_svg_space(classes[i])) ++i;
    if (i > from) file(by_class_, classes.substr(from, i - from));
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  std::vector<std::pair<int, const Rule*>> found;
  for (const std::size_t c : candidates)
    if (matches(rules_[c].selector, type, id, classes, root))
      found.emplace_back(rules_[c].selector.specificity(), &rules_[c]);
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<const Declaration*> out;
  for (const auto& [specificity, rule] : found)
    for (const Declaration& d : rule->declarations) out.push_back(&d);
  return out;
}

namespace {

std::optional<std::string> substitute(std::string_view value, const VariableLookup& lookup,
                                      int depth) {
  if (depth > most_variable_nesting) return std::nullopt;
  std::string out;
  while (true) {
    std::size_t at = std::string_view::npos;
    for (std::size_t i = 0; i + 4 <= value.size() && at == std::string_view::npos; ++i)
      if (equal_ignoring_case(value.substr(i, 4), "var(") && (i == 0 || !name_char(value[i - 1])))
        at = i;
    if (at == std::string_view::npos) return out += value;
    out += value.substr(0, at);
    // The reference ends at the parenthesis that closes var(.
    std::size_t close = at + 4;
    for (int depth = 1; close < value.size(); ++close) {
      if (value[close] == '(') ++depth;
      if (value[close] == ')' && --depth == 0) break;
    }
    if (close >= value.size()) return std::nullopt;
    const std::string_view inside = value.substr(at + 4, close - at - 4);
    const std::size_t comma = inside.find(',');
    const std::string_view name = trimmed(inside.substr(0, comma));
    if (!name.starts_with("--") || name.size() < 3 ||
        !std::all_of(name.begin(), name.end(), name_char))
      return std::nullopt;
    std::optional<std::string> replacement = lookup(name);
    if (!replacement && comma != std::string_view::npos)
      replacement = substitute(trimmed(inside.substr(comma + 1)), lookup, depth + 1);
    if (!replacement) return std::nullopt;
    out += *replacement;
    value.remove_prefix(close + 1);
  }
}

}  // namespace

std::optional<std::string> substitute_variables(std::string_view value,
                                                const VariableLookup& lookup) {
  return substitute(value, lookup, 0);
}

}  // namespace vexsvg
