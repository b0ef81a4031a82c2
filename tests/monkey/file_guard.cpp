/*
 * Stands between the program and four file calls and records what they change while a folder is
 * watched. Each wrapper makes the real call first and notes the path only on success, so failed
 * attempts leave no trace. Starting a watch clears both records; stopping it keeps them for the
 * queries.
 */
#include "file_guard.h"

#include <libgen.h>
#include <limits.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <set>

extern "C" {
// The linker's wrap option binds these names to the library's own functions and sends ordinary
// calls to the __wrap_ versions below.
FILE* __real_fopen(const char* path, const char* mode);
int __real_mkstemp(char* pattern);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);
}

namespace {

bool watching = false;
std::string watchedFolder;  // as realpath gives it
std::vector<std::string> outside;
std::set<std::string> temporaries;

std::string folderOf(const char* path) {
    // dirname may modify its argument, so it gets a copy.
    char copy[PATH_MAX];
    snprintf(copy, sizeof copy, "%s", path);
    char resolved[PATH_MAX];
    // The call succeeded, so the folder exists; if it cannot be resolved it is no
    // folder of ours either.
    return realpath(dirname(copy), resolved) != nullptr ? resolved : std::string();
}

void noteChange(const char* path) {
    if (watching && folderOf(path) != watchedFolder) {
        outside.push_back(path);
    }
}

}  // namespace

void watchFileChanges(const std::string& folder) {
    char resolved[PATH_MAX];
    watchedFolder = realpath(folder.c_str(), resolved) != nullptr ? resolved : folder;
    outside.clear();
    temporaries.clear();
    watching = true;
}

void stopWatchingFileChanges() {
    watching = false;
}

const std::vector<std::string>& filesChangedOutside() {
    return outside;
}

std::vector<std::string> temporariesLeftBehind() {
    return {temporaries.begin(), temporaries.end()};
}

extern "C" {

FILE* __wrap_fopen(const char* path, const char* mode) {
    FILE* file = __real_fopen(path, mode);
    // Any of these letters lets the call create or change the file, "r+" included; plain reads are
    // ignored.
    if (file != nullptr && strpbrk(mode, "wa+") != nullptr) {
        noteChange(path);
    }
    return file;
}

int __wrap_mkstemp(char* pattern) {
    const int descriptor = __real_mkstemp(pattern);
    if (descriptor >= 0 && watching) {
        noteChange(pattern);
        // mkstemp has by now replaced the pattern with the real name, which a later rename or
        // unlink must match exactly to clear the entry.
        temporaries.insert(pattern);
    }
    return descriptor;
}

int __wrap_rename(const char* from, const char* to) {
    const int result = __real_rename(from, to);
    if (result == 0) {
        noteChange(from);
        noteChange(to);
        temporaries.erase(from);
    }
    return result;
}

int __wrap_unlink(const char* path) {
    const int result = __real_unlink(path);
    if (result == 0) {
        noteChange(path);
        temporaries.erase(path);
    }
    return result;
}
}
