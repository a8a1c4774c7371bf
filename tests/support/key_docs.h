// Checks that the docs follow a window program's command table: the key tables of README.md and
// web/index.html are what the table prints (scripts/key-texts.sh writes them), and the KEYS
// section of the build's manual page names every key the build runs and no key it lacks.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_table.h"

namespace support {

// The lines strictly between the line `begin` and the line `end` of `text`, each ended by '\n';
// none when either line is missing.
std::optional<std::string> marked_lines(const std::string& text, std::string_view begin,
                                        std::string_view end);

// The checks of the docs of `table`'s build, as gtest failures: `docs_program` names the tables
// of README.md and web/index.html ("vexdraw" for both editors), `source` is the clone's root and
// `manual_pages` the folder of the window programs' pages as the build writes them.
void expect_docs_follow(const platform::CommandTable& table, std::string_view docs_program,
                        const std::string& source, const std::string& manual_pages);

}  // namespace support
