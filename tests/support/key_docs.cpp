// The docs' key texts against a command table (see key_docs.h).
#include "tests/support/key_docs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/ctrl_chords.h"
#include "platform/manual_keys.h"
#include "tests/support/files.h"

namespace support {

namespace {

bool names_a_gesture(const std::string& heading) {
  return heading.find("button") != std::string::npos || heading.find("wheel") != std::string::npos;
}

}  // namespace

std::optional<std::string> marked_lines(const std::string& text, std::string_view begin,
                                        std::string_view end) {
  std::istringstream lines(text);
  std::string line, between;
  bool inside = false, began = false;
  while (std::getline(lines, line)) {
    if (inside && line == end) return between;
    if (inside) between += line + "\n";
    if (!began && line == begin) inside = began = true;
  }
  return std::nullopt;
}

void expect_docs_follow(const platform::CommandTable& table, std::string_view docs_program,
                        const std::string& source, const std::string& manual_pages) {
  const std::string program(docs_program);
  const std::string begin = "<!-- " + program + " keys: scripts/key-texts.sh writes them -->";
  const std::string end = "<!-- end of " + program + " keys -->";
  struct Doc {
    const char* path;
    std::string expected;
  };
  const Doc docs[] = {{"README.md", platform::markdown_command_table(table.rows)},
                      {"web/index.html", platform::html_command_table(table.rows)}};
  for (const Doc& doc : docs) {
    const std::optional<std::string> lines =
        marked_lines(read_file(source + "/" + doc.path), begin, end);
    ASSERT_TRUE(lines.has_value()) << doc.path << " has no lines " << begin << " .. " << end;
    EXPECT_EQ(*lines, doc.expected) << doc.path << ": run scripts/key-texts.sh BUILD";
  }

  const std::string page_path = manual_pages + "/" + std::string(table.program) + ".1";
  const std::vector<std::string> headings = platform::manual_page_keys(read_file(page_path));
  ASSERT_FALSE(headings.empty()) << page_path;
  const std::vector<std::string_view> keys = platform::command_keys(table);
  for (const std::string_view key : keys) {
    EXPECT_NE(std::find(headings.begin(), headings.end(), key), headings.end())
        << page_path << " has no entry for " << key;
  }
  for (const std::string& heading : headings) {
    const bool a_key = std::find(keys.begin(), keys.end(), heading) != keys.end();
    const bool a_chord =
        std::any_of(std::begin(platform::ctrl_chords), std::end(platform::ctrl_chords),
                    [&](const platform::CtrlChord& chord) { return chord.name == heading; });
    EXPECT_TRUE(a_key || a_chord || names_a_gesture(heading))
        << page_path << " has an entry for " << heading << ", which " << table.program
        << " does not run";
  }
}

}  // namespace support
