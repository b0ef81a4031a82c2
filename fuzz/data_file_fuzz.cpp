// The polygon data file reader and the dataset search on arbitrary bytes: the bytes are
// both "poly.dat" and a data file of their own, and the name looked up is arbitrary too.
// Input: a name (up to the first newline, at most 80 bytes), then the file's bytes.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/polygon_file.h"
#include "geometry/workspace.h"

namespace {

constexpr const char* PAIR_FILE_NAME = "pair.dat";
constexpr size_t MAX_NAME_LENGTH = 80;

void writeFile(const char* name, const uint8_t* data, size_t size) {
    FILE* file = fopen(name, "wb");
    if (file == nullptr || fwrite(data, 1, size, file) != size || fclose(file) != 0) {
        perror(name);
        abort();
    }
}

void check(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "data file fuzz: %s\n", what);
        abort();
    }
}

bool pairIsWhole(const Polygon& poly) {
    if (poly.count < 0 || poly.count > MAX_VERTICES) {
        return false;
    }
    for (int i = 0; i < poly.count; ++i) {
        if (!std::isfinite(poly.x[i]) || !std::isfinite(poly.y[i])) {
            return false;
        }
    }
    return true;
}

bool terminatedWithin(const char* text, int size) {
    return memchr(text, '\0', static_cast<size_t>(size)) != nullptr;
}

struct Snapshot {
    Polygon a;
    Polygon b;
    char name[SOURCE_NAME_SIZE];
    char title[SOURCE_TITLE_SIZE];
};

Snapshot takeSnapshot() {
    Snapshot s;
    s.a = polygonA;
    s.b = polygonB;
    memcpy(s.name, sourceName, sizeof s.name);
    memcpy(s.title, sourceTitle, sizeof s.title);
    return s;
}

bool unchangedSince(const Snapshot& s) {
    return memcmp(&s.a, &polygonA, sizeof s.a) == 0 && memcmp(&s.b, &polygonB, sizeof s.b) == 0 &&
           memcmp(s.name, sourceName, sizeof s.name) == 0 &&
           memcmp(s.title, sourceTitle, sizeof s.title) == 0;
}

// Checks what one load promises: a status of the three, a whole pair with its source
// recorded after success, and nothing touched otherwise.
int loadAndCheck(const char* name) {
    const Snapshot before = takeSnapshot();
    const int status = loadPolygonFile(name);
    check(status == LOAD_DONE || status == LOAD_NOT_FOUND || status == LOAD_INVALID,
          "status out of range");
    if (status == LOAD_DONE) {
        check(pairIsWhole(polygonA) && pairIsWhole(polygonB), "loaded pair is not whole");
        check(terminatedWithin(sourceName, SOURCE_NAME_SIZE), "source name unterminated");
        check(terminatedWithin(sourceTitle, SOURCE_TITLE_SIZE), "source title unterminated");
    } else {
        check(unchangedSince(before), "a failed load changed the workspace");
    }
    return status;
}

char folder[] = "/tmp/voxtela-fuzz-data-XXXXXX";

void removeFolder() {
    unlink(DATASET_FILE_NAME);
    unlink(PAIR_FILE_NAME);
    rmdir(folder);
}

}  // namespace

// Everything happens in a private folder, so no name the fuzzer makes up reaches a file
// outside it.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
        perror("data file fuzz: scratch folder");
        abort();
    }
    atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t* newline = static_cast<const uint8_t*>(memchr(data, '\n', size));
    const size_t nameLength = newline != nullptr ? static_cast<size_t>(newline - data) : 0;
    if (nameLength > MAX_NAME_LENGTH) {
        return -1;
    }
    std::string name(reinterpret_cast<const char*>(data), nameLength);
    // A path would leave the folder; a NUL ends the name as the C library sees it anyway.
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    const uint8_t* contents = newline != nullptr ? newline + 1 : data;
    const size_t contentsSize = size - static_cast<size_t>(contents - data);

    writeFile(DATASET_FILE_NAME, contents, contentsSize);
    writeFile(PAIR_FILE_NAME, contents, contentsSize);
    check(loadAndCheck(PAIR_FILE_NAME) != LOAD_NOT_FOUND, "an existing file was not found");
    loadAndCheck(name.c_str());
    return 0;
}
