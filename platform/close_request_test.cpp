// A close ends the run at once unless the program's check finds unsaved work; then it is kept
// for the program, once, also when it arrives while the program waits for a key.
#include "platform/close_request.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "platform/program.h"

namespace platform {
namespace {

using headless::Script;

bool unsaved = false;
bool name_check = true;
bool check() { return unsaved; }
std::vector<int> seen;

// Takes keys until Escape; a kept close is recorded as -1 after each key.
void program() {
  set_unsaved_work_check(check);
  for (;;) {
    const int code = getch();
    seen.push_back(code);
    if (take_close_request()) seen.push_back(-1);
    if (code == 27) exit_program(3);
  }
}

TEST(CloseRequest, WithoutACheckOrUnsavedWorkACloseEndsTheRunWithStatusOne) {
  for (const bool named : {false, true}) {
    seen.clear();
    unsaved = false;
    name_check = named;
    const auto out = headless::run(Script{}.key('a').close().key('b'), [] {
      if (name_check) set_unsaved_work_check(check);  // the check says no unsaved work
      for (;;) seen.push_back(getch());
    });
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(seen, std::vector<int>{'a'}) << "check named: " << named;
  }
}

TEST(CloseRequest, WithUnsavedWorkACloseDuringAWaitIsKeptOnceAndTheWaitGoesOn) {
  seen.clear();
  unsaved = true;
  const auto out =
      headless::run(Script{}.key('a').close().close().key('b').key('c').key(27), program);
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 3);
  // The two closes came while getch waited for 'b': one kept close, taken after it.
  EXPECT_EQ(seen, (std::vector<int>{'a', 'b', -1, 'c', 27}));
}

TEST(CloseRequest, EveryRunStartsWithNoCheckAndNoKeptClose) {
  unsaved = true;
  headless::run(Script{}.close(), [] {
    set_unsaved_work_check(check);
    for (;;) getch();
  });
  seen.clear();
  const auto out = headless::run(Script{}.close(), [] {
    seen.push_back(take_close_request() ? 1 : 0);
    seen.push_back(has_unsaved_work() ? 1 : 0);
    for (;;) getch();
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 0}));
  EXPECT_TRUE(out.exited);  // no check named in this run: the close ends it
  EXPECT_EQ(out.status, 1);
}

}  // namespace
}  // namespace platform
