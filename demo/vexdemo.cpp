// vexdemo: a small window program that shows the platform layer at work until the toolkit's own
// programs land. It prints a line on the console, opens graphics, draws a picture with the
// drawing operations (a palette change included), shows the crosshair pointer, asks for a name
// and echoes it on the console, then shows the mouse position and the last key and reports each
// key and click on the console. F9 quits with status 1, as the toolkit's programs do.
#include <cstdio>

#include "cli/standard_options.h"
#include "mousey/mousey.h"
#include "platform/console.h"
#include "platform/far_memory.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program.h"

namespace vexdemo {

using namespace platform;
using namespace mousey;

constexpr int status_top = 440;  // the status line's field at the bottom of the screen
constexpr int name_size = 20;    // a reply of at most 19 characters

resetRec* z;
locRec* rodent;
int shown_column = -1, shown_row = -1, shown_buttons = -1;
int last_key = -1, last_scan = -1;
char reply[name_size];
char message[80];

void check_mouse() {
  z = mReset();
  if (z->exists == 0) {
    console_printf("vexdemo: no mouse found.\n");
    exit_program(1);
  }
  console_printf("vexdemo: mouse with %d buttons.\n", z->nButtons);
}

void open_graphics() {
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  const int result = graphresult();
  if (result < 0) {
    console_printf("initgraph error: %s.\n", grapherrormsg(result));
    exit_program(1);
  }
}

// The crosshair, with its hot spot at its own open centre.
void install_pointer() {
  const FarAddress shape = far_address(cursor, sizeof cursor);
  mGraphCursor(7, 8, shape.segment, shape.offset);
}

void draw_picture() {
  setcolor(15);
  rectangle(320, 40, 620, 300);
  setfillstyle(SOLID_FILL, 1);
  bar(330, 50, 470, 150);
  setrgbpalette(1, 63, 32, 0);  // the blue entry turns orange, the bar with it
  setcolor(10);
  line(330, 200, 610, 200);
  for (int i = 0; i < 12; ++i) {
    setcolor(2 + i);
    line(540, 290, 480 + i * 12, 160);
  }
  setwritemode(XOR_PUT);
  setcolor(15);
  line(340, 100, 460, 100);  // across the bar: inverted there
  setwritemode(COPY_PUT);
  for (int x = 490; x <= 610; x += 8) {
    for (int y = 50; y <= 150; y += 8) putpixel(x, y, 14);
  }
  setcolor(14);
  outtextxy(330, 170, "vexdemo: the platform layer");
}

void ask_name() {
  for (;;) {
    console_printf("Your name? ");
    if (console_read_word(reply, sizeof reply) == ReadResult::ok) break;
    console_printf("At most %d characters, please.\n", name_size - 1);
  }
  console_printf("Hello, %s.\n", reply);
}

void show_status() {
  snprintf(message, sizeof message, "mouse %3d,%3d buttons %d  last key %3d %3d", shown_column,
           shown_row, shown_buttons, last_key, last_scan);
  mHide();
  setfillstyle(SOLID_FILL, 0);
  bar(0, status_top, 639, 479);
  setcolor(11);
  outtextxy(8, status_top + 16, message);
  mShow();
}

// Follows the mouse: the status line shows where it is; a new press is reported.
void follow_mouse() {
  rodent = mPos();
  if (rodent->column == shown_column && rodent->row == shown_row &&
      rodent->buttonStatus == shown_buttons) {
    return;
  }
  if (rodent->buttonStatus != 0 && rodent->buttonStatus != shown_buttons) {
    console_printf("button %d at %d,%d\n", rodent->buttonStatus, rodent->column, rodent->row);
  }
  shown_column = rodent->column;
  shown_row = rodent->row;
  shown_buttons = rodent->buttonStatus;
  show_status();
}

void quit() {
  closegraph();
  exit_program(1);
}

// Reports a key with the pointer position of the same moment.
void take_key() {
  last_key = getch();
  last_scan = last_key == 0 ? getch() : -1;
  if (last_key == 0 && last_scan == scan::F9) quit();
  follow_mouse();
  console_printf("key %d %d at %d,%d\n", last_key, last_scan, shown_column, shown_row);
  show_status();
}

void demo_main() {
  check_mouse();
  open_graphics();
  install_pointer();
  draw_picture();
  mShow();
  ask_name();
  for (;;) {
    follow_mouse();
    if (kbhit()) take_key();
  }
}

}  // namespace vexdemo

namespace {

constexpr char usage[] =
    "Usage: vexdemo\n"
    "A demonstration of the platform layer in a window: a picture drawn with the drawing\n"
    "operations, the crosshair pointer, a name asked and echoed on the screen's console, then\n"
    "the mouse position and the last key, each key and click reported on the console. F9 quits\n"
    "(exit status 1, as the toolkit's window programs end).\n"
    "Options:\n"
    "  -h, --help  print this text\n"
    "  --version   print the version\n";

}  // namespace

int main(int argc, char** argv) {
  if (const auto ended = cli::read_window_options("vexdemo", usage, argc, argv)) return *ended;
  return platform::run_program(vexdemo::demo_main, argc, argv);
}
