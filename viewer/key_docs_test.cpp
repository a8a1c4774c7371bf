// The viewer's docs follow its command table: README's and the web page's key tables, and the
// KEYS section of this build's manual page.
#include <gtest/gtest.h>

#include "tests/support/key_docs.h"
#include "viewer/viewer_keys.h"

namespace vexview {
namespace {

TEST(KeyDocs, FollowTheCommandTable) {
  support::expect_docs_follow(command_table(), "vexview", VEX_SOURCE_DIR, VEX_MANUAL_PAGES);
}

}  // namespace
}  // namespace vexview
