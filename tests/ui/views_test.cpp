/*
 * Runs the view commands against scripted keys and compares screenshots with expected pixels and
 * texts. A test fills the workspace globals, passes start a script, calls the command, and then
 * loads the shots taken while the command waited for a key. Afterwards it checks the state left
 * behind: the menu page visible, the drawing page blank, the colour reset, and often that the
 * following key is still unread. Expected positions come from the 629 x 329 mapping and from
 * characters 8 pixels wide.
 */
#include "ui/commands/views.h"

#include <gtest/gtest.h>

#include <cstring>

#include "geometry/point.h"
#include "geometry/workspace.h"
#include "tests/support/command_fixture.h"
#include "tests/support/page_pixels.h"
#include "tests/support/polygon_setup.h"
#include "tests/support/shot_text.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/menu.h"

namespace {

constexpr int BAR_TEXT_Y = 339;

// A is the whole unit square; B a triangle standing on A's bottom edge.
void setPair() {
    setPolygon(&polygonA, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    setPolygon(&polygonB, {{0.2, 0}, {0.8, 0}, {0.5, 0.5}});
    polygonsLoaded = 1;
    // Four blanks and eight letters make the full 12-character title, right-aligned.
    strcpy(sourceTitle, "    test.dat");
}

// One island (a square) and one hole (a triangle inside it) of a union.
void setResult() {
    setPolygon(&resultPolygons[0], {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}});
    setPolygon(&resultPolygons[1], {{0.3, 0.3}, {0.7, 0.3}, {0.5, 0.7}});
    resultIsHole[0] = 0;
    resultIsHole[1] = 1;
    // graphicsScreenCommand refuses to draw unless this is positive, so it belongs to the set-up
    // as much as the polygons do.
    resultCount = 2;
    currentOperation = OP_UNION;
}

class Views : public CommandTest {
  protected:
    // The state every view leaves: the menu shown, the drawing page blank.
    void expectBackOnTheMenu() {
        EXPECT_EQ(visualPage(), MENU_PAGE);
        EXPECT_EQ(countPixels(DRAWING_PAGE, 0, 0, 639, 349, BLACK), 640 * 350);
        EXPECT_EQ(getcolor(), normalColor);
    }
    // The extended key that ended the wait was read whole: the next key is the one after.
    void expectNextKey(int16_t key) { EXPECT_EQ(readKey(), key); }
};

void expectStatusBar(const RgbImage& shot) {
    const struct {
        int x, y;
    } outline[] = {{0, 336}, {639, 336}, {0, 349}, {639, 349}, {320, 336}, {0, 340}};
    for (const auto& p : outline) {
        EXPECT_EQ(shot.at(p.x, p.y), egaPalette[WHITE]) << p.x << "," << p.y;
    }
    // Just inside the outline, and on rows 338 and 347, directly above and below the text rows 339
    // to 346, so no letter can hide the fill.
    EXPECT_EQ(shot.at(2, 338), egaPalette[LIGHT_GREY]);
    EXPECT_EQ(shot.at(637, 347), egaPalette[LIGHT_GREY]);
}

TEST_F(Views, ViewPolysDrawsThePairOverTheStatusBar) {
    setPair();
    moveHighlight(ITEM_VIEW_POLYS);
    // The shot is taken while the view waits; Right ends the wait and the 'a' is left over for
    // expectNextKey.
    start("shot view.png\nkey Right\nkey a\n");
    viewPolysCommand();
    RgbImage shot = loadShot("view.png");

    // The unit square fills the area left of x = 630 and above the bar.
    EXPECT_EQ(shot.at(0, 329), egaPalette[LIGHT_GREEN]);
    EXPECT_EQ(shot.at(629, 0), egaPalette[LIGHT_GREEN]);
    EXPECT_EQ(shot.at(0, 0), egaPalette[LIGHT_GREEN]);
    EXPECT_EQ(shot.at(629, 329), egaPalette[LIGHT_GREEN]);
    // Column 629 and row 329 are the last ones the square uses, so their neighbours 630 and 330
    // must be empty.
    EXPECT_EQ(shot.at(630, 0), egaPalette[BLACK]);
    EXPECT_EQ(shot.at(0, 330), egaPalette[BLACK]);
    EXPECT_EQ(shot.at(5, 5), egaPalette[BLACK]);  // outline only
    // B over A where they meet, and B's apex.
    EXPECT_EQ(shot.at(315, 329), egaPalette[LIGHT_RED]);
    // B's base starts at 0.2 x 629, column 126, so at column 100 A's edge shows alone.
    EXPECT_EQ(shot.at(100, 329), egaPalette[LIGHT_GREEN]);
    // The apex 0.5,0.5 maps to 314.5,164.5, which rounds up to 315,165.
    EXPECT_EQ(shot.at(315, 165), egaPalette[LIGHT_RED]);

    expectStatusBar(shot);
    expectShotText(shot, 24, BAR_TEXT_Y, BLUE, "    TEST.DAT");
    // The title starts at 24 and is 12 x 8 = 96 wide; 48 more gives 144.
    expectShotText(shot, 144, BAR_TEXT_Y, BLUE, "A:green B:red");
    expectShotText(shot, 454, BAR_TEXT_Y, BLUE, "Press any key to return");

    expectBackOnTheMenu();
    EXPECT_EQ(selectedItem, ITEM_VIEW_POLYS);
    // The bar shows capitals, but the stored title must keep its own case.
    EXPECT_STREQ(sourceTitle, "    test.dat");
    expectNextKey('a');
}

TEST_F(Views, TitleOfAHandEnteredPairKeepsTheTextsInPlace) {
    // Twelve blanks and an empty string must look alike: nothing blue before column 144, and the
    // label still at 144.
    for (const char* title : {"            ", ""}) {
        setPair();
        strcpy(sourceTitle, title);
        start("shot view.png\nkey x\n");
        viewPolysCommand();
        RgbImage shot = loadShot("view.png");
        EXPECT_EQ(countShotColour(shot, 24, BAR_TEXT_Y, 143, BAR_TEXT_Y + 7, BLUE), 0);
        expectShotText(shot, 144, BAR_TEXT_Y, BLUE, "A:green B:red");
    }
}

TEST_F(Views, ViewPolysWithoutAPairSaysSoAndHighlightsScreen) {
    // Starting away from Screen makes the move to it visible in the checks below.
    moveHighlight(ITEM_GRAPHICS_SCREEN);
    start("shot message.png\nkey F1\nkey a\n");
    viewPolysCommand();
    RgbImage shot = loadShot("message.png");
    expectShotText(shot, messageX, messageY, WHITE,
                   "No polygons loaded. Press any key to continue.");
    EXPECT_EQ(countShotColour(shot, 0, 330, 639, 349, LIGHT_GREY), 0);  // stayed on the menu page
    EXPECT_EQ(selectedItem, ITEM_SCREEN);
    EXPECT_EQ(selectedColumn, 0);
    // The message must be gone from the menu page once the key is read.
    EXPECT_EQ(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, WHITE), 0);
    expectBackOnTheMenu();
    expectNextKey('a');
}

