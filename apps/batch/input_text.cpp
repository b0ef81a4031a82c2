/*
 * Opens an input by name and reads it whole, leaving the reason for a failure in *problem for the
 * caller to print. readInputText closes what openInput opened however the reading ends, but leaves
 * stdin open.
 */
#include "apps/batch/input_text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/dataset_search.h"

namespace {

bool refuse(std::string* problem, const char* reason) {
    *problem = reason;
    return false;
}

}  // namespace

bool openInput(const char* name, bool datasetsToo, FILE** file, std::string* problem) {
    if (strcmp(name, "-") == 0) {
        *file = stdin;
        // Typed input ends only with Ctrl+D; without a word the tool would seem to hang.
        if (isatty(STDIN_FILENO) == 1) {
            fputs("voxtela-batch: reading from the terminal; Ctrl+D ends the input\n", stderr);
        }
    } else {
        *file = datasetsToo ? openDataset(name) : nullptr;
        // Without a dataset the name is tried as a plain path, so the errno tested below comes
        // from fopen.
        if (*file == nullptr) {
            *file = fopen(name, "r");
        }
        if (*file == nullptr) {
            return refuse(problem, errno == ENOENT
                                       ? "file not found"
                                       : ("cannot read: " + std::string(strerror(errno))).c_str());
        }
    }
    struct stat status;
    // On POSIX systems fopen can open a directory for reading, and the failure would show only at
    // the first read. Standard input can be a directory too, by redirection.
    if (fstat(fileno(*file), &status) == 0 && S_ISDIR(status.st_mode)) {
        if (*file != stdin) {
            fclose(*file);
        }
        return refuse(problem, "is a directory");
    }
    return true;
}

bool readInputText(const char* name, bool datasetsToo, std::string* text, std::string* problem) {
    FILE* file;
    if (!openInput(name, datasetsToo, &file, problem)) {
        return false;
    }
    text->clear();
    char block[1 << 16];
    size_t read;
    while ((read = fread(block, 1, sizeof block, file)) > 0) {
        text->append(block, read);
    }
    const bool failed = ferror(file) != 0;
    // fclose may change errno, so the reason is saved before the file is closed.
    const int reason = errno;
    if (file != stdin) {
        fclose(file);
    }
    if (failed) {
        *problem = "cannot read: " + std::string(strerror(reason));
        return false;
    }
    return true;
}
