// The key_texts printers' main (see key_texts.h).
#include "platform/key_texts.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/manual_keys.h"

namespace platform {

namespace {

int write_manual_page(const char* in, const char* out, const CommandTable& table) {
  std::ifstream source(in, std::ios::binary);
  if (!source) {
    std::fprintf(stderr, "key_texts: cannot read %s\n", in);
    return 1;
  }
  std::ostringstream page;
  page << source.rdbuf();
  std::ofstream written(out, std::ios::binary | std::ios::trunc);
  written << with_every_key(page.str(), table);
  written.close();
  if (!written) {
    std::fprintf(stderr, "key_texts: cannot write %s\n", out);
    return 1;
  }
  return 0;
}

}  // namespace

int key_texts_main(int argc, char** argv, const CommandTable& table) {
  const std::string_view form = argc >= 2 ? argv[1] : "";
  if (form == "markdown" && argc == 2) {
    std::fputs(markdown_command_table(table.rows).c_str(), stdout);
  } else if (form == "html" && argc == 2) {
    std::fputs(html_command_table(table.rows).c_str(), stdout);
  } else if (form == "keys" && argc == 2) {
    for (const std::string_view key : command_keys(table))
      std::printf("%.*s\n", static_cast<int>(key.size()), key.data());
  } else if (form == "manual" && argc == 4) {
    return write_manual_page(argv[2], argv[3], table);
  } else {
    std::fputs("usage: key_texts markdown|html|keys, or key_texts manual IN OUT\n", stderr);
    return 2;
  }
  return 0;
}

}  // namespace platform
