// The animation keys: a current animation of the bank (bank_document.h) and a current frame of
// it, which names the shape shown; frames added, removed and stepped through, their durations,
// and the animation's rate and mode typed on the console as n types a point's numbers.
#pragma once
#include <string>

namespace vexdraw {

void new_animation();       // asks for a name; the new animation, with no frame, is current
void rename_animation();    // asks for the current animation's new name
void next_animation();      // the next animation (after the last: the first) is current
void add_frame();           // the current shape as a frame after the current one
void remove_frame();        // the current frame goes; the one after it (or before) is current
void previous_frame();      // the frame before is current, and its shape shown
void next_frame();          // the frame after
void move_frame_back();     // the current frame changes places with the one before it
void move_frame_on();       // the current frame changes places with the one after it
void set_frame_duration();  // asks for the current frame's ticks, 1..255
void set_animation_rate();  // asks for the animation's ticks a second, 1..120
void set_animation_mode();  // asks for loop, once or back-and-forth

// No animation current: the first is, with no frame current. At start-up and after each load.
void forget_animation_position();

// After F3/F4: a shape that is a frame of the current animation makes its first frame current;
// any other leaves no frame current.
void follow_shown_shape();

// For the title: the current animation's name and "frame K of N" (or "N frames" when no frame
// is current); empty without animations.
std::string animation_title();

}  // namespace vexdraw
