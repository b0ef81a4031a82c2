#pragma once

// Scratch folders, the one way the tests make them: a fresh, empty folder of the system's
// temporary folder for each test case, taken away with all it holds when the case ends.
// ScratchFolder also makes it the working directory for the case's duration, since the
// reader looks for "poly.dat" there, and starts the program's state fresh as well.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/fresh_start.h"
#include "tests/support/text_file.h"

// Empty when no folder could be made.
inline std::filesystem::path makeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "voxtela-test-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                              : std::filesystem::path();
}

// A test may have taken its permissions away to see a write fail.
inline void removeScratchFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::all, ignored);
    std::filesystem::remove_all(folder, ignored);
}

class ScratchFolder : public FreshStart {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FreshStart::SetUp());
        folder = makeScratchFolder();
        ASSERT_FALSE(folder.empty());
        std::filesystem::current_path(folder);
    }
    // The working folder is back where it was before the folder goes.
    void TearDown() override {
        FreshStart::TearDown();
        removeScratchFolder(folder);
    }

    static void writeText(const std::string& name, const std::string& text) {
        std::ofstream(name, std::ios::binary) << text;
    }
    // The number of entries in the folder: a failed write must leave no temporary file.
    int entryCount() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            (void)entry;
            ++count;
        }
        return count;
    }

    std::filesystem::path folder;
};
