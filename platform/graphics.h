#pragma once

// The virtual EGA: two pages of 640 x 350 pixels in the 16 EGA colours, with the drawing
// operations the program uses, under the names it calls them by. Coordinates are
// absolute pixels, (0, 0) top left. Every rectangle's corners are included.

#include <cstdint>

// Adapter and mode numbers of detectgraph/initgraph.
constexpr int ADAPTER_NONE = -2;  // no display could be opened
constexpr int ADAPTER_EGA = 3;    // EGA with 256 KB
constexpr int ADAPTER_VGA = 9;
constexpr int MODE_640X350 = 1;  // two pages
constexpr int MODE_640X480 = 2;  // VGA, one page

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 350;

// setlinestyle
constexpr int LINE_SOLID = 0;
constexpr int LINE_THIN = 1;
constexpr int LINE_THICK = 3;
// setfillstyle
constexpr int FILL_EMPTY = 0;  // paints colour 0
constexpr int FILL_SOLID = 1;
// putimage
constexpr int PUT_COPY = 0;
constexpr int PUT_XOR = 1;
// settextstyle
constexpr int FONT_DEFAULT = 0;
constexpr int TEXT_HORIZONTAL = 0;

void detectgraph(int* adapter, int* mode);
int registerEgaVgaDriver();  // negative when the driver cannot be registered
void initgraph(int* adapter, int* mode, const char* driverPath);
int getmaxx();  // 639
int getmaxy();  // 349

int getgraphmode();
void setgraphmode(int mode);  // graphics on again: screen cleared, defaults restored
void restorecrtmode();        // back to the text screen

void setactivepage(int page);
void setvisualpage(int page);
void setviewport(int left, int top, int right, int bottom, int clip);
void clearviewport();
void cleardevice();

void setcolor(int colour);
int getcolor();
void setlinestyle(int style, unsigned pattern, int thickness);
void setfillstyle(int pattern, int colour);

void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topFlag);
void fillpoly(int numPoints, const int* xy);  // numPoints pairs x, y
void line(int x1, int y1, int x2, int y2);
void putpixel(int x, int y, int colour);
int getpixel(int x, int y);  // of the active page, viewport-relative like putpixel

unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* image);
void putimage(int left, int top, const void* image, int op);

void settextstyle(int font, int direction, int size);
void outtextxy(int x, int y, const char* text);
void outtext(const char* text);  // at the current position, which moves right
void moveto(int x, int y);
int getx();
int gety();
int textwidth(const char* text);   // 8 per character
int textheight(const char* text);  // 8

// For back-ends and tests: whether graphics is on, the page shown, and a page's pixels
// (colour indices, SCREEN_WIDTH x SCREEN_HEIGHT, row by row).
bool graphicsActive();
int visualPage();
const uint8_t* pagePixels(int page);

// The adapter as at program start: graphics off, both pages black, page 0 active and
// shown, the settings of a freshly opened mode.
void resetGraphics();
