// The presenting rule of the window and browser backends, on a backend whose clock moves only
// while it waits: when frames go out during a delay, how a press or a key is answered at once,
// and how an incomplete XOR picture holds its frame back.
#include "platform/presenting_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/key_queue.h"
#include "platform/platform_state.h"
#include "platform/xor_picture.h"

namespace platform {
namespace {

// What happens at a time: the program's drawing (the screen changes), a button press or a key
// taken in, a key queued.
struct Event {
  double at;
  enum class Kind { draw, press, key } kind;
};

// The program's drawing: a dot in copy mode.
void draw() {
  setwritemode(COPY_PUT);
  putpixel(600, 400, 3);
}

// Installed for its lifetime on a fresh platform, with its first frame presented at 0.
class ClockBackend final : public PresentingBackend {
 public:
  ClockBackend() {
    reset_platform();
    set_backend(this);
    present_now();
  }
  ~ClockBackend() override { set_backend(nullptr); }
  ClockBackend(const ClockBackend&) = delete;
  ClockBackend& operator=(const ClockBackend&) = delete;

  std::vector<Event> events;     // in time order; applied as the clock reaches them
  std::vector<double> presents;  // when each frame went out
  double clock = 0;

  void poll() override { take_input(); }
  bool display_available() override { return true; }
  [[noreturn]] void exit(int) override { std::abort(); }

  void press() { answer_input(); }  // a press or a key taken in now

 private:
  double now_ms() override { return clock; }
  void take_input() override {
    while (!events.empty() && events.front().at <= clock) {
      const Event e = events.front();
      events.erase(events.begin());
      if (e.kind == Event::Kind::draw) draw();
      if (e.kind == Event::Kind::press) answer_input();
      if (e.kind == Event::Kind::key) push_key('k');
    }
  }
  void wait_for_input(unsigned milliseconds) override {
    const double until = clock + milliseconds;
    clock = events.empty() || events.front().at > until ? until : events.front().at;
    take_input();
  }
  bool changed() const override { return screen_dirty(); }
  void show_screen() override {
    clear_screen_dirty();
    presents.push_back(clock);
  }
  unsigned idle_wait_ms() const override { return 20; }
};

constexpr int across[] = {1, 100, 450, 100}, down[] = {200, 1, 200, 450};
void xor_line(const int (&l)[4]) { line(l[0], l[1], l[2], l[3]); }

TEST(Presenting, AFrameThatFallsDueDuringADelayIsPresentedThen) {
  ClockBackend backend;
  backend.clock = 4;
  draw();  // 4 ms after the last frame: not due before 16
  backend.events = {{40, Event::Kind::draw}};
  backend.delay(60);
  EXPECT_EQ(backend.presents, (std::vector<double>{0, 16, 40}));
  EXPECT_EQ(backend.clock, 64);
}

TEST(Presenting, TheAnswerToAPressOrAKeyGoesOutAtOnceForOneInterval) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    std::vector<double> presents;
  } cases[] = {
      // Pressed 3 ms after a frame: the program's answer at 5 and its next drawing at 10 go out
      // at once; a drawing at 25 comes after the interval of the press and waits for 26.
      {"press",
       {{3, Event::Kind::press},
        {5, Event::Kind::draw},
        {10, Event::Kind::draw},
        {25, Event::Kind::draw}},
       {0, 5, 10, 26}},
      // Without input a drawing 5 ms after a frame waits for the interval.
      {"no input", {{5, Event::Kind::draw}}, {0, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClockBackend backend;
    backend.events = c.events;
    backend.delay(40);
    EXPECT_EQ(backend.presents, c.presents);
  }
}

TEST(Presenting, AKeyAwaitedIsAnsweredAtOnceWhenDrawnBeforeTheWait) {
  ClockBackend backend;
  backend.clock = 2;
  backend.press();
  draw();
  backend.events = {{30, Event::Kind::key}};
  backend.wait_for_key();
  EXPECT_EQ(backend.presents, (std::vector<double>{0, 2}));
  EXPECT_EQ(backend.clock, 30);
  EXPECT_TRUE(key_waiting());
}

TEST(Presenting, AnIncompleteXorPictureHoldsItsFrameUntilItIsWholeOrTooLongHeld) {
  ClockBackend backend;
  backend.clock = 20;
  setwritemode(XOR_PUT);
  xor_picture_lines(2);
  xor_line(across);  // one line of a cross-hair of two
  backend.delay(30);
  EXPECT_EQ(backend.presents, (std::vector<double>{0}));  // held: half a cross-hair
  xor_line(down);                                         // completes it: out at once
  EXPECT_EQ(backend.presents, (std::vector<double>{0, 50}));

  xor_line(across);    // erased, never redrawn
  backend.delay(150);  // held for 100 ms at most
  EXPECT_EQ(backend.presents, (std::vector<double>{0, 50, 150}));
}

TEST(Presenting, ABandDeclaredWholeIsShownBeforeItsFirstErase) {
  ClockBackend backend;
  backend.clock = 5;  // 5 ms after the last frame, the press
  backend.press();
  setwritemode(XOR_PUT);
  xor_picture_lines(1);
  line(10, 10, 50, 60);  // the band, drawn whole: out at once
  backend.delay(30);
  EXPECT_EQ(backend.presents, (std::vector<double>{0, 5}));
}

}  // namespace
}  // namespace platform
