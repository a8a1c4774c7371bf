// Drawing operations of the graphical programs: a 640x480, 16-colour screen with a current
// position, a drawing colour, a fill colour and two write modes, in the style of the PC graphics
// library the programs were designed for. Everything draws into the index framebuffer
// (framebuffer.h); the backend presents it.
#pragma once

namespace platform {

constexpr int VGA = 9;    // the only driver the programs ask for
constexpr int VGAHI = 2;  // 640x480, 16 colours

constexpr int COPY_PUT = 0;  // setwritemode: plain drawing
constexpr int XOR_PUT = 1;   // setwritemode: lines are XORed with the screen

constexpr int SOLID_FILL = 1;

constexpr int grOk = 0;
constexpr int grNotDetected = -2;  // no display could be opened

// Enters graphics mode: screen cleared, position (0, 0), colour 15, copy mode, default palette.
// The result is kept for graphresult(); a failure leaves the text screen up.
void initgraph(int* driver, int* mode, const char* path);
int graphresult();                    // result of the last initgraph, then grOk until the next
const char* grapherrormsg(int code);  // message text for a result code
void closegraph();                    // back to the text screen
void restorecrtmode();                // back to the text screen (graphics may be entered again)

void setcolor(int color);
int getcolor();
void setwritemode(int mode);

void moveto(int x, int y);
void moverel(int dx, int dy);
void lineto(int x, int y);  // draws from the current position, then moves it
void linerel(int dx, int dy);
int getx();
int gety();

void line(int x1, int y1, int x2, int y2);       // both end points drawn; position unchanged
void rectangle(int x1, int y1, int x2, int y2);  // outline, both corners included
void setfillstyle(int pattern, int color);
void bar(int x1, int y1, int x2, int y2);  // filled, no outline, both corners included
void putpixel(int x, int y, int color);
int getpixel(int x, int y);  // what the program drew; the mouse pointer is never seen here
void outtextxy(int x, int y, const char* text);  // 8x8 font, glyph pixels only, top-left at (x, y)
void setrgbpalette(int entry, int red, int green, int blue);  // components 0..63

}  // namespace platform
