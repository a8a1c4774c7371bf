// The close and the drop, and the question about unsaved work that comes before them (not before
// a dropped drawing, which becomes the current shape and is undone like any edit). y saves
// through F2's save (to the name last loaded or saved, or to one asked for as F2 asks) and goes
// on when the save succeeded; a failed save (of the bank, or of its animations after it) shows F2's
// own message and keeps the bank. n goes on
// and throws the changes away. Esc keeps the bank. Other keys are not answers.
#include "editor/window_requests.h"
#include "editor/bank_document.h"

#include <string>

#include "editor/drawing_drop.h"
#include "editor/screen.h"
#include "editor/shape_file.h"
#include "files/drawing_name.h"
#include "platform/close_request.h"
#include "platform/console.h"
#include "platform/dropped_files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program.h"

namespace vexdraw {

using namespace platform;

namespace {

constexpr const char* no_name = "the unnamed bank";

// The save of a y answer; false (after F2's failure message and key) when nothing was saved.
bool save_for_answer() {
  char typed[name_size];
  const char* name = bank_name().c_str();
  if (bank_name().empty()) {
    if (!ask_save_name(typed)) return false;
    name = typed;
  }
  const auto result = save_bank(name);
  if (!result) return false;
  if (result->saved() && result->animations_failure.empty()) return true;
  report_save(*result, name, result->animations_failure);
  return false;
}

// The question and its answer: true to go on (saved, or n), false to keep the bank.
bool may_go_on() {
  const std::string& name = bank_name();
  console_printf("\nSave changes to %s? (y/n/Esc)", name.empty() ? no_name : name.c_str());
  const int answer = wait_for_answer("yn\x1b");
  console_write("\n");
  if (answer == 'y') return save_for_answer();
  return answer == 'n';
}

// Whether the bank may be given up: at once when unchanged, otherwise by the question. Closes
// that arrived while the question or its save was on the screen were answered by it.
bool may_give_up_bank() {
  if (!bank_changed()) return true;
  const bool go_on = may_go_on();
  take_close_request();
  if (!go_on) redraw();
  return go_on;
}

void take_close() {
  if (!take_close_request() || !may_give_up_bank()) return;
  closegraph();
  exit_program(1);
}

// A drawing changes only the current shape, undoably: it needs no question.
void take_drop() {
  const auto path = take_dropped_file();
  if (!path) return;
  if (files::is_drawing_name(*path)) {
    take_in_drawing(path->c_str());
  } else if (may_give_up_bank()) {
    load_file(path->c_str());
  } else {
    clear_dropped_files();
  }
}

}  // namespace

void start_window_requests() { set_unsaved_work_check(bank_changed); }

void take_window_requests() {
  take_close();
  take_drop();
}

}  // namespace vexdraw
