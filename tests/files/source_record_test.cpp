/*
 * Checks how a source name becomes a title of twelve characters: the part after the last slash,
 * backslash or colon is padded on the left, or cut to its last twelve characters when longer.
 * recordSource is checked through the globals it fills, sourceName and sourceTitle.
 */
#include "files/source_record.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fresh_start.h"

namespace {

class SourceTitle : public FreshStart {};

TEST_F(SourceTitle, IsTheRightAlignedBaseName) {
    const struct {
        const char* name;
        const char* title;
    } cases[] = {
        {"c:\\polys\\test.dat", "    test.dat"},
        {"pdat3", "       pdat3"},
        {"d:pair.dat", "    pair.dat"},
        {"data/sub/pair.dat", "    pair.dat"},
        {"a\\b/c:d", "           d"},
        {"exactly12.ab", "exactly12.ab"},
        {"folder\\averylongname.dat", "longname.dat"},
        {"folder/", "            "},
        {"", "            "},
    };
    for (const auto& c : cases) {
        char title[SOURCE_TITLE_SIZE];
        buildSourceTitle(c.name, title);
        EXPECT_STREQ(title, c.title) << c.name;
    }
}

TEST_F(SourceTitle, RecordKeepsTheNameAsTypedWithinItsField) {
    recordSource("C:\\Polys\\Test.Dat");
    EXPECT_STREQ(sourceName, "C:\\Polys\\Test.Dat");
    EXPECT_STREQ(sourceTitle, "    Test.Dat");

    // 78 characters in all: the stored name keeps the beginning and loses the tail, while the
    // title still needs its terminator in the last place.
    std::string tooLong(70, 'n');
    tooLong += "tail.dat";
    recordSource(tooLong.c_str());
    EXPECT_EQ(std::string(sourceName), tooLong.substr(0, SOURCE_NAME_SIZE - 1));
    EXPECT_EQ(sourceTitle[SOURCE_TITLE_SIZE - 1], '\0');
}

}  // namespace
