/*
 * Sets the contestants for each mode, ours first in both lists, and provides the shoelace sum for
 * ring areas.
 */
#include "contestant.h"

const std::vector<const Contestant*> programContestants = {
    &voxtelaContestant, &clipperContestant, &geosContestant, &boostRescaledContestant,
    &boostUnscaledContestant};
const std::vector<const Contestant*> unboundContestants = {
    &voxtelaUnboundContestant, &clipperContestant, &geosContestant, &boostRescaledContestant,
    &boostUnscaledContestant};

double ringTwiceArea(const Point* ring, size_t count) {
    double twice = 0;
    for (size_t i = 0; i < count; i++) {
        const Point& p = ring[i];
        // The modulo closes the ring: a counter-clockwise unit square gives 2, a clockwise one -2.
        const Point& q = ring[(i + 1) % count];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice;
}
