#pragma once

// A fresh folder per test, made the working directory for the test's duration, since
// the reader looks for "poly.dat" in the working directory; the program's state starts
// fresh as well.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/fresh_start.h"
#include "tests/support/text_file.h"

class ScratchFolder : public FreshStart {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FreshStart::SetUp());
        char pattern[] = "/tmp/voxtela-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        std::filesystem::current_path(folder);
    }
    // The working folder is back where it was before the folder goes.
    void TearDown() override {
        FreshStart::TearDown();
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::all, ignored);
        std::filesystem::remove_all(folder, ignored);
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
