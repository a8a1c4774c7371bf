// The mouse set-up of the editor and the wait for its buttons' release, shared by the loop and
// the gestures.
#include "editor/mouse.h"

#include "editor/globals.h"
#include "mousey/mousey.h"
#include "platform/console.h"
#include "platform/far_memory.h"
#include "platform/keyboard.h"
#include "platform/program.h"

namespace vexdraw {

using namespace platform;
using namespace mousey;

void install_pointer() {
  const FarAddress masks = far_address(cursor, sizeof cursor);
  mGraphCursor(hsx1, hsy1, masks.segment, masks.offset);
}

void debounce() {
  do rodent = mPos();
  while (rodent->buttonStatus != 0);
}

void init_mouse() {
  z = mReset();
  if (z->exists == -1) {
    console_printf("Mouse Driver/Mouse present.\n%d button mouse. ", z->nButtons);
  } else {
    console_printf("Mouse Driver/Mouse not detected. \n [Hit Any Key]");
    wait_for_any_key();
    exit_program(1);
  }
  mColRange(4, 639);
  mRowRange(0, 397);
  install_pointer();
}

}  // namespace vexdraw
