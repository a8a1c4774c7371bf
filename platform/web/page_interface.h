// The functions of the page that the browser backend calls (web/page_library.js, linked into
// every web program). page_wait is the one that suspends the program: it returns to the page's
// event loop and resumes the program after `milliseconds` or as soon as input arrives.
#pragma once
#include <cstdint>

extern "C" {
void page_wait(unsigned milliseconds);
// width x height RGBA pixels: 640x480, or the light layer's size (the canvas takes that size in
// the same place on the page).
void page_present(const std::uint8_t* rgba, int width, int height);
void page_set_title(const char* title);
void page_program_ended(int status);
double page_now_ms();
}
