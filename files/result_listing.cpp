/*
 * Writes a result as text: the source name in capitals, the operation, the number of polygons,
 * then a block of vertices for each component. writeListingOf does this in either style and sends
 * each piece through the output's write callback, so the same code serves a disk file and other
 * outputs. writeListing and writeResultListing first gather the workspace's result in a
 * WorkspaceListing, while writeListingFile takes content from its caller and leaves the opening of
 * the file to safeWriteFile.
 */
#include "files/result_listing.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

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

// Indexed by the listing kind. A coordinate of 2.25 shows one decimal in the first style and as
// 2.2500 in the second.
const ListingStyle listingStyles[2] = {
    {"  %s : ", "One output polygon.\n", "%d output polygons.\n", "(%.1f,%.1f) ",
     "\n Press any key to continue"},
    {" %s : ", "One output polygon found:\n", "%d output polygons found.\n", "(%.4f,%.4f) ", ""},
};

// Room for a pair of the largest finite doubles in fixed notation.
constexpr int PIECE_SIZE = 720;

// The name bypasses writeFormatted, so PIECE_SIZE does not limit its length and a % in it stays
// plain text.
void writeUpperCaseName(const char* sourceName, const ListingOutput* output) {
    std::string name;
    for (const char* c = sourceName; *c != '\0'; ++c) {
        name += upperCase(*c);
    }
    output->write(name.c_str(), output->context);
}

void writeFormatted(const ListingOutput* output, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

void writeFormatted(const ListingOutput* output, const char* format, ...) {
    char piece[PIECE_SIZE];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(piece, sizeof piece, format, arguments);
    va_end(arguments);
    output->write(piece, output->context);
}

// Numbering starts at 0: a hole of four vertices at index 1 is headed "P1 : hole : 4 vertices".
void writeComponentBlock(const ListingStyle& style, const ListingOutput* output, size_t index,
                         const ListedComponent& component) {
    writeFormatted(output, "\nP%zu :", index);
    output->write(component.hole ? " hole :" : " island :", output->context);
    writeFormatted(output, " %zu vertices\n", component.vertices.size());
    for (const Point& vertex : component.vertices) {
        // The callback is optional; the disk output leaves it null.
        if (output->beforeVertexPair != nullptr) {
            output->beforeVertexPair(output->context);
        }
        writeFormatted(output, style.vertexFormat, vertex.x, vertex.y);
    }
}

void writeToFile(const char* text, void* context) {
    fputs(text, static_cast<FILE*>(context));
}

// The context is the ListingContent that writeListingFile passed to safeWriteFile.
int writeDiskListing(FILE* file, const void* context) {
    ListingOutput output = {writeToFile, nullptr, file};
    writeListingOf(DISK_LISTING, *static_cast<const ListingContent*>(context), &output);
    return 1;
}

// The workspace's result as listing content; the vertices are copied out of the polygons'
// separate x and y arrays.
struct WorkspaceListing {
    std::vector<Point> vertices[MAX_RESULTS];
    ListedComponent components[MAX_RESULTS];
    // Its components span points into this same object, so the content must not outlive it, and a
    // copied WorkspaceListing would still refer to the original's array.
    ListingContent content;

    WorkspaceListing() {
        const int count = resultCount < MAX_RESULTS ? resultCount : MAX_RESULTS;
        for (int k = 0; k < count; ++k) {
            const Polygon& polygon = resultPolygons[k];
            for (int i = 0; i < polygon.count && i < MAX_VERTICES; ++i) {
                vertices[k].push_back({polygon.x[i], polygon.y[i]});
            }
            components[k] = {resultIsHole[k] != 0, vertices[k]};
        }
        // The test on count keeps a negative one from becoming a huge size_t; the listing is then
        // empty.
        content = {sourceName, operationNames[currentOperation],
                   std::span<const ListedComponent>(components,
                                                    count > 0 ? static_cast<size_t>(count) : 0)};
    }
};

}  // namespace

void writeListingOf(int kind, const ListingContent& content, const ListingOutput* output) {
    const ListingStyle& style = listingStyles[kind];
    writeUpperCaseName(content.name, output);
    writeFormatted(output, style.operationFormat, content.operationName);
    if (content.components.size() == 1) {
        output->write(style.onePolygon, output->context);
    } else {
        // An empty result comes here too and reads "0 output polygons".
        writeFormatted(output, style.manyPolygonsFormat,
                       static_cast<int>(content.components.size()));
    }
    for (size_t i = 0; i < content.components.size(); ++i) {
        writeComponentBlock(style, output, i, content.components[i]);
    }
    output->write(style.ending, output->context);
}

int writeListingFile(const char* name, const ListingContent& content) {
    return safeWriteFile(name, writeDiskListing, &content);
}

void writeListing(int kind, const ListingOutput* output) {
    const WorkspaceListing listing;
    writeListingOf(kind, listing.content, output);
}

int writeResultListing(const char* name) {
    const WorkspaceListing listing;
    return writeListingFile(name, listing.content);
}
