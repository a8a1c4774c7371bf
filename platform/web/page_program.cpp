// The start of a window program in the browser: the page's canvas is the display and the mouse
// is present; the program's entry runs until it ends, which ends the program on the page.
#include "platform/backend.h"
#include "platform/mouse_driver.h"
#include "platform/program.h"
#include "platform/web/web_backend.h"

namespace platform {

namespace web {
namespace {
WebBackend* page_backend = nullptr;
}  // namespace

WebBackend* installed_web_backend() { return page_backend; }
}  // namespace web

int run_program(void (*program_main)(), int, char**) {
  static web::WebBackend backend;
  web::page_backend = &backend;
  set_backend(&backend);
  mouse_driver_set_present(true);
  program_main();
  backend.exit(0);
}

}  // namespace platform
