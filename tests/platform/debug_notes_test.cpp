/*
 * Sets VOXTELA_DEBUG, sends notes and compares the exact text that reaches standard error. Each
 * change of the variable is followed by resetDebugNotes before the next note, and the fixture
 * clears both after a test.
 */
#include "platform/debug_notes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/support/fresh_start.h"

namespace {

class DebugNotes : public FreshStart {
  protected:
    void TearDown() override {
        unsetenv("VOXTELA_DEBUG");
        resetDebugNotes();
        FreshStart::TearDown();
    }

    // What one note of each category writes with VOXTELA_DEBUG set to setting.
    static std::string notesUnder(const char* setting) {
        setenv("VOXTELA_DEBUG", setting, 1);
        // The capture starts before the reset, so a complaint about the setting is caught whether
        // the reset or the first note writes it.
        testing::internal::CaptureStderr();
        resetDebugNotes();
        for (const char* category : {"host", "engine", "files"}) {
            debugNote(category, "%s %d", "note", 1);
        }
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(DebugNotes, ShowTheCategoriesNamedAndNoOthers) {
    struct Case {
        const char* setting;
        std::string written;
    };
    // The output follows the order of the notes, not of the setting: "engine,host" still gives
    // host first. The empty name between two commas draws no complaint.
    const Case cases[] = {
        {"", ""},
        {"files", "[files] note 1\n"},
        {"engine,host", "[host] note 1\n[engine] note 1\n"},
        {"all", "[host] note 1\n[engine] note 1\n[files] note 1\n"},
        {"files,,disk",
         "[debug] VOXTELA_DEBUG names no such category: disk (known: host, engine, files, all)\n"
         "[files] note 1\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(notesUnder(c.setting), c.written) << c.setting;
    }
}

TEST_F(DebugNotes, AreOffWithoutTheSetting) {
    unsetenv("VOXTELA_DEBUG");
    resetDebugNotes();
    EXPECT_FALSE(debugShown("host"));
    testing::internal::CaptureStderr();
    debugNote("files", "unseen");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
