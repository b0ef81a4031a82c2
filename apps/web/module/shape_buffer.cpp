/*
 * Converts shapes between their nested form and a flat run of doubles. The readers share one
 * cursor, *at, which moves past each number as it is taken, so a pair is two shapes read back to
 * back and must end exactly at the buffer's end. A false return can leave the cursor moved and the
 * output partly filled.
 */
#include "apps/web/module/shape_buffer.h"

#include <cmath>

namespace {

// The count at *at, when it is a whole number that the rest of the buffer could hold.
bool readCount(std::span<const double> buffer, size_t* at, size_t* count) {
    if (*at >= buffer.size()) {
        return false;
    }
    const double value = buffer[(*at)++];
    // Written as !(value >= 0) so that NaN is refused too. The bound must be tested before the
    // cast below, which is undefined for infinity or a huge value.
    if (!(value >= 0) || value != std::floor(value) || value > static_cast<double>(buffer.size())) {
        return false;
    }
    *count = static_cast<size_t>(value);
    return true;
}

bool readRing(std::span<const double> buffer, size_t* at, RingPoints* ring) {
    size_t count;
    // Three vertices need six more numbers. The subtraction cannot wrap, because readCount leaves
    // *at no further than the buffer's end.
    if (!readCount(buffer, at, &count) || buffer.size() - *at < 2 * count) {
        return false;
    }
    ring->resize(count);
    for (Point& p : *ring) {
        p = {buffer[*at], buffer[*at + 1]};
        *at += 2;
    }
    return true;
}

void appendRing(std::vector<double>* buffer, const RingPoints& ring) {
    buffer->push_back(static_cast<double>(ring.size()));
    for (const Point& p : ring) {
        buffer->push_back(p.x);
        buffer->push_back(p.y);
    }
}

}  // namespace

bool readShapeBuffer(std::span<const double> buffer, size_t* at, Shape* shape) {
    size_t parts;
    if (!readCount(buffer, at, &parts)) {
        return false;
    }
    shape->assign(parts, {});
    for (ShapePart& part : *shape) {
        size_t rings;
        // Zero rings must be refused here, or rings - 1 below would wrap around.
        if (!readCount(buffer, at, &rings) || rings == 0 || !readRing(buffer, at, &part.outer)) {
            return false;
        }
        part.holes.resize(rings - 1);
        for (RingPoints& hole : part.holes) {
            if (!readRing(buffer, at, &hole)) {
                return false;
            }
        }
    }
    return true;
}

bool readPairBuffer(std::span<const double> buffer, ShapePair* pair) {
    size_t at = 0;
    return readShapeBuffer(buffer, &at, &pair->a) && readShapeBuffer(buffer, &at, &pair->b) &&
           at == buffer.size();
}

// An empty shape becomes the single number 0; a square without holes becomes 1, 1, 4 and eight
// coordinates.
void appendShapeBuffer(std::vector<double>* buffer, const Shape& shape) {
    buffer->push_back(static_cast<double>(shape.size()));
    for (const ShapePart& part : shape) {
        buffer->push_back(static_cast<double>(1 + part.holes.size()));
        appendRing(buffer, part.outer);
        for (const RingPoints& hole : part.holes) {
            appendRing(buffer, hole);
        }
    }
}
