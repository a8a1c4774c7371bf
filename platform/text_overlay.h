// A page of text lines shown in a box over the screen until a key is pressed: the key is taken
// (both codes of an extended key) and does nothing else, and the screen underneath comes back
// exactly as it was. A table longer than one box is shown a page at a time. Drawn straight into the
// screen memory in the platform's font, so that the program's drawing state (colour, fill, write
// mode, position) is left as it was.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace platform {

struct OverlayLine {
  std::string_view text;
  bool heading = false;  // drawn in yellow (14); other lines in white (15)
};

// How many lines one box holds: a longer list passed to show_overlay loses its last lines.
int overlay_line_room();

// Shows `lines` (an empty text is an empty line) until a key; lines longer than the screen
// allows are cut at its edge, and lines past its foot are left out.
void show_overlay(std::span<const OverlayLine> lines);

// Shows the `heading` lines and then `rows`, as many rows as fit below the heading on each page,
// with a last line naming the page when there is more than one. Page Down shows the next page and
// Page Up the previous one (neither beyond the first or the last); any other key closes the box
// and does nothing else. Every page has the same box, so paging leaves no trace of the page
// before.
void show_paged_overlay(std::span<const OverlayLine> heading, std::span<const OverlayLine> rows);

// How show_paged_overlay lays out `heading` lines over `rows` rows: so many rows a page, so many
// pages, and whether each page ends in the line naming it.
struct PageLayout {
  std::size_t rows_per_page, pages;
  bool numbered;
};
PageLayout page_layout(std::size_t heading, std::size_t rows);

}  // namespace platform
