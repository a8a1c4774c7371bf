// A manual page's KEYS section against a command table (see manual_keys.h).
#include "platform/manual_keys.h"

#include <algorithm>
#include <sstream>

namespace platform {

namespace {

constexpr std::size_t key_column = 15;  // of a '?' line

// The arguments of a macro line: quoted ones whole, others up to a space.
std::vector<std::string> macro_arguments(std::string_view line) {
  std::vector<std::string> arguments;
  std::size_t at = line.find(' ');
  while (at < line.size()) {
    if (line[at] == ' ') {
      ++at;
    } else if (line[at] == '"') {
      const std::size_t close = std::min(line.find('"', at + 1), line.size());
      arguments.emplace_back(line.substr(at + 1, close - at - 1));
      at = close + 1;
    } else {
      const std::size_t space = std::min(line.find(' ', at), line.size());
      arguments.emplace_back(line.substr(at, space - at));
      at = space;
    }
  }
  return arguments;
}

// What a heading names: the whole text of ".B", the bold (odd-numbered) arguments of ".BR".
std::vector<std::string> heading_keys(std::string_view line) {
  if (line.rfind(".B ", 0) == 0) {
    std::string_view text = line.substr(3);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
      text = text.substr(1, text.size() - 2);
    return {std::string(text)};
  }
  std::vector<std::string> keys;
  const std::vector<std::string> arguments = macro_arguments(line);
  for (std::size_t k = 0; k < arguments.size(); k += 2) keys.push_back(arguments[k]);
  return keys;
}

// A key as it reads: without the zero-width "\\&" that keeps a leading dot from roff.
std::string unescaped(std::string key) {
  if (key.rfind("\\&", 0) == 0) key.erase(0, 2);
  return key;
}

// Text as roff prints it: a backslash and a minus sign escaped, a leading dot or quote kept from
// starting a request.
std::string roff_text(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// The entry of a key that the page does not describe: what the '?' line of its row (or of the
// row whose line names it with its own) says, with a capital and a full stop.
std::string entry_for(std::string_view key, std::string_view line) {
  std::string says(line.substr(std::min(key_column, line.size())));
  while (!says.empty() && says.front() == ' ') says.erase(0, 1);
  if (!says.empty() && says.front() >= 'a' && says.front() <= 'z')
    says.front() = static_cast<char>(says.front() - 'a' + 'A');
  if (!says.empty() && says.back() != '.') says += '.';
  return ".TP\n.B " + roff_text(key) + "\n" + roff_text(says) + "\n";
}

}  // namespace

std::vector<std::string> manual_page_keys(const std::string& page) {
  std::istringstream lines(page);
  std::string line, previous;
  std::vector<std::string> keys;
  bool in_keys = false;
  while (std::getline(lines, line)) {
    if (line.rfind(".SH", 0) == 0) in_keys = line == ".SH KEYS";
    if (in_keys && previous == ".TP" && (line.rfind(".B ", 0) == 0 || line.rfind(".BR ", 0) == 0)) {
      for (std::string& key : heading_keys(line)) keys.push_back(unescaped(std::move(key)));
    }
    previous = line;
  }
  return keys;
}

std::string with_every_key(const std::string& page, const CommandTable& table) {
  const std::vector<std::string> named = manual_page_keys(page);
  std::string added;
  std::string_view line;  // the '?' line that names the row, its own or the last one before
  for (const Command& command : table.rows) {
    if (!command.line.empty()) line = command.line;
    if (!table.has(command) || command.action == nullptr) continue;
    if (std::find(named.begin(), named.end(), command.name) != named.end()) continue;
    added += entry_for(command.name, line);
  }
  const std::size_t keys = page.rfind(".SH KEYS\n", 0) == 0 ? 0 : page.find("\n.SH KEYS\n");
  if (keys == std::string::npos || added.empty()) return page;
  std::size_t end = page.find("\n.SH ", keys + 1);
  end = end == std::string::npos ? page.size() : end + 1;
  return page.substr(0, end) + added + page.substr(end);
}

}  // namespace platform
