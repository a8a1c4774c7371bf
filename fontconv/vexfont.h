// vexfont's main routine: the command line, the opening of input and output, the reading and
// checking of the font, the banner, the conversion and the judgement of the output.
#pragma once

namespace vexfont {

// Runs the converter on the real standard streams; returns the exit status.
int program_main(int argc, char** argv);

}  // namespace vexfont
