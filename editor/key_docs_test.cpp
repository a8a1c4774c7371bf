// The editor's docs follow its command table: README's and the web page's key tables, and the
// KEYS section of this build's manual page.
#include <gtest/gtest.h>

#include "editor/keys.h"
#include "tests/support/key_docs.h"

namespace vexdraw {
namespace {

TEST(KeyDocs, FollowTheCommandTable) {
  support::expect_docs_follow(command_table(), "vexdraw", VEX_SOURCE_DIR, VEX_MANUAL_PAGES);
}

}  // namespace
}  // namespace vexdraw
