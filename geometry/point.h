#pragma once

// The two value types in which points and edges travel between the kernel's functions.

struct Point {
    double x;
    double y;
};

// A segment runs from (x1, y1) at parameter 0 to (x2, y2) at parameter 1. Segment
// intersection also returns its pair of result points in one.
struct Segment {
    double x1;
    double y1;
    double x2;
    double y2;
};

inline Point segmentStart(Segment s) {
    return {s.x1, s.y1};
}
inline Point segmentEnd(Segment s) {
    return {s.x2, s.y2};
}
