// The lines drawn in XOR mode that are on the screen, and whether one of them was erased and
// waits for its redraw. A rubber band or a cross-hair is drawn in XOR mode, erased by drawing it
// again and drawn anew at the pointer; on the original's screen each drawing was visible the
// moment it was made, so the eye saw the band and both cross lines steadily. A frame presented
// between an erase and its redraw would show a state no one saw, so the backends hold presents
// back while picture_incomplete() and present as soon as the redraw completes the picture.
#pragma once

namespace platform {

// Called for every line drawn in XOR mode, with its end points and colour. Drawing a line that
// is on the screen is an erase; any other is a drawing, which redraws the oldest erased line.
// Returns true when this line completed the picture (the last waiting erase was redrawn).
bool note_xor_line(int x1, int y1, int x2, int y2, int colour);
// The write mode changed: entering XOR mode starts a picture that is incomplete until its first
// erase (all of it has been drawn once by then); leaving it forgets every XOR line.
void xor_mode_changed(bool xor_mode);
// The program tells how many lines its XOR picture has (a band one, a cross-hair two), for as
// long as XOR mode lasts: the picture is then whole exactly when that many of its lines are on
// the screen, so its first drawing can be shown before its first erase. Without this, a picture
// just entered counts as incomplete until its first erase, since until then the lines still to
// come are not known.
void xor_picture_lines(int count);
// Whether a present now would show an XOR picture that is part drawn or part erased.
bool picture_incomplete();
void reset_xor_picture();

}  // namespace platform
