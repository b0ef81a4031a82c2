#include "engine/operation_input.h"

#include "geometry/polygon_shape.h"

// Fewer than 3 vertices pass the simplicity test (no edge pair to compare) but enclose
// nothing, so they are refused first.
int polygonUsable(const Polygon& poly) {
    if (poly.count < 3) {
        return INPUT_TOO_FEW_VERTICES;
    }
    return isSimple(poly) ? INPUT_USABLE : INPUT_NOT_SIMPLE;
}
