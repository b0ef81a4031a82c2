#pragma once

// The pair's coordinates mapped uniformly into the unit square, where the engine's tolerance
// of 1e-7 then stands for 1e-7 times the larger side of the pair's bounding box; and back.

#include "formats/shape.h"

struct UnitFrame {
    double originX;
    double originY;
    double scale;  // the larger side of the pair's box (1 for an identity frame)
};

// The frame of the pair's box, its lower-left corner at the origin. With keepUnitSquare a pair
// that lies in the unit square already keeps its coordinates as they are (the pair file's
// meaning). false when the box is wider than the largest double.
bool frameOfPair(const ShapePair& pair, bool keepUnitSquare, UnitFrame* frame);

inline Point toUnit(const UnitFrame& frame, Point p) {
    return {(p.x - frame.originX) / frame.scale, (p.y - frame.originY) / frame.scale};
}
inline Point fromUnit(const UnitFrame& frame, Point p) {
    return {p.x * frame.scale + frame.originX, p.y * frame.scale + frame.originY};
}
