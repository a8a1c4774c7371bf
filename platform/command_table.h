// A window program's command table: one row per key, chord or mouse action, holding what runs it
// (its code), what it runs, its line of the '?' list and the heading it is listed under. One table
// serves both configurations of a program, a row of one configuration only naming it. The key
// dispatch, the '?' list and the key tables of the docs are all read from the table, so that a
// command is written once.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_overlay.h"

namespace platform {

constexpr int no_key = -1;

struct Command {
  std::string_view group;  // the heading it is listed under ("Mouse", "Keys", "Desktop")
  // The key, chord or gesture as the docs name it ("F2", "Ctrl+Z", "left drag"); empty for a
  // line that goes on with the one above.
  std::string_view name;
  // Its line of the '?' list, key column included; empty when an earlier row's line names this
  // key with its own ("F1 / F2").
  std::string_view line;
  int code = no_key;  // the character or control code, or the scan code of an extended key
  bool extended = false;
  void (*action)() = nullptr;
  // The one configuration that has the command (its program's name); empty: both have it.
  std::string_view only = {};
};

struct CommandTable {
  std::string_view program;       // the program of this build ("vexdraw16")
  std::span<const Command> rows;  // the rows of both configurations

  bool has(const Command& command) const { return command.only.empty() || command.only == program; }
};

// Runs the action of the row of this build for `code` (a scan code when `extended`) and returns
// true; false when no row has it.
bool run_command(const CommandTable& table, int code, bool extended);

// One waiting key as the table knows it: a character or control code, or (after the 0 code of an
// extended key) the scan code.
struct KeyPress {
  int code;
  bool extended;
};
KeyPress read_key_press();

// The '?' list of the rows of this build: the `title` heading, an empty line, then each group
// under its heading (in the order the groups first come), an empty line between groups.
std::vector<OverlayLine> command_list(std::string_view title, const CommandTable& table);

// The keys of this build that run something, as the docs name them, in the table's order.
std::vector<std::string_view> command_keys(const CommandTable& table);

// The pages the '?' list is shown in: the whole list when it fits one box, else the title and
// its empty line over as many of the other lines as fit, on each page; `numbered`: each page
// ends in a line naming it as well.
struct ListPages {
  std::vector<std::vector<OverlayLine>> pages;
  bool numbered = false;
};
ListPages command_list_pages(std::span<const OverlayLine> lines);

// Shows the list over the screen until a key that does nothing else; a list longer than one box
// pages with Page Down and Page Up.
void show_command_list(std::span<const OverlayLine> lines);

// The key tables of the docs, of both configurations: every line of the list under its group, a
// line of one configuration only marked with its name, a line that goes on joined to the one
// before. As a Markdown table (README.md) and as the rows of an HTML table (the web page).
std::string markdown_command_table(std::span<const Command> rows);
std::string html_command_table(std::span<const Command> rows);

}  // namespace platform
