// The keys of a window program's manual page: which keys the headings of its KEYS section name,
// and the page with an entry added for each key of the command table that none names, so that
// the page of a build names every key the build runs.
#pragma once
#include <string>
#include <vector>

#include "platform/command_table.h"

namespace platform {

// The keys and gestures the headings of a manual page's KEYS section name: ".B F1" names F1,
// ".B Ctrl + left button" names "Ctrl + left button", '.BR F3 ", " F4' names F3 and F4.
std::vector<std::string> manual_page_keys(const std::string& page);

// `page` with an entry at the end of its KEYS section for every key of `table`'s build that no
// heading there names: the key in bold over what its '?' line says, as a sentence. A page with
// no KEYS section is given back as it is.
std::string with_every_key(const std::string& page, const CommandTable& table);

}  // namespace platform
