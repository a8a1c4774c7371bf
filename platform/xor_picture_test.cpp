// The XOR picture: which lines are erases, when an erase waits for its redraw, and when the
// redraw completes the picture.
#include "platform/xor_picture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Line {
  int x1, y1, x2, y2, colour;
};
bool draw(const Line& l) { return note_xor_line(l.x1, l.y1, l.x2, l.y2, l.colour); }

constexpr Line band_a{10, 10, 50, 60, 1}, band_b{10, 10, 55, 60, 1};
constexpr Line across{1, 100, 450, 100, 7}, down{200, 1, 200, 450, 7};

TEST(XorPicture, ABandIsIncompleteFromItsEraseToItsRedraw) {
  reset_xor_picture();
  xor_mode_changed(true);
  EXPECT_TRUE(picture_incomplete());  // entered, not yet erased once
  EXPECT_FALSE(draw(band_a));
  EXPECT_TRUE(picture_incomplete());
  EXPECT_FALSE(draw(band_a));  // the erase
  EXPECT_TRUE(picture_incomplete());
  EXPECT_TRUE(draw(band_b));  // drawn at the new place: complete
  EXPECT_FALSE(picture_incomplete());
  EXPECT_FALSE(draw(band_b));
  EXPECT_TRUE(draw(band_b));  // the same place again counts as a redraw
  xor_mode_changed(false);
  EXPECT_FALSE(picture_incomplete());
}

TEST(XorPicture, ACrosshairIsCompleteOnlyWithBothLines) {
  reset_xor_picture();
  xor_mode_changed(true);
  const struct {
    Line line;
    bool completes, incomplete_after;
  } steps[] = {
      {across, false, true}, {down, false, true}, {across, false, true}, {down, false, true},
      {across, false, true}, {down, true, false}, {across, false, true}, {down, false, true},
  };
  int k = 0;
  for (const auto& step : steps) {
    EXPECT_EQ(draw(step.line), step.completes) << "step " << k;
    EXPECT_EQ(picture_incomplete(), step.incomplete_after) << "step " << k;
    ++k;
  }
}

TEST(XorPicture, ColourAndEndPointsTellLinesApart) {
  reset_xor_picture();
  xor_mode_changed(true);
  draw(band_a);
  draw(band_a);                            // erased: waits
  EXPECT_TRUE(draw({10, 10, 50, 60, 2}));  // another colour is a drawing: the redraw
  EXPECT_FALSE(picture_incomplete());
}

TEST(XorPicture, ManyLinesAreNotTrackedAndNeverHoldPresents) {
  reset_xor_picture();
  xor_mode_changed(true);
  draw(band_a);
  draw(band_a);
  for (int k = 0; k < 20; ++k) draw({k, 0, k, 9, 3});
  EXPECT_FALSE(picture_incomplete());
}

TEST(XorPicture, APictureOfKnownLinesIsWholeWithAllOfThemOnTheScreen) {
  reset_xor_picture();
  xor_mode_changed(true);
  xor_picture_lines(2);
  EXPECT_TRUE(picture_incomplete());
  const struct {
    Line line;
    bool completes, incomplete_after;
  } steps[] = {
      {across, false, true}, {down, true, false},  // the first drawing is whole at once
      {across, false, true}, {down, false, true},  // both erased
      {across, false, true}, {down, true, false},  // drawn again
  };
  int k = 0;
  for (const auto& step : steps) {
    EXPECT_EQ(draw(step.line), step.completes) << "step " << k;
    EXPECT_EQ(picture_incomplete(), step.incomplete_after) << "step " << k;
    ++k;
  }
  xor_mode_changed(false);  // the count is forgotten with XOR mode
  xor_mode_changed(true);
  draw(band_a);
  EXPECT_TRUE(picture_incomplete());  // a first drawing of unknown lines waits for its erase
}

}  // namespace
}  // namespace platform
