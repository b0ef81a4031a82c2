/*
 * Turns the last result into text and passes it piece by piece to a ListingOutput, so one layout
 * serves different destinations. writeListing picks a style by kind, then sends the heading, the
 * polygon blocks and the ending in that order. For the disk, writeDiskListing wraps the open FILE
 * in such an output and calls writeListing.
 */
#include "files/result_listing.h"

#include <cstdarg>
#include <cstdio>

#include "files/safe_write.h"
#include "files/source_record.h"
#include "geometry/workspace.h"

namespace {

struct ListingStyle {
    const char* operationFormat;
    const char* onePolygon;
    const char* manyPolygonsFormat;
    const char* vertexFormat;
    const char* ending;
};

// Indexed by kind, so the rows must stay in the order SCREEN_LISTING, DISK_LISTING. The formats
// reach printf at run time: the operation takes one string, the polygon count one int, a vertex
// two doubles.
const ListingStyle listingStyles[2] = {
    {"  %s : ", "One output polygon.\n", "%d output polygons.\n", "(%.1f,%.1f) ",
     "\n Press any key to continue"},
    {" %s : ", "One output polygon found:\n", "%d output polygons found.\n", "(%.4f,%.4f) ", ""},
};

// Room for a pair of the largest finite doubles in fixed notation.
constexpr int PIECE_SIZE = 720;

// Works on a copy, so sourceName keeps its own case; the loop stops one short of the buffer to
// leave room for the terminator.
void writeUpperCaseName(const ListingOutput* output) {
    char name[SOURCE_NAME_SIZE];
    int i = 0;
    for (; i < SOURCE_NAME_SIZE - 1 && sourceName[i] != '\0'; ++i) {
        name[i] = upperCase(sourceName[i]);
    }
    name[i] = '\0';
    output->write(name, output->context);
}

void writeFormatted(const ListingOutput* output, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

void writeFormatted(const ListingOutput* output, const char* format, ...) {
    char piece[PIECE_SIZE];
    va_list arguments;
    va_start(arguments, format);
    // Text longer than the buffer is cut at PIECE_SIZE - 1 characters and still terminated.
    vsnprintf(piece, sizeof piece, format, arguments);
    va_end(arguments);
    output->write(piece, output->context);
}

void writePolygonBlock(const ListingStyle& style, const ListingOutput* output, int index) {
    const Polygon& polygon = resultPolygons[index];
    writeFormatted(output, "\nP%d :", index);
    output->write(resultIsHole[index] ? " hole :" : " island :", output->context);
    writeFormatted(output, " %d vertices\n", polygon.count);
    for (int i = 0; i < polygon.count && i < MAX_VERTICES; ++i) {
        if (output->beforeVertexPair != nullptr) {
            output->beforeVertexPair(output->context);
        }
        writeFormatted(output, style.vertexFormat, polygon.x[i], polygon.y[i]);
    }
}

void writeToFile(const char* text, void* context) {
    fputs(text, static_cast<FILE*>(context));
}

int writeDiskListing(FILE* file, const void*) {
    // No beforeVertexPair here, so the vertex loop runs without pausing; the FILE travels as the
    // context that writeToFile casts back.
    ListingOutput output = {writeToFile, nullptr, file};
    writeListing(DISK_LISTING, &output);
    return 1;
}

}  // namespace

void writeListing(int kind, const ListingOutput* output) {
    const ListingStyle& style = listingStyles[kind];
    writeUpperCaseName(output);
    writeFormatted(output, style.operationFormat, operationNames[currentOperation]);
    if (resultCount == 1) {
        output->write(style.onePolygon, output->context);
    } else {
        writeFormatted(output, style.manyPolygonsFormat, resultCount);
    }
    for (int i = 0; i < resultCount && i < MAX_RESULTS; ++i) {
        writePolygonBlock(style, output, i);
    }
    output->write(style.ending, output->context);
}

int writeResultListing(const char* name) {
    return safeWriteFile(name, writeDiskListing, nullptr);
}
