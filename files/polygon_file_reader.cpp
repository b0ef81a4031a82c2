#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/dataset_search.h"
#include "files/file_notes.h"
#include "files/polygon_file.h"
#include "files/source_record.h"
#include "files/value_reader.h"
#include "geometry/workspace.h"

namespace {

int readPolygon(FILE* file, Polygon* polygon) {
    if (readVertexCount(file, &polygon->count) != 1) {
        return -1;
    }
    for (int i = 0; i < polygon->count; ++i) {
        if (readCoordinate(file, &polygon->x[i]) != 1) {
            return -1;
        }
    }
    for (int i = 0; i < polygon->count; ++i) {
        if (readCoordinate(file, &polygon->y[i]) != 1) {
            return -1;
        }
    }
    return 1;
}

// A folder opens for reading here but is no data file.
FILE* openDataFile(const char* name) {
    FILE* file = fopen(name, "r");
    if (file == nullptr) {
        noteFile("cannot open %s: %s", name, strerror(errno));
        return nullptr;
    }
    struct stat status;
    if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) {
        noteFile("%s is a folder, not a data file", name);
        fclose(file);
        return nullptr;
    }
    return file;
}

}  // namespace

// The pair is read into scratch records and copied only when both are whole, so a bad
// file leaves the current pair and its source record as they were.
int loadPolygonFile(const char* name) {
    FILE* file = openDataset(name);
    if (file == nullptr) {
        file = openDataFile(name);
    }
    if (file == nullptr) {
        return LOAD_NOT_FOUND;
    }
    static Polygon scratchA;
    static Polygon scratchB;
    int read = readPolygon(file, &scratchA) == 1 && readPolygon(file, &scratchB) == 1;
    fclose(file);
    if (!read) {
        noteFile("%s holds no valid pair", name);
        return LOAD_INVALID;
    }
    polygonA = scratchA;
    polygonB = scratchB;
    recordSource(name);
    return LOAD_DONE;
}
