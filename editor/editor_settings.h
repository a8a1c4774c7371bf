// The build configuration of the editor: vexdraw (1.7) or its version-1.6 configuration
// vexdraw16, chosen by the compile definition VEXDRAW_VERSION_16. This is the only place that
// reads it; the program code asks these constants.
#pragma once

namespace vexdraw::settings {

#if defined(VEXDRAW_VERSION_16) && VEXDRAW_VERSION_16
constexpr bool version_16 = true;
#else
constexpr bool version_16 = false;
#endif

// The second line of the title block.
constexpr const char* version_line = version_16 ? "Version 1.6" : "Version 1.7";

// Factor applied to every coordinate before the preview encoding (space bar). The ROM binary
// always encodes the stored coordinates.
constexpr double encoder_scale = version_16 ? 0.5 : 1.0;

// The at-sign key (turned copy of shape 0 into the next shape, with the rebuild `trans`).
constexpr bool has_turned_copy = !version_16;

// How the preview walks the record buffer: bounded by the current shape's count, or (1.6) to the
// first end flag, at most the whole buffer.
constexpr bool preview_to_end_flag = version_16;

}  // namespace vexdraw::settings
