// The kept close request and the program's check of unsaved work.
#include "platform/close_request.h"

#include "platform/program.h"

namespace platform {

namespace {
UnsavedWorkCheck unsaved_work_check = nullptr;
bool close_kept = false;
}  // namespace

void set_unsaved_work_check(UnsavedWorkCheck check) { unsaved_work_check = check; }

bool has_unsaved_work() { return unsaved_work_check != nullptr && unsaved_work_check(); }

void request_close() {
  if (!has_unsaved_work()) exit_program(1);
  close_kept = true;
}

bool take_close_request() {
  const bool kept = close_kept;
  close_kept = false;
  return kept;
}

void reset_close_request() {
  unsaved_work_check = nullptr;
  close_kept = false;
}

}  // namespace platform
