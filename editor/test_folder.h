// The editor tests' names for the shared temporary-folder helpers.
#pragma once
#include "temp_folder.h"

namespace vexdraw::testing {

using TestFolder = support::TempFolder;
using support::folder_entries;
using support::read_file;
using support::write_file;

}  // namespace vexdraw::testing
