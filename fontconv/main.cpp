// vexfont: converts the characters 0 to z of a stroke font into an editor shape file.
#include "fontconv/vexfont.h"

int main(int argc, char** argv) { return vexfont::program_main(argc, argv); }
