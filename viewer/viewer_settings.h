// Build configuration of the ROM viewer: `vexview` (version 0.20) or its version-0.10
// configuration `vexview10`, chosen by the compile definition VEXVIEW_V010 (0 or 1). This is the
// only place that reads it; every difference between the two programs is a value here.
#pragma once
#include <array>
#include <span>

#include "g80/record.h"
#include "g80/record_rule.h"

#ifndef VEXVIEW_V010
#error "VEXVIEW_V010 must be defined to 0 (vexview) or 1 (vexview10)"
#endif

namespace vexview::settings {

constexpr bool v010 = VEXVIEW_V010 != 0;

// A colour value meaning "set no colour: draw in whatever colour is current".
constexpr int keep_colour = -1;

// ROM image buffer and navigation.
constexpr int image_size = v010 ? 4096 : 20000;
constexpr int up_step_max = v010 ? 4088 : 19992;  // Up clamps here
constexpr int right_step_max = 19992;             // Right clamps here in both versions
constexpr int address_limit = 19992;              // the prompt accepts 0 <= address < this
constexpr bool has_address_prompt = !v010;        // F7 and F8
constexpr bool byte_scan = !v010;  // skip scans bytes and tests the high byte; else whole records
constexpr bool text_mode_directory = v010;  // directory switches to text mode first
constexpr bool current_file_line = !v010;   // directory ends with "Current File: %s"
constexpr bool has_file_name_line = !v010;  // the file name on the screen
constexpr bool clears_drawing_area = v010;  // steps, zoom and scans clear (0,0)-(460,460) first

// Decoder and display.
constexpr double pi = v010 ? g80::encoder_pi : g80::rule_pi;
constexpr bool skip_invalid_records = !v010;  // walk skips records with a high byte of 4 or more
constexpr bool clamp_steps = v010;            // limit dx and dy to -step_limit..step_limit
constexpr double step_limit = 320.0;
constexpr int walk_colour = v010 ? 4 : 14;
constexpr int walk_start_x = 220;
constexpr int walk_start_y = v010 ? 220 : 230;
constexpr bool trace = !v010;  // one trace line per walked record on the console
constexpr bool shows_pointer_after_walk = v010;
constexpr bool colour_code_shift = !v010;  // census colour (flags & 0x7E) >> 1, else unshifted
constexpr int status_bottom = v010 ? 100 : 128;
constexpr int status_colour = v010 ? keep_colour : 5;
constexpr bool decimal_address_line = !v010;

// Main loop and screen.
constexpr float zoom_max = v010 ? 1.0f : 2.0f;
constexpr bool plot_at_startup = v010;
constexpr bool f2_waits_for_key = v010;
constexpr bool draw_box_clears_screen = !v010;
constexpr bool draw_box_calls_labels = !v010;
constexpr bool third_palette_entry = !v010;  // entry 8 = (64, 64, 0)
constexpr int legend_colour = v010 ? keep_colour : 7;
constexpr int title_colour = v010 ? 7 : 4;
constexpr const char* version_line = v010 ? "Version 0.10" : "Version 0.20";

// The Down key's legend line and the contact line are this program's own texts.
constexpr const char* down_line = "down= addr-1";
constexpr const char* contact_line = "Contact: vex team";

inline constexpr std::array<const char*, 11> legend_020 = {
    "F1= load file", "F3= back",     "F4= forward", "F5= zoom out", "F6= zoom in", "F8= goto addr",
    "F9= quit",      "up  = addr+1", down_line,     "right=addr+4", "left= addr-4"};
inline constexpr std::array<const char*, 10> legend_010 = {
    "F1= load file", "F9= quit", "up  = addr+1", down_line,      "right=addr+4",
    "left= addr-4",  "F3= back", "F4= forward",  "F5= zoom out", "F6= zoom in"};
constexpr std::span<const char* const> legend =
    v010 ? std::span<const char* const>(legend_010) : std::span<const char* const>(legend_020);

}  // namespace vexview::settings
