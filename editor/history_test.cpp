// The undo history on the editor's globals: what makes a step, the shape each way returns to,
// redo forgotten by a new change, and the bound on the steps kept.
#include "editor/bank_document.h"

#include <gtest/gtest.h>

#include "editor/globals.h"
#include "editor/store.h"

namespace vexdraw {
namespace {

class History : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_globals();
    clear_all();
    open_document();
    start_history();
  }
  // One change of the bank: the x of shape s's start point becomes `value`, then the pass ends.
  static void change(int s, int value) {
    vectorlist[s][0][0] = static_cast<int16>(value);
    record_change();
  }
};

TEST_F(History, APassWithoutAChangeIsNoStep) {
  record_change();
  current = 7;  // moving to another shape changes no shape
  record_change();
  EXPECT_EQ(undo_steps(), 0u);
  EXPECT_FALSE(undo_change());
  EXPECT_FALSE(redo_change());
  EXPECT_EQ(bank, g80::Bank::fresh());
  EXPECT_EQ(current, 7);
}

TEST_F(History, AChangeIsOneStepHoweverManyPointsItTouched) {
  clear_all();
  for (int s = 0; s < shape_count; ++s) last_vector[s] = 0;
  record_change();
  EXPECT_EQ(undo_steps(), 1u);
  ASSERT_TRUE(undo_change());
  EXPECT_EQ(bank, g80::Bank::fresh());
}

// A change of the animations alone is a step as a change of the bank is, and undo and redo bring
// back the animations with the bank of each step; the bank counts as changed with them.
TEST_F(History, AnAnimationChangeIsAStepOfItsOwn) {
  g80::Animation turn;
  turn.name = "turn";
  turn.frames = {{3, 2}};
  animations().list.push_back(turn);
  record_change();
  EXPECT_TRUE(bank_changed());
  change(4, 50);
  animations().list[0].frames.push_back({5, 9});
  record_change();
  ASSERT_EQ(undo_steps(), 3u);
  ASSERT_TRUE(undo_change());
  EXPECT_EQ(animations().list[0].frames, (std::vector<g80::Frame>{{3, 2}}));
  EXPECT_EQ(vectorlist[4][0][0], 50);
  ASSERT_TRUE(undo_change());
  EXPECT_EQ(animations().list.size(), 1u);
  EXPECT_NE(vectorlist[4][0][0], 50);
  ASSERT_TRUE(undo_change());
  EXPECT_TRUE(animations().list.empty());
  EXPECT_FALSE(bank_changed());
  ASSERT_TRUE(redo_change());
  ASSERT_TRUE(redo_change());
  ASSERT_TRUE(redo_change());
  ASSERT_EQ(animations().list.size(), 1u);
  EXPECT_EQ(animations().list[0].frames.size(), 2u);
}

TEST_F(History, UndoAndRedoWalkTheStepsAndTheirShapes) {
  change(2, 100);  // made on shape 0, then the user goes on to shape 5
  current = 5;
  record_change();
  current = 6;
  record_change();
  vectorlist[7][0][0] = 200;  // the next change begins on shape 6 and ends on 7, as '@' does
  current = 7;
  record_change();
  current = 9;
  record_change();

  ASSERT_TRUE(undo_change());
  EXPECT_EQ(current, 6);
  EXPECT_EQ(vectorlist[7][0][0], start_x);
  EXPECT_EQ(vectorlist[2][0][0], 100);
  ASSERT_TRUE(undo_change());
  EXPECT_EQ(current, 0);
  EXPECT_EQ(bank, g80::Bank::fresh());
  EXPECT_FALSE(undo_change());
  EXPECT_EQ(redo_steps(), 2u);

  ASSERT_TRUE(redo_change());
  EXPECT_EQ(current, 0);
  EXPECT_EQ(vectorlist[2][0][0], 100);
  EXPECT_EQ(vectorlist[7][0][0], start_x);
  ASSERT_TRUE(redo_change());
  EXPECT_EQ(current, 7);
  EXPECT_EQ(vectorlist[7][0][0], 200);
  EXPECT_FALSE(redo_change());
  EXPECT_EQ(undo_steps(), 2u);
}

TEST_F(History, AnUndoneBankIsNoNewStep) {
  change(0, 1);
  change(0, 2);
  ASSERT_TRUE(undo_change());
  record_change();  // the pass that undid ends
  EXPECT_EQ(undo_steps(), 1u);
  EXPECT_EQ(redo_steps(), 1u);
}

TEST_F(History, ANewChangeForgetsWhatWasUndone) {
  change(0, 1);
  change(0, 2);
  change(0, 3);
  ASSERT_TRUE(undo_change());
  ASSERT_TRUE(undo_change());
  change(1, 50);
  EXPECT_EQ(redo_steps(), 0u);
  EXPECT_FALSE(redo_change());
  EXPECT_EQ(vectorlist[1][0][0], 50);
  ASSERT_TRUE(undo_change());
  EXPECT_EQ(vectorlist[1][0][0], start_x);
  EXPECT_EQ(vectorlist[0][0][0], 1);
}

TEST_F(History, KeepsTheNewestStepsUpToTheBound) {
  const int changes = static_cast<int>(history_steps) + 50;
  for (int k = 1; k <= changes; ++k) change(0, k);
  EXPECT_EQ(undo_steps(), history_steps);
  for (std::size_t k = 0; k < history_steps; ++k) ASSERT_TRUE(undo_change()) << k;
  EXPECT_FALSE(undo_change());
  EXPECT_EQ(vectorlist[0][0][0], 50);  // the bank after the oldest step still kept
  for (std::size_t k = 0; k < history_steps; ++k) ASSERT_TRUE(redo_change()) << k;
  EXPECT_EQ(vectorlist[0][0][0], changes);
}

TEST_F(History, StartingAgainForgetsEveryStep) {
  change(0, 1);
  change(0, 2);
  ASSERT_TRUE(undo_change());
  start_history();
  EXPECT_EQ(undo_steps(), 0u);
  EXPECT_EQ(redo_steps(), 0u);
  EXPECT_FALSE(undo_change());
  EXPECT_EQ(vectorlist[0][0][0], 1);
}

}  // namespace
}  // namespace vexdraw
