// The command table's dispatch and '?' list (see command_table.h).
#include "platform/command_table.h"

#include <algorithm>

namespace platform {

namespace {

// The title and the empty line under it head every page of a paged list.
constexpr std::size_t title_lines = 2;

// A list no longer than one box is shown whole, as one page with no page line.
bool fits_one_box(std::span<const OverlayLine> lines) {
  return lines.size() <= static_cast<std::size_t>(overlay_line_room()) ||
         lines.size() <= title_lines;
}

}  // namespace

bool run_command(std::span<const Command> table, int code, bool extended) {
  for (const Command& command : table) {
    if (command.in_build && command.action != nullptr && command.code == code &&
        command.extended == extended) {
      command.action();
      return true;
    }
  }
  return false;
}

std::vector<OverlayLine> command_list(std::string_view title, std::span<const Command> table) {
  std::vector<OverlayLine> lines = {{title, true}};
  std::vector<std::string_view> groups;
  for (const Command& command : table) {
    if (std::find(groups.begin(), groups.end(), command.group) == groups.end())
      groups.push_back(command.group);
  }
  for (const std::string_view group : groups) {
    lines.push_back({""});
    lines.push_back({group, true});
    for (const Command& command : table) {
      if (command.group == group && command.in_build && !command.line.empty())
        lines.push_back({command.line});
    }
  }
  return lines;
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

}  // namespace platform
