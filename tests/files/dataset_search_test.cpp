/*
 * Checks where loadPolygonFile finds a named pair: in poly.dat, then in the installed samples,
 * then in a file of that name. Each row of a table gives the texts to put in those places, the
 * name asked for and the expected outcome. The pairs are alike but for the first x of A, so that
 * one value, read from the shared polygonA after the load, tells which source was used.
 */
#include "files/installed_samples.h"
#include "files/polygon_file.h"
#include "geometry/workspace.h"
#include "tests/support/scratch_folder.h"

namespace {

// Each pair is told apart by the first x of A (0.11, 0.22, ...).
std::string pair(const char* firstX) {
    // The text holds, for A and then for B, the vertex count, the x values and the y values. The
    // test relies on B having 3 vertices and a last y of 0.9, so every text a case can load from
    // must keep both.
    return std::string("3\n") + firstX + " 0.9 0.5\n0.1 0.1 0.8\n3\n0.2 0.7 0.4\n0.5 0.5 0.9\n";
}

// The pointers are borrowed, so the texts must outlive the table. firstX is compared only when
// LOAD_DONE is expected; other rows put 0.
struct DatasetCase {
    const char* what;
    const char* polyDat;  // nullptr: no "poly.dat"
    const char* ownFile;  // a file named as typed, holding the pair 0.99; nullptr: none
    const char* name;
    int expected;
    double firstX;
    const char* installed = nullptr;  // the installed samples; nullptr: none
};

// GoogleTest calls this to show a failing row by its description.
void PrintTo(const DatasetCase& c, std::ostream* out) {
    *out << c.what;
}

class DatasetSearch : public ScratchFolder, public ::testing::WithParamInterface<DatasetCase> {};

// These strings must stay above datasetCases, which takes their c_str() while it is being
// initialised; within one file that happens in order of definition.
const std::string twoDatasets = "pdat1\n" + pair("0.11") + "pdat2\n" + pair("0.22");
// The letters in 1e-1 and 5E-1 must not upset the search for names. pdat2e, with 0.22, is a decoy:
// asking for pdat2 has to pass it and give 0.33.
const std::string withExponents =
    "pdat1\n3 1e-1 9e-1 5E-1 1e-1 1e-1 8e-1 3 2e-1 7e-1 4e-1 5e-1 "
    "5e-1 9e-1\npdat2e\n" +
    pair("0.22") + "pdat2\n" + pair("0.33");
const std::string duplicate = "pdat5\n" + pair("0.11") + "pdat5\n" + pair("0.22");
const std::string commaAfterName = "pdat1," + pair("0.11") + "pdat2;" + pair("0.22");
// Both words are in the file, but only pdat can be found: pda is shorter than the four-letter
// prefix.
const std::string shortNames = "pda\n" + pair("0.11") + "pdat\n" + pair("0.22");
// The words have 20, 19 and 20 characters. Asking for the 19 must pass the first, which only
// begins with it, and give 0.22; asking for the last finds nothing although it is there.
const std::string longWord = "pdat012345678901234X\n" + pair("0.11") + "pdat012345678901234\n" +
                             pair("0.22") + "pdat0123456789012345\n" + pair("0.33");
// In 12pdat7 the word starts at the p, so pdat7 matches. In x1pdat8 it starts at the x and takes
// in the digit, so pdat8 is first met in 5pdat8, with 0.33.
const std::string digitsBeforeName =
    "start 12pdat7 " + pair("0.11") + "x1pdat8 " + pair("0.22") + "5pdat8 " + pair("0.33");
// At the very start of the file the digits do belong to the word, so 12pdat7 is not pdat7 and the
// second pair, 0.22, is found.
const std::string digitsAtStart = "12pdat7 " + pair("0.11") + "pdat7 " + pair("0.22");
// pdat1 promises 3 vertices, but the next name comes after two numbers.
const std::string badDataset = "pdat1\n3 0.1 0.2\npdat2\n" + pair("0.22");

// Descriptions become test names with every character but letters and digits turned into an
// underscore, so they must still differ after that.
const DatasetCase datasetCases[] = {
    {"second dataset", twoDatasets.c_str(), nullptr, "pdat2", LOAD_DONE, 0.22},
    {"first word of the file", twoDatasets.c_str(), nullptr, "pdat1", LOAD_DONE, 0.11},
    {"upper case passes the prefix test only", twoDatasets.c_str(), nullptr, "PDAT2",
     LOAD_NOT_FOUND, 0},
    {"upper case opens a file of that name", twoDatasets.c_str(), "PDAT2", "PDAT2", LOAD_DONE,
     0.99},
    {"no poly.dat opens the file", nullptr, "pdat2", "pdat2", LOAD_DONE, 0.99},
    {"no poly.dat and no file", nullptr, nullptr, "pdat2", LOAD_NOT_FOUND, 0},
    {"dataset not in poly.dat opens the file", twoDatasets.c_str(), "pdat3", "pdat3", LOAD_DONE,
     0.99},
    {"dataset wins over a file of the same name", twoDatasets.c_str(), "pdat2", "pdat2", LOAD_DONE,
     0.22},
    {"exponent letters form words of their own", withExponents.c_str(), nullptr, "pdat2", LOAD_DONE,
     0.33},
    {"values of a dataset found through exponents", withExponents.c_str(), nullptr, "pdat1",
     LOAD_DONE, 0.1},
    {"first of two equal names", duplicate.c_str(), nullptr, "pdat5", LOAD_DONE, 0.11},
    {"name followed by a comma", commaAfterName.c_str(), nullptr, "pdat1", LOAD_DONE, 0.11},
    {"name followed by a semicolon", commaAfterName.c_str(), nullptr, "pdat2", LOAD_DONE, 0.22},
    {"name shorter than four characters", shortNames.c_str(), "pda", "pda", LOAD_DONE, 0.99},
    {"name shorter than four, no file", shortNames.c_str(), nullptr, "pda", LOAD_NOT_FOUND, 0},
    {"the prefix alone is a name", shortNames.c_str(), nullptr, "pdat", LOAD_DONE, 0.22},
    {"a name with a point is never a dataset", twoDatasets.c_str(), "pdat1.dat", "pdat1.dat",
     LOAD_DONE, 0.99},
    {"19 characters: a longer word does not match", longWord.c_str(), nullptr,
     "pdat012345678901234", LOAD_DONE, 0.22},
    {"20 characters are never a dataset", longWord.c_str(), nullptr, "pdat0123456789012345",
     LOAD_NOT_FOUND, 0},
    {"digits do not begin a word", digitsBeforeName.c_str(), nullptr, "pdat7", LOAD_DONE, 0.11},
    {"a letter does", digitsBeforeName.c_str(), nullptr, "pdat8", LOAD_DONE, 0.33},
    {"except in the first word of the file", digitsAtStart.c_str(), nullptr, "pdat7", LOAD_DONE,
     0.22},
    {"a broken dataset is invalid, not looked for further", badDataset.c_str(), "pdat1", "pdat1",
     LOAD_INVALID, 0},
    {"no poly.dat: the installed samples", nullptr, "pdat2", "pdat2", LOAD_DONE, 0.22,
     twoDatasets.c_str()},
    {"poly.dat of the folder before the installed samples", duplicate.c_str(), nullptr, "pdat5",
     LOAD_DONE, 0.11, commaAfterName.c_str()},
    {"the installed samples for a name poly.dat lacks", twoDatasets.c_str(), nullptr, "pdat5",
     LOAD_DONE, 0.11, duplicate.c_str()},
    {"a name neither has opens the file", twoDatasets.c_str(), "pdat3", "pdat3", LOAD_DONE, 0.99,
     duplicate.c_str()},
};

// Lays out the files of the case, loads by name and looks at the shared polygons.
TEST_P(DatasetSearch, FindsTheNamedPair) {
    const DatasetCase& c = GetParam();
    if (c.polyDat != nullptr)
        writeText("poly.dat", c.polyDat);
    if (c.ownFile != nullptr)
        writeText(c.ownFile, pair("0.99"));
    // Where the installed samples would be when there are none, so that nothing is found.
    const std::string installed = (folder / "installed-poly.dat").string();
    if (c.installed != nullptr)
        writeText(installed, c.installed);
    setInstalledSamples(installed);
    // A value no pair here has: a load that fails must leave it standing, which the last branch
    // checks.
    polygonA.x[0] = -1;

    ASSERT_EQ(loadPolygonFile(c.name), c.expected);
    if (c.expected == LOAD_DONE) {
        EXPECT_DOUBLE_EQ(polygonA.x[0], c.firstX);
        EXPECT_EQ(polygonB.count, 3);
        EXPECT_DOUBLE_EQ(polygonB.y[2], 0.9);
        // The name is kept as typed, also when the pair came out of poly.dat or the installed
        // samples.
        EXPECT_STREQ(sourceName, c.name);
    } else {
        EXPECT_EQ(polygonA.x[0], -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DatasetSearch, ::testing::ValuesIn(datasetCases),
                         [](const auto& testCase) {
                             std::string name;
                             for (const char* p = testCase.param.what; *p; ++p) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can have.
                                 name += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

}  // namespace
