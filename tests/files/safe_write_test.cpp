/*
 * Checks that a failed save returns 0, leaves the earlier file as it was and adds nothing to the
 * folder, and that a successful one keeps the target's mode and links. The failures are real ones:
 * bad paths, a locked folder, a file size limit, a full device and a callback that gives up.
 * entryCount, which counts the top level only, shows whether a temporary file stayed behind.
 */
#include "files/safe_write.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstring>

#include "files/polygon_file.h"
#include "files/result_listing.h"
#include "geometry/workspace.h"
#include "tests/support/scratch_folder.h"

namespace {

// The counts give the savers something to write; the coordinates don't matter, since no test here
// reads them back.
class SafeWrite : public ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        polygonA.count = 3;
        polygonB.count = 3;
        resultCount = 1;
        resultPolygons[0].count = 3;
    }
};

// Fails by its return value after part of the text is out, with no error on the stream itself, so
// the result of the callback has to be heeded.
int writeHalfThenFail(FILE* file, const void*) {
    fputs("half", file);
    return 0;
}

int writeGreeting(FILE* file, const void* context) {
    fputs(static_cast<const char*>(context), file);
    return 1;
}

TEST_F(SafeWrite, UnwritableTargetsFailAndKeepWhatWasThere) {
    std::filesystem::create_directory("folder");
    writeText("folder/inside.txt", "keep");
    // errno says why, for the callers' messages.
    const struct {
        const char* name;
        int reason;
    } targets[] = {{"", ENOENT},
                   {"folder", EISDIR},
                   {"folder/", EISDIR},
                   {"missing/pair.dat", ENOENT},
                   {"folder/inside.txt/x", ENOTDIR}};
    for (const auto& target : targets) {
        // Cleared before each call, because a call that sets no errno would leave the last one's
        // value, and the check could pass on that.
        errno = 0;
        EXPECT_EQ(savePolygonFile(target.name), 0) << target.name;
        EXPECT_EQ(errno, target.reason) << target.name << ": " << strerror(errno);
        errno = 0;
        EXPECT_EQ(writeResultListing(target.name), 0) << target.name;
        EXPECT_EQ(errno, target.reason) << target.name << ": " << strerror(errno);
    }
    EXPECT_TRUE(std::filesystem::is_directory("folder"));
    EXPECT_EQ(fileText("folder/inside.txt"), "keep");
    EXPECT_EQ(entryCount(), 1);
}

TEST_F(SafeWrite, FolderWithoutWritePermission) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    std::filesystem::create_directory("locked");
    writeText("locked/pair.dat", "old");
    // The folder loses write permission, not the file: no new file can be made beside pair.dat,
    // and the save must fail rather than write over the old text.
    chmod("locked", 0555);
    EXPECT_EQ(savePolygonFile("locked/pair.dat"), 0);
    EXPECT_EQ(fileText("locked/pair.dat"), "old");
}

TEST_F(SafeWrite, FailedWriteLeavesTheOldFileAndNoTemporary) {
    writeText("pair.dat", "old content");
    EXPECT_EQ(safeWriteFile("pair.dat", writeHalfThenFail, nullptr), 0);
    EXPECT_EQ(fileText("pair.dat"), "old content");
    EXPECT_EQ(entryCount(), 1);
}

// A file size limit makes the writes themselves fail, as a full disk would.
TEST_F(SafeWrite, FullDiskLeavesTheOldFileAndNoTemporary) {
    // Full polygons make both outputs far longer than the 100 bytes allowed below.
    polygonA.count = MAX_VERTICES;
    polygonB.count = MAX_VERTICES;
    resultPolygons[0].count = MAX_VERTICES;
    writeText("pair.dat", "old pair");
    writeText("result.lst", "old listing");
    // By default this signal ends the process. Ignored, the write fails with EFBIG instead.
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit, which the fixture can raise again afterwards.
    struct rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    EXPECT_EQ(savePolygonFile("pair.dat"), 0);
    // The reason must survive whatever clean-up follows the failed write.
    EXPECT_EQ(errno, EFBIG) << strerror(errno);
    EXPECT_EQ(writeResultListing("result.lst"), 0);
    EXPECT_EQ(savePolygonFile("new.dat"), 0);
    EXPECT_EQ(fileText("pair.dat"), "old pair");
    EXPECT_EQ(fileText("result.lst"), "old listing");
    // The two old files only: new.dat, which did not exist before, must not appear half written.
    EXPECT_EQ(entryCount(), 2);
}

// A device can't be replaced by a new file, so it is written directly. /dev/full refuses every
// write for lack of space and /dev/null accepts all; both must still be devices afterwards.
TEST_F(SafeWrite, DeviceIsWrittenInPlaceWithItsErrors) {
    if (!std::filesystem::is_character_file("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    // So short a text may sit in the stream's buffer until it is flushed or closed, so the error
    // may show only then.
    EXPECT_EQ(savePolygonFile("/dev/full"), 0);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_EQ(savePolygonFile("/dev/null"), 1);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// Saving through a link must change the file it points to and leave the link in place. The mode
// 0640 is set by hand so that a new file's default mode would be noticed.
TEST_F(SafeWrite, ReplacementKeepsModeAndFollowsLinks) {
    writeText("pair.dat", "old");
    chmod("pair.dat", 0640);
    std::filesystem::create_symlink("pair.dat", "link.dat");

    ASSERT_EQ(safeWriteFile("link.dat", writeGreeting, "new"), 1);
    EXPECT_TRUE(std::filesystem::is_symlink("link.dat"));
    EXPECT_EQ(fileText("pair.dat"), "new");
    struct stat status;
    ASSERT_EQ(stat("pair.dat", &status), 0);
    // The mask drops the file type and keeps the permission bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(entryCount(), 2);
}

}  // namespace
