#include "ui/screen.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "ui/colours.h"
#include "ui/keys.h"

int16_t graphMode = 0;
int16_t maxX = 0;
int16_t maxY = 0;
double xScale = 0.0;
double yScale = 0.0;
double xInverseScale = 0.0;
double yInverseScale = 0.0;
int16_t promptX = 0;
int16_t promptTop = 0;
unsigned char cursorImage[IMAGE_BUFFER_SIZE];
unsigned char markImageA[IMAGE_BUFFER_SIZE];
unsigned char markImageB[IMAGE_BUFFER_SIZE];
int16_t mousePresent = 0;

void resetScreen() {
    graphMode = 0;
    maxX = 0;
    maxY = 0;
    xScale = 0.0;
    yScale = 0.0;
    xInverseScale = 0.0;
    yInverseScale = 0.0;
    promptX = 0;
    promptTop = 0;
    memset(cursorImage, 0, sizeof cursorImage);
    memset(markImageA, 0, sizeof markImageA);
    memset(markImageB, 0, sizeof markImageB);
    mousePresent = 0;
}

namespace {

constexpr int GLYPH_WIDTH = 8;
constexpr int TEXT_BUFFER_SIZE = 140;
constexpr const char* NO_ADAPTER_MESSAGE =
    "\nProgram requires VGA or 256K EGA graphics capability.";

// There is no window to show a start-up failure in, so it goes to the terminal as well
// as to the text screen.
void reportStartupFailure(const char* text) {
    consoleWrite(text);
    fputs(text, stdout);
    fflush(stdout);
}

// A vertex mark: a 2 x 2 block of colour, captured and erased again by an XOR put.
void buildMark(int colour, unsigned char* image) {
    setfillstyle(FILL_SOLID, colour);
    bar(0, 0, 1, 1);
    getimage(0, 0, 1, 1, image);
    putimage(0, 0, image, PUT_XOR);
}

// The cross-hair: four arms of three pixels at distances 2 to 4 from the centre (5, 5).
void buildCursor() {
    for (int d = 2; d <= 4; ++d) {
        putpixel(5, 5 - d, CURSOR_COLOUR);
        putpixel(5 - d, 5, CURSOR_COLOUR);
        putpixel(5 + d, 5, CURSOR_COLOUR);
        putpixel(5, 5 + d, CURSOR_COLOUR);
    }
    getimage(0, 0, 9, 9, cursorImage);
    putimage(0, 0, cursorImage, PUT_XOR);
}

// Coordinates from a data file may lie far outside the unit square; converting a double
// beyond the range of int is undefined, so the pixel is held to the 16-bit range first.
int truncateToPixel(double value) {
    if (!(value > -32768.0)) {  // NaN included
        return -32768;
    }
    if (value > 32767.0) {
        return 32767;
    }
    return static_cast<int>(value);
}

}  // namespace

bool setupGraphics() {
    int adapter = 0;
    int mode = 0;
    detectgraph(&adapter, &mode);
    if (adapter != ADAPTER_EGA && adapter != ADAPTER_VGA) {
        reportStartupFailure(NO_ADAPTER_MESSAGE);
        return false;
    }
    // The program needs two pages, which the VGA's 640 x 480 mode does not have.
    if (mode == MODE_640X480) {
        mode = MODE_640X350;
    }
    if (registerEgaVgaDriver() < 0) {
        reportStartupFailure("\nEGAVGA.OBJ must be included in GRAPHICS.LIB\n");
        return false;
    }
    initgraph(&adapter, &mode, "");
    if (adapter < 0) {  // the display went away between detection and opening
        reportStartupFailure(NO_ADAPTER_MESSAGE);
        return false;
    }
    graphMode = static_cast<int16_t>(mode);

    maxX = static_cast<int16_t>(getmaxx());
    maxY = static_cast<int16_t>(getmaxy());
    xScale = maxX - SQUARE_RIGHT_MARGIN;
    yScale = maxY - SQUARE_BOTTOM_MARGIN;
    xInverseScale = 1.0 / xScale;
    yInverseScale = 1.0 / yScale;
    promptX = 8;
    promptTop = static_cast<int16_t>(maxY - 13);

    setviewport(0, 0, maxX, maxY, 1);
    buildMark(POLYGON_A_COLOUR, markImageA);
    buildMark(POLYGON_B_COLOUR, markImageB);
    buildCursor();
    settextstyle(FONT_DEFAULT, TEXT_HORIZONTAL, 1);

    if (mouseReset() != 0) {
        mousePresent = 1;
        mouseSetColumnLimits(CURSOR_MARGIN, cursorRightLimit());
        mouseSetRowLimits(CURSOR_MARGIN, cursorBottomLimit());
        mouseSetPage(DRAWING_PAGE);
    }
    return true;
}

int worldToScreenX(double x) {
    return truncateToPixel(x * xScale + 0.5);
}

int worldToScreenY(double y) {
    return truncateToPixel((1.0 - y) * yScale + 0.5);
}

double screenToWorldX(int px) {
    return px * xInverseScale;
}

double screenToWorldY(int py) {
    return 1.0 - py * yInverseScale;
}

void showPage(int page) {
    setactivepage(page);
    setvisualpage(page);
}

void drawStatusBar() {
    setfillstyle(FILL_SOLID, STATUS_BAR_FILL_COLOUR);
    setcolor(STATUS_BAR_OUTLINE_COLOUR);
    bar3d(0, promptTop, maxX, maxY, 0, 0);
    setcolor(normalColor);
}

void enterDrawingPage() {
    showPage(DRAWING_PAGE);
    cleardevice();
    drawStatusBar();
}

void clearDrawingArea() {
    setviewport(0, 0, maxX, promptTop - 1, 1);
    clearviewport();
    setviewport(0, 0, maxX, maxY, 1);
}

void leaveDrawingPage() {
    cleardevice();
    setfillstyle(FILL_EMPTY, BACKGROUND_COLOUR);
    setcolor(normalColor);
    showPage(MENU_PAGE);
}

int showMessage(int x, int y, int colour, const char* text) {
    const int width = textwidth(text);
    clearMessage(x, y);
    setcolor(colour);
    outtextxy(x, y, text);
    setcolor(normalColor);
    return x + width + 8;
}

// Under the empty fill that holds between commands, so the strip is painted black.
void clearMessage(int x, int y) {
    bar(x, y, maxX, y + 8);
}

void drawTextf(int x, int y, int colour, const char* format, ...) {
    char text[TEXT_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    setcolor(colour);
    outtextxy(x, y, text);
    setcolor(normalColor);
}

int promptInput(int x, int y, char* buffer) {
    moveto(x, y);
    setcolor(TYPED_TEXT_COLOUR);
    const int fieldStart = x;
    int length = 0;
    for (;;) {
        const int16_t key = readKey();
        if (key == KEY_ENTER) {
            buffer[length] = '\0';
            setcolor(normalColor);
            return 1;
        }
        if (key == KEY_ESC) {
            buffer[0] = '\0';
            setcolor(normalColor);
            return 0;
        }
        if (key >= 32 && key <= 126) {
            if (x < PROMPT_RIGHT_LIMIT) {
                const char typed[2] = {static_cast<char>(key), '\0'};
                outtext(typed);
                x = getx();
                buffer[length++] = typed[0];
            }
        } else if (key == KEY_BACKSPACE && x > fieldStart) {
            x -= GLYPH_WIDTH;
            --length;
            moveto(x, y);
            bar(x, y, x + GLYPH_WIDTH, y + GLYPH_WIDTH);
        }
    }
}
