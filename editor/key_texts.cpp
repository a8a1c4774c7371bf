// Prints the editor's command table as the docs give it: `key_texts markdown` the Markdown table
// of README.md, `key_texts html` the rows of the web page's table, `key_texts keys` the keys of
// this build, one a line. scripts/key-texts.sh writes the first two into the docs.
#include <cstdio>
#include <string_view>

#include "editor/keys.h"
#include "platform/command_table.h"

int main(int argc, char** argv) {
  const std::string_view form = argc == 2 ? argv[1] : "";
  const platform::CommandTable& table = vexdraw::command_table();
  if (form == "markdown") {
    std::fputs(platform::markdown_command_table(table.rows).c_str(), stdout);
  } else if (form == "html") {
    std::fputs(platform::html_command_table(table.rows).c_str(), stdout);
  } else if (form == "keys") {
    for (const std::string_view key : platform::command_keys(table))
      std::printf("%.*s\n", static_cast<int>(key.size()), key.data());
  } else {
    std::fputs("usage: key_texts markdown|html|keys\n", stderr);
    return 2;
  }
  return 0;
}
