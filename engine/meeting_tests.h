#pragma once

// The point-on-segment test and the meeting of two segments, as a pass takes them.
//
// The kernel's tests bound cross products by EPSILON, an area: a point counts as on a
// segment of length L within EPSILON / L of its line (1e-5 across a side of length 0.01), and
// two segments whose lengths multiply to less than EPSILON count as parallel at any angle.
// Near contact those bands take in vertices that snapping cannot bring onto the segment
// without moving them further than it may, and the steps disagree again. The second pass
// measures both the same way everywhere instead: a point is on a segment within EPSILON of
// it, its parameter the projection along the segment, and two segments are parallel when the
// sine of their angle is below EPSILON. The tolerances along a segment (its parameter within
// EPSILON of an end) and between points (samePoint) stay as they are.

#include <cmath>

#include "geometry/point.h"
#include "geometry/segment_intersection.h"
#include "geometry/tolerance.h"

enum class MeetingRule { Tolerant, ByDistance };

// pointOnSegment, or under ByDistance within EPSILON of the segment: the same result codes,
// *t written under the same conditions (the line test passed on a segment of non-zero length).
inline int onSegment(Point p, Segment s, double* t, MeetingRule rule);
// segmentIntersection, or under ByDistance with the parallel test on the angle and the ends
// of a shared stretch found by onSegment.
inline int segmentsMeet(Segment* out, Segment a, Segment b, MeetingRule rule);
// segmentsMeet for a pair whose bounding boxes (segmentBox) are known not to lie apart
// (boxesApart), the test it starts with.
inline int boxedSegmentsMeet(Segment* out, Segment a, Segment b, MeetingRule rule);

// onSegment for many points against one segment: which of its cases the segment takes (of
// zero length, vertical, horizontal or oblique under the kernel's rule, measured by distance
// under the other) and its extents are worked out once. Each case computes onSegment's own
// expressions on the same values, so every point gets the same result and the same *t.
enum class SegmentShape { Point, Vertical, Horizontal, Oblique, Measured };
struct PreparedSegment {
    Segment s;
    double dx;             // s.x2 - s.x1
    double dy;             // s.y2 - s.y1
    double lengthSquared;  // dx * dx + dy * dy
    double band;           // EPSILON * EPSILON * lengthSquared, the distance rule's bound
    SegmentShape shape;
};
inline PreparedSegment prepareSegment(Segment s, MeetingRule rule);
inline int onPreparedSegment(const PreparedSegment& segment, Point p, double* t);

// On the path of every pair of edges and every boundary test, so defined here to be inlined.

inline int pointWithinSegment(Point p, Segment s, double* t) {
    if (nearlyEqual(s.x1, s.x2) && nearlyEqual(s.y1, s.y2)) {
        return nearlyEqual(p.x, s.x1) && nearlyEqual(p.y, s.y1);
    }
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double lengthSquared = dx * dx + dy * dy;
    // The cross product is the distance from the line times the length.
    const double cross = (p.x - s.x1) * dy - (p.y - s.y1) * dx;
    if (cross * cross > EPSILON * EPSILON * lengthSquared) {
        return 0;
    }
    const double param = ((p.x - s.x1) * dx + (p.y - s.y1) * dy) / lengthSquared;
    *t = param;
    return greaterOrNearlyEqual(param, 0.0) && greaterOrNearlyEqual(1.0, param) ? 1 : 0;
}

inline int onSegment(Point p, Segment s, double* t, MeetingRule rule) {
    return rule == MeetingRule::Tolerant ? pointOnSegment(p, s, t) : pointWithinSegment(p, s, t);
}

// lineIntersection with the parallel test on the sine of the angle.
inline int linesCrossWithin(Point* out, Segment a, Segment b) {
    return linesCross(out, a, b, [](double d, double d1x, double d1y, double d2x, double d2y) {
        return d * d <= EPSILON * EPSILON * (d1x * d1x + d1y * d1y) * (d2x * d2x + d2y * d2y);
    });
}

inline int segmentsMeet(Segment* out, Segment a, Segment b, MeetingRule rule) {
    return rule == MeetingRule::Tolerant
               ? segmentIntersection(out, a, b)
               : segmentsMeeting(out, a, b, linesCrossWithin, pointWithinSegment);
}

inline int boxedSegmentsMeet(Segment* out, Segment a, Segment b, MeetingRule rule) {
    return rule == MeetingRule::Tolerant
               ? boxedSegmentsMeeting(out, a, b, lineIntersection, pointOnSegment)
               : boxedSegmentsMeeting(out, a, b, linesCrossWithin, pointWithinSegment);
}

inline PreparedSegment prepareSegment(Segment s, MeetingRule rule) {
    PreparedSegment prepared;
    prepared.s = s;
    prepared.dx = s.x2 - s.x1;
    prepared.dy = s.y2 - s.y1;
    prepared.lengthSquared = prepared.dx * prepared.dx + prepared.dy * prepared.dy;
    prepared.band = EPSILON * EPSILON * prepared.lengthSquared;
    const int vertical = nearlyEqual(s.x1, s.x2);
    const int horizontal = nearlyEqual(s.y1, s.y2);
    if (vertical && horizontal) {
        prepared.shape = SegmentShape::Point;
    } else if (rule == MeetingRule::ByDistance) {
        prepared.shape = SegmentShape::Measured;
    } else if (vertical) {
        prepared.shape = SegmentShape::Vertical;
    } else if (horizontal) {
        prepared.shape = SegmentShape::Horizontal;
    } else {
        prepared.shape = SegmentShape::Oblique;
    }
    return prepared;
}

// The cases in pointOnSegment's and pointWithinSegment's order of tests; a zero-length
// segment is the same test under both rules.
inline int onPreparedSegment(const PreparedSegment& segment, Point p, double* t) {
    const Segment& s = segment.s;
    double param;
    switch (segment.shape) {
        case SegmentShape::Oblique:
            if (!nearlyEqual((p.x - s.x1) * segment.dy, (p.y - s.y1) * segment.dx)) {
                return 0;
            }
            param = (p.x - s.x1) / segment.dx;
            break;
        case SegmentShape::Vertical:
            if (!nearlyEqual(p.x, s.x1)) {
                return 0;
            }
            param = (p.y - s.y1) / segment.dy;
            break;
        case SegmentShape::Horizontal:
            if (!nearlyEqual(p.y, s.y1)) {
                return 0;
            }
            param = (p.x - s.x1) / segment.dx;
            break;
        case SegmentShape::Measured: {
            const double cross = (p.x - s.x1) * segment.dy - (p.y - s.y1) * segment.dx;
            if (cross * cross > segment.band) {
                return 0;
            }
            param = ((p.x - s.x1) * segment.dx + (p.y - s.y1) * segment.dy) / segment.lengthSquared;
            break;
        }
        default:
            return nearlyEqual(p.x, s.x1) && nearlyEqual(p.y, s.y1);
    }
    *t = param;
    return greaterOrNearlyEqual(param, 0.0) && greaterOrNearlyEqual(1.0, param) ? 1 : 0;
}
