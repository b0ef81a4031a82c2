#include <strings.h>
#include <sys/stat.h>

#include <cstdio>

#include "files/dataset_search.h"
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

// "poly.dat" positioned at the named dataset, or nullptr when the name is not one.
FILE* openDataset(const char* name) {
    if (strncasecmp(name, DATASET_PREFIX, 4) != 0) {
        return nullptr;
    }
    FILE* file = fopen(DATASET_FILE_NAME, "r");
    if (file != nullptr && findDataset(file, name) != 1) {
        fclose(file);
        file = nullptr;
    }
    return file;
}

// A folder opens for reading here but is no data file.
FILE* openDataFile(const char* name) {
    FILE* file = fopen(name, "r");
    struct stat status;
    if (file != nullptr && (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))) {
        fclose(file);
        file = nullptr;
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
        return LOAD_INVALID;
    }
    polygonA = scratchA;
    polygonB = scratchB;
    recordSource(name);
    return LOAD_DONE;
}
