// The headless backend: one script step per poll point, the run's end by exit or by the end of
// the script, the virtual clock, a clean platform for every run, and the PNG picture.
#include "platform/headless/headless.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/key_queue.h"
#include "platform/keyboard.h"
#include "platform/light_layer.h"
#include "platform/mouse_driver.h"
#include "platform/program.h"
#include "platform/shift_state.h"
#include "tests/support/temp_folder.h"

namespace platform::headless {
namespace {

// Runs small programs, written as lambdas, against scripts of mouse states and keys and compares
// what they saw with what the script should cause. run() takes a plain function pointer, so the
// lambdas cannot capture; they leave results in this shared vector, which each test using it
// clears first, or in static variables. Programs that loop for ever are stopped by the script
// running out, others exit or simply return. The last test checks the final screen through a PNG
// file.
std::vector<int> seen;

// Queries service 3 of interrupt 0x33, which returns the pointer's x in cx. Being a poll point,
// each call first uses up one script step, or ends the run when none is left.
int mouse_x() {
  Registers r{3, 0, 0, 0, 0, 0, 0, 0};
  int86x(0x33, &r, &r, nullptr);
  return r.cx;
}

TEST(Headless, EachPollPointTakesOneStepAndTheEndOfTheScriptEndsTheRun) {
  seen.clear();
  const Outcome outcome = run(Script{}.mouse(10, 0).mouse(20, 0).key('k').mouse(30, 0), [] {
    for (;;) {
      seen.push_back(mouse_x());
      // The minus sign tells keys from mouse positions in the same list.
      if (kbhit()) seen.push_back(-getch());
    }
  });
  EXPECT_FALSE(outcome.exited);
  // mPos: step 1, kbhit: step 2 (no key yet), mPos: step 3 (the key), kbhit: step 4, mPos: end.
  EXPECT_EQ(seen, (std::vector<int>{10, 20, -'k'}));
}

TEST(Headless, GetchTakesStepsUntilAKeyIsThereAndReadsBothCodesOfAnExtendedKey) {
  seen.clear();
  const Outcome outcome = run(Script{}.mouse(1, 1).mouse(2, 2).extended(scan::F9).key(27), [] {
    // Takes three steps, both mouse moves and the F9 key, and returns the 0; the 67 is then
    // already queued, so the next getch takes none.
    seen.push_back(getch());
    seen.push_back(getch());
    // This query uses up the step holding key 27, so the pointer is still at 2 and the last getch
    // finds its key waiting.
    seen.push_back(mouse_x());
    seen.push_back(getch());
    exit_program(1);
  });
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(seen, (std::vector<int>{0, 67, 2, 27}));
}

TEST(Headless, KeysArriveAsPcCodesAndSpecialKeysAsZeroThenTheirScanCode) {
  struct Key {
    int scan;
    int pc_code;
  };
  // The PC codes are written out as numbers, so a wrong scan constant fails here instead of
  // agreeing with itself.
  const Key special[] = {{scan::F1, 59},    {scan::F2, 60},   {scan::F3, 61},    {scan::F4, 62},
                         {scan::F5, 63},    {scan::F6, 64},   {scan::F7, 65},    {scan::F8, 66},
                         {scan::F9, 67},    {scan::F10, 68},  {scan::Up, 72},    {scan::Left, 75},
                         {scan::Right, 77}, {scan::Down, 80}, {scan::Delete, 83}};
  Script script;
  std::vector<int> expected;
  for (const auto& k : special) {
    script.extended(k.scan);
    expected.insert(expected.end(), {0, k.pc_code});
  }
  script.key(13).key(8).key(27).key(9).text("@ .");
  expected.insert(expected.end(), {13, 8, 27, 9, '@', ' ', '.'});
  seen.clear();
  run(script, [] {
    // Ends once the queue is empty and getch polls a script that has no steps left.
    for (;;) seen.push_back(getch());
  });
  EXPECT_EQ(seen, expected);
}

TEST(Headless, DelayAdvancesTheVirtualClockWithoutTakingSteps) {
  static unsigned long after = 0;
  seen.clear();
  run(Script{}.mouse(5, 5).mouse(6, 6), [] {
    seen.push_back(mouse_x());
    // If a delay took a step, the second query would find the script used up and 6 would never be
    // recorded.
    delay(30);
    delay(250);
    after = virtual_time_ms();
    seen.push_back(mouse_x());
    exit_program(0);
  });
  EXPECT_EQ(after, 280u);
  EXPECT_EQ(seen, (std::vector<int>{5, 6}));
}

TEST(Headless, AMouseStepHoldsItsShiftFlagsAndAPressNotesThem) {
  seen.clear();
  // Pressed with ctrl, still held without it, released under left shift, then a different button
  // pressed under left shift. Only the first and last steps are presses, so the noted flags change
  // only there.
  run(Script{}
          .mouse(1, 0, 1, shift_flag::ctrl)
          .mouse(2, 0, 1)
          .mouse(3, 0, 0, shift_flag::left_shift)
          .mouse(4, 0, 2, shift_flag::left_shift),
      [] {
        for (;;) {
          mouse_x();
          seen.push_back(shift_state());
          seen.push_back(press_shift_state());
        }
      });
  // Pairs of the flags held now and the flags noted at the last press.
  EXPECT_EQ(seen, (std::vector<int>{shift_flag::ctrl, shift_flag::ctrl, 0, shift_flag::ctrl,
                                    shift_flag::left_shift, shift_flag::ctrl,
                                    shift_flag::left_shift, shift_flag::left_shift}));
}

TEST(Headless, EveryRunStartsFromACleanPlatform) {
  run(Script{}.mouse(100, 100, 1).text("abc"), [] {
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    putpixel(0, 0, 9);
    setrgbpalette(1, 63, 0, 0);
    setcolor(3);
    // The first call takes the mouse step and the second queues all three letters, since text() is
    // a single step.
    kbhit();
    kbhit();  // the keys wait unread
    exit_program(0);
  });
  EXPECT_EQ(framebuffer().at(0, 0), 9) << "the final screen stays readable after the run";
  // These start at values the checks below reject, so a program that never ran could not pass.
  static bool keys = true, graphics = true;
  static int color = 0;
  static Registers mouse{};
  run(Script{}.mouse(100, 100, 0), [] {
    // Read before the mouse query takes a step, so the values show the state run() set up.
    keys = key_waiting();
    graphics = graphics_active();
    color = getcolor();
    Registers r{3, 0, 0, 0, 0, 0, 0, 0};
    int86x(0x33, &r, &mouse, nullptr);
    Registers reset{0, 0, 0, 0, 0, 0, 0, 0};
    int86x(0x33, &reset, &reset, nullptr);
    exit_program(2);
  });
  EXPECT_FALSE(keys);
  EXPECT_FALSE(graphics);
  EXPECT_EQ(color, 15);
  EXPECT_EQ(mouse.bx, 0);
  EXPECT_EQ(framebuffer().at(0, 0), 0);
  EXPECT_EQ(framebuffer().palette, default_palette());
  EXPECT_EQ(virtual_time_ms(), 0u);
  // Leaves ctrl both held and noted by a press, for the next run to clear.
  run(Script{}.mouse(1, 1, 1, shift_flag::ctrl), [] {
    mouse_x();
    exit_program(0);
  });
  // The exit status carries the flags out; the OR is 0 only if both sets are clear. Nothing polls,
  // so an empty script is enough.
  const Outcome after_ctrl =
      run(Script{}, [] { exit_program(shift_state() | press_shift_state()); });
  EXPECT_EQ(after_ctrl.status, 0) << "no shift flags from the run before";
}

TEST(Headless, OptionsTakeAwayTheMouseOrTheDisplay) {
  static Registers answer{};
  static int result = 0;
  run(
      Script{},
      [] {
        // Service 0 is not a poll point, so the empty script does not end the run before it
        // answers.
        Registers r{0, 0, 0, 0, 0, 0, 0, 0};
        int86x(0x33, &r, &answer, nullptr);
      },
      Options{.mouse_present = false});
  EXPECT_EQ(answer.ax, 0);
  run(
      Script{},
      [] {
        int driver = VGA, mode = VGAHI;
        initgraph(&driver, &mode, "");
        result = graphresult();
      },
      Options{.graphics_ok = false});
  EXPECT_EQ(result, grNotDetected);
}

TEST(Headless, WritesTheScreenThroughItsPaletteAsPng) {
  run(Script{}, [] {
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    putpixel(3, 2, 1);
    // Set after the pixel is drawn: index 1 must come out as 255, 0, 255, not as the default blue.
    setrgbpalette(1, 63, 0, 63);
    putpixel(639, 479, 14);
  });
  const support::TempFolder folder(support::TempFolder::Enter::no);
  const std::string path = folder / "screen.png";
  ASSERT_TRUE(write_png(path));
  png_image image;
  // libpng's simplified interface requires a zeroed structure with its version set before reading
  // begins.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  // Asks for three bytes per pixel whatever the file stores. It must precede PNG_IMAGE_SIZE, which
  // computes the buffer size from this format.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  const auto at = [&](int x, int y) {
    // Rows follow each other without padding, as the row stride of 0 above selects the packed
    // layout.
    const png_byte* p = &rgb[3 * (y * 640 + x)];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(3, 2), (std::vector<int>{255, 0, 255}));
  EXPECT_EQ(at(639, 479), (std::vector<int>{255, 255, 85}));
  EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(write_png("/nonexistent-folder/x.png"));
}

// A layer at `scale` with one lit pixel of layer pixels (x, y): light (r, g, b).
LightLayer one_light(int scale, int x, int y, int r, int g, int b) {
  LightLayer layer{scale, {}};
  layer.rgb.assign(std::size_t(layer.width()) * layer.height() * 3, 0);
  std::uint8_t* p = &layer.rgb[(std::size_t(y) * layer.width() + x) * 3];
  p[0] = std::uint8_t(r), p[1] = std::uint8_t(g), p[2] = std::uint8_t(b);
  return layer;
}

std::vector<int> composed_at(const std::vector<std::uint8_t>& rgb, int scale, int x, int y) {
  const std::uint8_t* p = &rgb[3 * (std::size_t(y) * 640 * scale + x)];
  return {p[0], p[1], p[2]};
}

std::vector<int> readback;

TEST(Headless, TheLightLayerIsComposedAtItsScaleAndNeverReadBack) {
  readback.clear();
  run(Script{}.mouse(0, 0).mouse(0, 0), [] {
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    putpixel(10, 5, 4);  // red: (170, 0, 0)
    std::vector<std::uint8_t> screen_before(framebuffer().pixels.begin(),
                                            framebuffer().pixels.end());
    // Light over the red pixel's lower right layer pixel and over black at (100, 100) of the
    // screen.
    LightLayer layer = one_light(2, 21, 11, 100, 50, 200);
    layer.rgb[(std::size_t(200) * layer.width() + 201) * 3 + 1] = 90;
    ASSERT_TRUE(set_light_layer(std::move(layer)));
    mouse_x();  // a poll point presents with the layer on
    readback = {getpixel(10, 5), getpixel(100, 100)};
    EXPECT_TRUE(
        std::equal(screen_before.begin(), screen_before.end(), framebuffer().pixels.begin()));
    getch();
  });
  EXPECT_EQ(readback, (std::vector<int>{4, 0}));
  const std::vector<std::uint8_t> rgb = composed_picture(2);
  ASSERT_EQ(rgb.size(), std::size_t(1280) * 960 * 3);
  // Each screen pixel is 2x2 layer pixels; the light adds to the screen's colour, clamped.
  EXPECT_EQ(composed_at(rgb, 2, 20, 10), (std::vector<int>{170, 0, 0}));
  EXPECT_EQ(composed_at(rgb, 2, 21, 11), (std::vector<int>{255, 50, 200}));
  EXPECT_EQ(composed_at(rgb, 2, 201, 200), (std::vector<int>{0, 90, 0}));
  EXPECT_EQ(composed_at(rgb, 2, 200, 200), (std::vector<int>{0, 0, 0}));
  // The screenshot of the screen is the screen alone; another scale than the layer's is refused.
  EXPECT_TRUE(composed_picture(1).empty());
  clear_light_layer();
  const std::vector<std::uint8_t> unlit = composed_picture(2);
  EXPECT_EQ(composed_at(unlit, 2, 21, 11), (std::vector<int>{170, 0, 0}));
  EXPECT_EQ(composed_at(unlit, 2, 201, 200), (std::vector<int>{0, 0, 0}));
}

TEST(Headless, ALightLayerOfTheWrongSizeIsRefusedAndARunStartsWithoutOne) {
  run(Script{}, [] {
    ASSERT_TRUE(set_light_layer(one_light(1, 0, 0, 9, 9, 9)));
    LightLayer short_one = one_light(2, 0, 0, 1, 1, 1);
    short_one.rgb.pop_back();
    EXPECT_FALSE(set_light_layer(std::move(short_one)));
    EXPECT_FALSE(set_light_layer(LightLayer{5, std::vector<std::uint8_t>(3200 * 2400 * 3)}));
    ASSERT_NE(light_layer(), nullptr);
    EXPECT_EQ(light_layer()->scale, 1);  // the refused ones left the shown layer as it was
  });
  EXPECT_NE(light_layer(), nullptr);
  run(Script{}, [] {});
  EXPECT_EQ(light_layer(), nullptr);
}

TEST(Headless, SettingTheLightLayerCountsAsAChangedScreen) {
  static int frames;
  frames = 0;
  run(
      Script{}.mouse(0, 0).mouse(0, 0).mouse(0, 0),
      [] {
        int driver = VGA, mode = VGAHI;
        initgraph(&driver, &mode, "");
        mouse_x();
        const int before = frames;
        set_light_layer(one_light(1, 0, 0, 1, 2, 3));
        mouse_x();
        EXPECT_EQ(frames, before + 1);
        mouse_x();
        EXPECT_EQ(frames, before + 1);  // nothing new: no frame
        getch();
      },
      Options{.presented = [] { ++frames; }});
}

TEST(Headless, WritesTheComposedPictureAsPng) {
  run(Script{}, [] {
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    set_light_layer(one_light(2, 1279, 959, 0, 0, 77));
  });
  const support::TempFolder folder(support::TempFolder::Enter::no);
  const std::string path = folder / "composed.png";
  ASSERT_TRUE(write_composed_png(path, 2));
  EXPECT_FALSE(write_composed_png(folder / "other.png", 3));
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  EXPECT_EQ(image.width, 1280u);
  EXPECT_EQ(image.height, 960u);
  EXPECT_EQ(composed_at(rgb, 2, 1279, 959), (std::vector<int>{0, 0, 77}));
  EXPECT_EQ(composed_at(rgb, 2, 1278, 959), (std::vector<int>{0, 0, 0}));
  clear_light_layer();
}

}  // namespace
}  // namespace platform::headless
