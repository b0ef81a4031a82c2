/*
 * Saves the current pair as text: safeWriteFile is given writePair, which writes polygonA and then
 * polygonB, the order loadPolygonFile reads them in.
 */
#include <cstdio>

#include "files/polygon_file.h"
#include "files/safe_write.h"
#include "geometry/workspace.h"

namespace {

void writeValues(FILE* file, const double* values, int count) {
    for (int i = 0; i < count; ++i) {
        // Four decimals, so 0.00004 goes out as 0.0000.
        fprintf(file, "%.4f ", values[i]);
    }
    fputs("\n", file);
}

void writePolygon(FILE* file, const Polygon& polygon) {
    // Clamped so that the count line agrees with the values after it: -3 gives 0 and two empty
    // lines.
    int count =
        polygon.count < 0 ? 0 : (polygon.count > MAX_VERTICES ? MAX_VERTICES : polygon.count);
    fprintf(file, "%d\n", count);
    writeValues(file, polygon.x, count);
    writeValues(file, polygon.y, count);
}

// Polygon B goes out as stored, reversed or not by the last operation.
int writePair(FILE* file, const void*) {
    writePolygon(file, polygonA);
    writePolygon(file, polygonB);
    return 1;
}

}  // namespace

int savePolygonFile(const char* name) {
    return safeWriteFile(name, writePair, nullptr);
}
