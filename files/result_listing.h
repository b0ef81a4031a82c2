#pragma once

// The listing of the last result: a heading, then per result polygon its number, kind,
// size and vertex pairs. The screen and the disk listing share this layout and differ in
// a few words, in decimals and in their ending.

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
