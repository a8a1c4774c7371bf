// The editor's palette in g80, which the console tools draw and match colours with, is the
// platform's default palette, which the window programs show.
#include <gtest/gtest.h>

#include "g80/colours.h"
#include "platform/framebuffer.h"

namespace {

TEST(Palette, G80sEditorColoursAreThePlatformsDefaultPalette) {
  for (int i = 0; i < g80::editor_colours; ++i) {
    const platform::Rgb shown = platform::default_palette()[static_cast<std::size_t>(i)];
    const g80::Rgb named = g80::palette[static_cast<std::size_t>(i)].screen;
    EXPECT_EQ(shown.red, named.red) << g80::palette[static_cast<std::size_t>(i)].name;
    EXPECT_EQ(shown.green, named.green) << i;
    EXPECT_EQ(shown.blue, named.blue) << i;
  }
}

}  // namespace
