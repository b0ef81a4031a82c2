#include "files/safe_write.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files/file_notes.h"

namespace {

constexpr const char* TEMPORARY_PREFIX = ".voxtela-";

// Runs the writer and checks that everything reached the file, closing it in any case.
// errno keeps the first failure's reason.
int writeAndClose(FILE* file, ContentWriter writeContent, const void* context) {
    errno = 0;
    int written = writeContent(file, context);
    if (fflush(file) != 0 || ferror(file)) {
        written = 0;
    }
    if (written && fsync(fileno(file)) != 0 && errno != EINVAL && errno != EROFS) {
        written = 0;
    }
    const int reason = errno != 0 ? errno : EIO;
    if (fclose(file) != 0) {
        written = 0;
    } else if (!written) {
        errno = reason;
    }
    return written;
}

// Removes the temporary file of a failed write, keeping the failure's reason in errno.
void discardTemporary(const char* temporary) {
    const int reason = errno;
    unlink(temporary);
    errno = reason;
}

// A device or pipe is written in place: there is nothing to replace, and renaming over
// it would put a plain file where the device was.
int writeInPlace(const char* name, ContentWriter writeContent, const void* context) {
    FILE* file = fopen(name, "w");
    if (file == nullptr) {
        return 0;
    }
    return writeAndClose(file, writeContent, context);
}

// The temporary file's name: the target's folder, then a hidden name of our own.
int temporaryPattern(const char* target, char pattern[PATH_MAX]) {
    const char* slash = strrchr(target, '/');
    int folderLength = slash == nullptr ? 0 : static_cast<int>(slash - target) + 1;
    int length =
        snprintf(pattern, PATH_MAX, "%.*s%sXXXXXX", folderLength, target, TEMPORARY_PREFIX);
    return length > 0 && length < PATH_MAX;
}

mode_t newFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

int replaceFile(const char* target, mode_t mode, ContentWriter writeContent, const void* context) {
    char temporary[PATH_MAX];
    if (!temporaryPattern(target, temporary)) {
        return 0;
    }
    int descriptor = mkstemp(temporary);
    if (descriptor < 0) {
        return 0;
    }
    FILE* file = fchmod(descriptor, mode) == 0 ? fdopen(descriptor, "w") : nullptr;
    if (file == nullptr) {
        const int reason = errno;
        close(descriptor);
        errno = reason;
        discardTemporary(temporary);
        return 0;
    }
    if (!writeAndClose(file, writeContent, context) || rename(temporary, target) != 0) {
        discardTemporary(temporary);
        return 0;
    }
    return 1;
}

// Writes the file as safeWriteFile promises.
int writeWhole(const char* name, ContentWriter writeContent, const void* context) {
    if (name == nullptr || name[0] == '\0') {
        errno = ENOENT;
        return 0;
    }
    // A link is followed, so that the file it points at is replaced, not the link.
    char resolved[PATH_MAX];
    const char* target = name;
    struct stat status;
    if (lstat(name, &status) == 0 && S_ISLNK(status.st_mode) &&
        realpath(name, resolved) != nullptr) {
        target = resolved;
    }
    if (stat(target, &status) != 0) {
        return replaceFile(target, newFileMode(), writeContent, context);
    }
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return 0;
    }
    if (access(target, W_OK) != 0) {
        return 0;
    }
    if (!S_ISREG(status.st_mode)) {
        return writeInPlace(target, writeContent, context);
    }
    return replaceFile(target, status.st_mode & 07777, writeContent, context);
}

}  // namespace

int safeWriteFile(const char* name, ContentWriter writeContent, const void* context) {
    errno = 0;
    const int written = writeWhole(name, writeContent, context);
    if (written) {
        noteFile("wrote %s", name);
    } else {
        noteFile("could not write %s%s%s", name != nullptr ? name : "(no name)",
                 errno != 0 ? ": " : "", errno != 0 ? strerror(errno) : "");
    }
    return written;
}
