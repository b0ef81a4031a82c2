#pragma once

// The listing of the last result: a heading, then per result polygon its number, kind,
// size and vertex pairs. The screen and the disk listing share this layout and differ in
// a few words, in decimals and in their ending.

#include <span>

#include "geometry/point.h"

constexpr int SCREEN_LISTING = 0;
constexpr int DISK_LISTING = 1;

// Where a listing goes: write receives the text piece by piece; beforeVertexPair, when
// set, runs before each vertex pair is written (the screen pages there).
struct ListingOutput {
    void (*write)(const char* text, void* context);
    void (*beforeVertexPair)(void* context);
    void* context;
};

// Writes the listing of resultPolygons, resultIsHole and resultCount in the layout of
// kind. The caller has checked that resultCount is positive.
void writeListing(int kind, const ListingOutput* output);

// The disk listing into the named file: 1 when written, 0 when it could not be written
// (an existing file of that name is then left as it was).
int writeResultListing(const char* name);

// Any result in the same layouts, for a caller whose result is not the workspace's: the
// heading's name (shown in upper case, as sourceName is) and operation name (12 characters,
// as operationNames), and the components in order.
struct ListedComponent {
    bool hole;
    std::span<const Point> vertices;
};
struct ListingContent {
    const char* name;
    const char* operationName;
    std::span<const ListedComponent> components;
};

void writeListingOf(int kind, const ListingContent& content, const ListingOutput* output);
int writeListingFile(const char* name, const ListingContent& content);