TEST_F(Views, EnterTogglesBetweenResultAndPair) {
    setPair();
    setResult();
    // Enter goes from result to pair and from pair to result; Down leaves the view, and 'a' stays
    // unread.
    start(
        "shot result.png\nkey Enter\nshot pair.png\nkey Enter\nshot again.png\nkey Down\nkey a\n");
    graphicsScreenCommand();
    RgbImage result = loadShot("result.png");
    RgbImage pair = loadShot("pair.png");
    RgbImage again = loadShot("again.png");

    // Bottom edges of the two shapes: row 296 for 0.1 (296.1) and row 230 for 0.3 (230.3). Column
    // 315 crosses both.
    const int island = worldToScreenY(0.1), hole = worldToScreenY(0.3);
    EXPECT_EQ(result.at(315, island), egaPalette[YELLOW]);
    EXPECT_EQ(result.at(315, hole), egaPalette[LIGHT_BLUE]);
    // Rows 0 to 335 are the area above the bar; no line of the other view may remain there.
    EXPECT_EQ(countShotColour(result, 0, 0, 639, 335, LIGHT_GREEN), 0);
    EXPECT_EQ(countShotColour(result, 0, 0, 639, 335, LIGHT_RED), 0);
    expectStatusBar(result);
    expectShotText(result, 8, BAR_TEXT_Y, BLUE, "    TEST.DAT");
    // The label follows the title at 8 + 96 + 8 = 112; the 12-character name and a gap of 24 put
    // the help at 232.
    expectShotText(result, 112, BAR_TEXT_Y, BLUE, "Union       ");
    expectShotText(result, 232, BAR_TEXT_Y, BLUE, "Enter toggles graphs, any other key returns");

    EXPECT_EQ(pair.at(0, 329), egaPalette[LIGHT_GREEN]);
    EXPECT_EQ(pair.at(315, 329), egaPalette[LIGHT_RED]);
    EXPECT_EQ(countShotColour(pair, 0, 0, 639, 335, YELLOW), 0);
    EXPECT_EQ(countShotColour(pair, 0, 0, 639, 335, LIGHT_BLUE), 0);
    expectStatusBar(pair);
    expectShotText(pair, 112, BAR_TEXT_Y, BLUE, "Original     ");
    expectShotText(pair, 232, BAR_TEXT_Y, BLUE, "Enter toggles graphs, any other key returns");

    // Comparing whole images shows that toggling back leaves nothing of the pair, neither its
    // lines nor the wider "Original" label.
    EXPECT_EQ(again.rgb, result.rgb);
    expectBackOnTheMenu();
    expectNextKey('a');
}

