#include "files/dataset_search.h"

#include <strings.h>

#include <cerrno>
#include <cstring>

#include "files/file_notes.h"
#include "files/installed_samples.h"
#include "files/polygon_file.h"

namespace {

bool isLetter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isLetterOrDigit(int c) {
    return isLetter(c) || (c >= '0' && c <= '9');
}

// Reads one word and consumes the character that ends it. A word too long for the buffer
// is read to its end and comes back empty, so it matches no name. Returns that character
// (EOF when the file ended the word).
int readWord(FILE* file, char word[DATASET_WORD_SIZE]) {
    int length = 0;
    bool tooLong = false;
    int c = fgetc(file);
    while (c != EOF && isLetterOrDigit(c)) {
        if (length < DATASET_WORD_SIZE - 1) {
            word[length++] = static_cast<char>(c);
        } else {
            tooLong = true;
        }
        c = fgetc(file);
    }
    word[tooLong ? 0 : length] = '\0';
    return c;
}

// Skips to the next letter and pushes it back; false when the file ends first.
bool skipToLetter(FILE* file) {
    int c = fgetc(file);
    while (c != EOF && !isLetter(c)) {
        c = fgetc(file);
    }
    if (c == EOF) {
        return false;
    }
    ungetc(c, file);
    return true;
}

// The datasets file positioned at the named dataset, or nullptr when it has none of that
// name (or cannot be opened).
FILE* openDatasetIn(const char* datasets, const char* name) {
    FILE* file = fopen(datasets, "r");
    if (file == nullptr) {
        noteFile("no dataset file %s: %s", datasets, strerror(errno));
        return nullptr;
    }
    if (findDataset(file, name) != 1) {
        noteFile("no dataset %s in %s", name, datasets);
        fclose(file);
        return nullptr;
    }
    noteFile("dataset %s found in %s", name, datasets);
    return file;
}

}  // namespace

int findDataset(FILE* file, const char* name) {
    char word[DATASET_WORD_SIZE];
    for (;;) {
        int ending = readWord(file, word);
        if (word[0] != '\0' && strcmp(word, name) == 0) {
            return 1;
        }
        if (ending == EOF || !skipToLetter(file)) {
            return 0;
        }
    }
}

FILE* openDataset(const char* name) {
    if (strncasecmp(name, DATASET_PREFIX, strlen(DATASET_PREFIX)) != 0) {
        return nullptr;
    }
    FILE* file = openDatasetIn(DATASET_FILE_NAME, name);
    if (file == nullptr && !installedSamples().empty()) {
        file = openDatasetIn(installedSamples().c_str(), name);
    }
    return file;
}
