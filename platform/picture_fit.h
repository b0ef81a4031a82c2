#pragma once

// Where the 640 x 350 picture goes in a window of a given size, and the size a window opens
// at. The picture keeps the 4:3 shape of a monitor of the time, centred with black bars.
// Pixels stay even at any size ("sharp bilinear"): the picture is first scaled by whole
// factors with nearest-neighbour pixels, and only the rest of the way to its place, a
// fraction of a pixel each, smoothly (linear). When whole factors alone come within 3 % of the
// 4:3 place each way, the picture is shown at exactly those factors: a few percent of shape
// is not worth blurring every pixel for, and an exact multiple is shown pixel for pixel.

struct PictureFit {
    int x = 0;  // the picture's rectangle in the window's pixels
    int y = 0;
    int width = 0;
    int height = 0;
    int scaleX = 1;  // the whole factors of the nearest-neighbour step
    int scaleY = 1;
    bool smooth = false;  // a linear step from the whole-factor size to width x height
};

PictureFit fitPicture(int windowWidth, int windowHeight);

// The window's opening size: 640k x 480k for the largest k >= 1 at which the window and its
// frame fit the desktop's usable area.
void openingSize(int usableWidth, int usableHeight, int frameWidth, int frameHeight, int* width,
                 int* height);

// A window pixel's screen pixel, clamped to the screen; and the window pixel at the centre
// of a screen pixel.
void windowToScreen(const PictureFit& fit, int windowX, int windowY, int* x, int* y);
void screenToWindow(const PictureFit& fit, int x, int y, int* windowX, int* windowY);
