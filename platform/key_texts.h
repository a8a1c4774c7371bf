// The main of a window program's key_texts printer: its command table as the docs give it.
//   PROGRAM_key_texts markdown        the Markdown key table of README.md
//   PROGRAM_key_texts html            the rows of the web page's key table
//   PROGRAM_key_texts keys            the keys of this build, one a line
//   PROGRAM_key_texts manual IN OUT   the manual page IN, with an entry for each key of this
//                                     build that it does not describe, written to OUT
// scripts/key-texts.sh writes the first two into the docs; the build writes the manual pages.
#pragma once

#include "platform/command_table.h"

namespace platform {

int key_texts_main(int argc, char** argv, const CommandTable& table);

}  // namespace platform