TEST_F(Views, GraphicsScreenWithoutResultsSaysSo) {
    // Zero and negative counts are refused alike; whether a pair is loaded decides where the
    // highlight goes.
    const struct {
        int16_t results;
        int16_t loaded;
        int16_t item;
    } cases[] = {{0, 1, ITEM_INTERSECTION},
                 {-1, 1, ITEM_INTERSECTION},
                 {0, 0, ITEM_SCREEN},
                 {-1, 0, ITEM_SCREEN}};
    for (const auto& c : cases) {
        resultCount = c.results;
        polygonsLoaded = c.loaded;
        moveHighlight(ITEM_GRAPHICS_SCREEN);
        start("shot message.png\nkey x\n");
        graphicsScreenCommand();
        expectShotText(loadShot("message.png"), messageX, messageY, WHITE,
                       "No output polygons. Press any key to continue");
        EXPECT_EQ(selectedItem, c.item) << c.results << " " << c.loaded;
        EXPECT_EQ(selectedColumn, c.item == ITEM_SCREEN ? 0 : 1);
        EXPECT_EQ(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, WHITE), 0);
        expectBackOnTheMenu();
    }
}

TEST_F(Views, DrawPolygonCopesWithFewOrFarVertices) {
    start("");
    setactivepage(DRAWING_PAGE);
    Polygon polygon{};
    // Here pixels is the exact number of yellow pixels expected; -1 asks only for a lower bound.
    const struct {
        std::initializer_list<Point> vertices;
        int pixels;
    } cases[] = {
        {{}, 0},
        {{{0.5, 0.5}}, 1},
        {{{0, 0}, {0.1, 0}}, 64},  // columns 0 to 63, drawn twice
        {{{0.5, 0.5}, {5, 0.5}, {1e300, -1e300}}, -1},
    };
    for (const auto& c : cases) {
        setPolygon(&polygon, c.vertices);
        // The count covers the whole page, so the previous case's lines have to go first.
        cleardevice();
        drawPolygon(polygon, YELLOW);
        EXPECT_EQ(getcolor(), normalColor);
        const int drawn = countPixels(DRAWING_PAGE, 0, 0, 639, 349, YELLOW);
        if (c.pixels >= 0) {
            EXPECT_EQ(drawn, c.pixels) << c.vertices.size();
        } else {
            // The edge from column 315 towards 3145 is cut at column 639, which alone gives 325
            // pixels.
            EXPECT_GT(drawn, 315) << "clipped at the screen edge only";
        }
    }
    // Leaves the page blank and the menu page active again for whatever runs next.
    cleardevice();
    setactivepage(MENU_PAGE);
}

}  // namespace
