// The SVG picture of voxtela-batch: accepted by xmllint, and drawn as the views colour it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_tool.h"

namespace {

// The picture's elements are in the SVG namespace; XPath finds them by local name.
std::string svg(const std::string& element) {
    return "*[local-name()='" + element + "']";
}
const std::string paths = "//" + svg("path");

class SvgTool : public BatchTool {
  protected:
    void SetUp() override {
        BatchTool::SetUp();
        writeText("hole.dat",
                  pairText(squareAt(0.1, 0.1, 0.8), {{0.3, 0.3}, {0.7, 0.3}, {0.5, 0.7}}));
    }

    // xmllint's verdict on the file: its standard error, empty when the file is well-formed.
    static std::string xmlProblems(const std::string& file) {
        BatchRun run = runExecutable("xmllint", {"--noout", file});
        return run.status == 0 ? run.err : "status " + std::to_string(run.status) + ": " + run.err;
    }
    // The value of an XPath expression over the file, as xmllint prints it.
    static std::string xpath(const std::string& file, const std::string& expression) {
        BatchRun run = runExecutable("xmllint", {"--xpath", expression, file});
        EXPECT_EQ(run.status, 0) << expression << ": " << run.err;
        if (!run.out.empty() && run.out.back() == '\n') {
            run.out.pop_back();
        }
        return run.out;
    }
};

// The island is one path with its hole cut out by the even-odd rule, over the hole drawn on
// its own; the outlines of A and B come last.
TEST_F(SvgTool, IslandWithItsHoleOverInputOutlines) {
    BatchRun run = runBatchTool({"a-b", "hole.dat", "--svg", "picture.svg"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out, "") << "the listing still goes to standard output";
    ASSERT_EQ(xmlProblems("picture.svg"), "");

    EXPECT_EQ(xpath("picture.svg", "string(/" + svg("svg") + "/" + svg("title") + ")"),
              "A-B of hole.dat");
    EXPECT_EQ(xpath("picture.svg", "string(" + paths + "[@fill='#FFFF55']/@d)"),
              "M0.1,0.1 L0.9,0.1 L0.9,0.9 L0.1,0.9 Z M0.5,0.7 L0.7,0.3 L0.3,0.3 Z ");
    EXPECT_EQ(xpath("picture.svg", "string(" + paths + "[@fill='#FFFF55']/@fill-rule)"), "evenodd");
    EXPECT_EQ(xpath("picture.svg", "string(" + paths + "[@fill='#5555FF']/@d)"),
              "M0.5,0.7 L0.7,0.3 L0.3,0.3 Z ");
    EXPECT_EQ(xpath("picture.svg", "count(" + paths + "[@fill='#5555FF']/following-sibling::" +
                                       svg("path") + "[@fill='#FFFF55'])"),
              "1");
    EXPECT_EQ(xpath("picture.svg", "count(" + paths + "[@stroke]/following-sibling::" +
                                       svg("path") + "[@fill!='none'])"),
              "0");
    EXPECT_EQ(xpath("picture.svg", "string(" + paths + "[@stroke='#55FF55'][@fill='none']/@d)"),
              "M0.1,0.1 L0.9,0.1 L0.9,0.9 L0.1,0.9 Z ");
    EXPECT_EQ(xpath("picture.svg", "count(" + paths + "[@stroke='#FF5555'][@fill='none'])"), "1");
    // World y grows upward: the drawing is mirrored into the picture's downward y.
    EXPECT_EQ(xpath("picture.svg", "string(" + paths + "[1]/../@transform)"),
              "matrix(1 0 0 -1 0 1)");
}

// Any coordinates are drawn in the pair's unit frame: its box's lower-left corner at 0 0 and
// its larger side 1 long.
TEST_F(SvgTool, DrawsThePairsFrame) {
    writeText("far.wkt",
              "POLYGON ((100 200, 300 200, 300 300, 100 300, 100 200))\n"
              "POLYGON ((200 250, 400 250, 400 350, 200 350, 200 250))\n");
    BatchRun run = runBatchTool({"intersection", "far.wkt", "--svg", "picture.svg"});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(xmlProblems("picture.svg"), "");
    EXPECT_EQ(xpath("picture.svg", "string(" + paths + "[@fill='#FFFF55']/@d)"),
              "M0.666666667,0.166666667 L0.666666667,0.333333333 L0.333333333,0.333333333 "
              "L0.333333333,0.166666667 Z ");
}

// Markup characters, a control character and bytes that are not UTF-8 in the name: the
// picture stays well-formed and the title shows the name with U+FFFD for what XML cannot hold.
TEST_F(SvgTool, TitleOfAnyNameIsWellFormed) {
    const std::string name = "<&\"'\xc3\xa9\x01\xff]]>.dat";
    writeText(name, pairText(squareAt(0.2, 0.2, 0.4), squareAt(0.4, 0.4, 0.4)));
    BatchRun run = runBatchTool({"union", name, "--svg", "picture.svg"});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(xmlProblems("picture.svg"), "");
    EXPECT_EQ(xpath("picture.svg", "string(//" + svg("title") + ")"),
              "Union of <&\"'\xc3\xa9\xef\xbf\xbd\xef\xbf\xbd]]>.dat");
    EXPECT_EQ(xpath("picture.svg", "string(//" + svg("text") + ")"),
              "Union of <&\"'\xc3\xa9\xef\xbf\xbd\xef\xbf\xbd]]>.dat");
}

// With an empty result the picture shows the pair alone.
TEST_F(SvgTool, EmptyResultShowsThePair) {
    BatchRun run = runBatchTool({"b-a", "hole.dat", "--svg", "picture.svg"});
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(xmlProblems("picture.svg"), "");
    EXPECT_EQ(xpath("picture.svg", "count(" + paths + "[@fill!='none'])"), "0");
    EXPECT_EQ(xpath("picture.svg", "count(" + paths + "[@stroke])"), "2");
}

}  // namespace
