#include "engine/operation_input.h"

#include "geometry/polygon_shape.h"

// Fewer than MIN_VERTICES pass the simplicity test (no edge pair to compare) but enclose
// nothing, so the count is checked first; it also keeps the test inside the record. Vertices
// at the same point count once, as the engine takes them.
int polygonUsable(const Polygon& poly) {
    if (poly.count < MIN_VERTICES || poly.count > MAX_VERTICES ||
        withoutRepeatedVertices(poly).count < MIN_VERTICES) {
        return INPUT_BAD_COUNT;
    }
    return isSimple(poly) ? INPUT_USABLE : INPUT_NOT_SIMPLE;
}
