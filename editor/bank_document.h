// The bank document: the file the bank belongs to, what the files the editor loaded and saved
// hold, whether the bank changed since it was last loaded or saved, the shape map beside its file
// (bank_map.h) and the undo history. The dialogues (shape_file.h, rom_export.h, file_kinds.h), the
// title and the close and drop questions read and tell it through this one interface; it asks
// nothing and draws nothing.
//
// What a file holds: the bank's own file, the file loaded last when it was not a bank, and the
// file the shape's ROM bytes were exported to last. Names are compared by the file behind them
// (files::same_file), so "./bank.g80" or a link to it counts as the bank's file too.
#pragma once
#include <cstddef>
#include <string>

#include "files/save.h"
#include "g80/animation.h"

namespace vexdraw {

// At start-up: a bank with no file, unchanged as it is now, no map, no file of a known kind.
void open_document();

// A load of the bank from `name`: it is the bank's file, the bank as it is now is unchanged, and
// the map and the animations beside it (NAME.anim) are read. Returns what read_bank_map and the
// animation file have to report, a line each (empty when nothing).
std::string note_bank_loaded(const char* name);
// A load of `name` that was not a bank (g80::holds_bank_text): the bank has no file and no map,
// and is still compared with the last real load or save; remembered until the next load, or
// until a save replaces it. The bank read from it has no animations.
void note_not_a_bank(const char* name);

// The bank's animations (g80/animation.h): read with the bank, saved beside it, and part of the
// changed state and of each undo step as the bank is.
g80::Animations& animations();
// The animations were written beside the bank saved to `name` (what note_save noted), or their
// write failed: then the bank counts as changed until they are saved.
void note_animations_save(const files::SaveResult& result);

// The name the bank was last loaded from or saved to; empty when there is none, after a load of a
// file that was not a bank, and once that file holds something else.
const std::string& bank_name();
// The file loaded last when it was not a bank, for the title; empty otherwise.
const std::string& not_a_bank_name();

enum class Writes { bank, rom_bytes };  // what a save writes: F2's bank, or e's records

// What a file is known to hold: one of the files above, or unknown (any other name).
enum class Holds { unknown, bank, not_a_bank, rom_bytes };
Holds what_file_holds(const char* name);

// Notes what a save of `what` to `name` (which held `held`) left there. A file written with the
// bank is the bank's file and no other, and the bank is unchanged. ROM bytes saved over the bank's
// file leave the bank without one: it counts as unsaved and has no name to be saved to; a save
// that failed once it had begun leaves the bank unsaved as well, since the file may be cut.
void note_save(const char* name, Holds held, Writes what, const files::SaveResult& result);

// Whether the bank or its animations differ from the ones last loaded or saved, or their files
// hold them no more. A comparison with copies taken then, so that no edit needs to say that it
// edited.
bool bank_changed();

// The undo history: the bank, its animations and the current shape after each change, so that undo
// and redo can step back and forth over the changes of the bank. The steps kept: older ones are
// forgotten, so the history holds at most this many banks and one more (about 47 KB each).
constexpr std::size_t history_steps = 200;

// Forgets every step: the bank as it is now is where undo stops.
void start_history();
// Called after each pass of the main loop: a bank that differs from the last one recorded is one
// new step (whatever the pass did: a gesture, a key, a load; the same for the animations), and
// forgets the steps undone before.
void record_change();
// The bank as before the last step and the shape that was current before it; false (nothing
// changed) when there is no step left to undo.
bool undo_change();
// The bank and the current shape as after the step undone last; false when there is none.
bool redo_change();

std::size_t undo_steps();  // how many steps undo can go back
std::size_t redo_steps();  // how many undone steps redo can bring back

}  // namespace vexdraw
