// The command table's dispatch, '?' list and doc tables (see command_table.h).
#include "platform/command_table.h"

#include <algorithm>

#include "platform/keyboard.h"

namespace platform {

namespace {

// The title and the empty line under it head every page of a paged list.
constexpr std::size_t title_lines = 2;

// The key column of a '?' line: 15 characters.
constexpr std::size_t key_column = 15;

// A list no longer than one box is shown whole, as one page with no page line.
bool fits_one_box(std::span<const OverlayLine> lines) {
  return lines.size() <= static_cast<std::size_t>(overlay_line_room()) ||
         lines.size() <= title_lines;
}

std::vector<std::string_view> groups_of(std::span<const Command> rows) {
  std::vector<std::string_view> groups;
  for (const Command& command : rows) {
    if (std::find(groups.begin(), groups.end(), command.group) == groups.end())
      groups.push_back(command.group);
  }
  return groups;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// One line of a doc table: the key column and what the line says, as the '?' list words them,
// with the configuration that alone has it.
struct DocRow {
  std::string group, keys, says;
};

std::vector<DocRow> doc_rows(std::span<const Command> rows) {
  std::vector<DocRow> doc;
  for (const std::string_view group : groups_of(rows)) {
    for (const Command& command : rows) {
      if (command.group != group || command.line.empty()) continue;
      const std::string_view line = command.line;
      const std::string_view keys = trimmed(line.substr(0, std::min(key_column, line.size())));
      std::string says(trimmed(line.substr(std::min(key_column, line.size()))));
      if (!command.only.empty()) says += " (" + std::string(command.only) + " only)";
      if (command.name.empty() && !doc.empty() && doc.back().group == group) {
        doc.back().says += " " + says;
      } else {
        doc.push_back({std::string(group), std::string(keys), says});
      }
    }
  }
  return doc;
}

std::string html_escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else if (c == '&')
      escaped += "&amp;";
    else
      escaped += c;
  }
  return escaped;
}

// A '|' inside a Markdown table cell ends the cell unless escaped.
std::string markdown_escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '|') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

bool run_command(const CommandTable& table, int code, bool extended) {
  for (const Command& command : table.rows) {
    if (table.has(command) && command.action != nullptr && command.code == code &&
        command.extended == extended) {
      command.action();
      return true;
    }
  }
  return false;
}

KeyPress read_key_press() {
  const int code = getch();
  if (code == 0) return {getch(), true};
  return {code, false};
}

std::vector<OverlayLine> command_list(std::string_view title, const CommandTable& table) {
  std::vector<OverlayLine> lines = {{title, true}};
  for (const std::string_view group : groups_of(table.rows)) {
    lines.push_back({""});
    lines.push_back({group, true});
    for (const Command& command : table.rows) {
      if (command.group == group && table.has(command) && !command.line.empty())
        lines.push_back({command.line});
    }
  }
  return lines;
}

std::vector<std::string_view> command_keys(const CommandTable& table) {
  std::vector<std::string_view> keys;
  for (const Command& command : table.rows) {
    if (table.has(command) && command.action != nullptr) keys.push_back(command.name);
  }
  return keys;
}

ListPages command_list_pages(std::span<const OverlayLine> lines) {
  if (fits_one_box(lines)) return {{std::vector<OverlayLine>(lines.begin(), lines.end())}, false};
  const std::span<const OverlayLine> title = lines.first(title_lines);
  const std::span<const OverlayLine> rows = lines.subspan(title_lines);
  const PageLayout layout = page_layout(title.size(), rows.size());
  ListPages list{{}, layout.numbered};
  for (std::size_t first = 0; first < rows.size(); first += layout.rows_per_page) {
    std::vector<OverlayLine> page(title.begin(), title.end());
    const auto from = rows.begin() + static_cast<std::ptrdiff_t>(first);
    page.insert(
        page.end(), from,
        from + static_cast<std::ptrdiff_t>(std::min(layout.rows_per_page, rows.size() - first)));
    list.pages.push_back(std::move(page));
  }
  return list;
}

void show_command_list(std::span<const OverlayLine> lines) {
  if (fits_one_box(lines)) {
    show_overlay(lines);
  } else {
    show_paged_overlay(lines.first(title_lines), lines.subspan(title_lines));
  }
}

std::string markdown_command_table(std::span<const Command> rows) {
  std::string text = "| | key | what it does |\n|---|---|---|\n";
  std::string group;
  for (const DocRow& row : doc_rows(rows)) {
    text += "| " + (row.group == group ? std::string() : row.group) + " | " +
            markdown_escaped(row.keys) + " | " + markdown_escaped(row.says) + " |\n";
    group = row.group;
  }
  return text;
}

std::string html_command_table(std::span<const Command> rows) {
  std::string text;
  std::string group;
  for (const DocRow& row : doc_rows(rows)) {
    text += "<tr><td>" + html_escaped(row.group == group ? std::string() : row.group) +
            "</td><td>" + html_escaped(row.keys) + "</td><td>" + html_escaped(row.says) +
            "</td></tr>\n";
    group = row.group;
  }
  return text;
}

}  // namespace platform
