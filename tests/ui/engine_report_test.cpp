/*
 * Checks how the outcomes of a computation become messages: first the mapping from outcome to text
 * and place, then the display itself. The display tests open the headless screen with a script of
 * two keys, let showEngineFailure take the first, and read the second back to prove that no more
 * was consumed.
 */
#include "ui/commands/engine_report.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/console_screen.h"
#include "platform/graphics.h"
#include "tests/support/fresh_start.h"
#include "tests/support/page_pixels.h"
#include "tests/support/scripted_program.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/screen.h"

class EngineReport : public FreshStart {};

// The program's words for each failure, and where it shows them; a result is no failure.
TEST(FailureReport, EachOutcomeInTheProgramsWordsAtItsPlace) {
    const struct {
        Outcome outcome;
        const char* text;
        ReportPlace place;
    } cases[] = {
        {Outcome::PointNotPlaced, "internal error - cannot continue", ReportPlace::TextConsole},
        {Outcome::LoopNotClosed, "Computation failed - press any key to continue",
         ReportPlace::MessageLine},
        {Outcome::ResultInvalid, "Computation failed - press any key to continue",
         ReportPlace::MessageLine},
        {Outcome::TooManySides, "Too many sides in one component. Press any key to continue",
         ReportPlace::MessageLine},
        {Outcome::TooManyComponents, "Too many components in result. Press any key to continue",
         ReportPlace::MessageLine},
    };
    for (const auto& c : cases) {
        const FailureReport report = failureReport(c.outcome);
        ASSERT_NE(report.text, nullptr) << c.text;
        EXPECT_STREQ(report.text, c.text);
        EXPECT_EQ(report.place, c.place) << c.text;
    }
    // A null text marks an outcome with nothing to report, and an empty intersection counts as
    // one.
    EXPECT_EQ(failureReport(Outcome::Result).text, nullptr);
    EXPECT_EQ(failureReport(Outcome::Empty).text, nullptr);
}

// Each failure takes one whole keystroke: the extended key before 'x' is consumed entirely.
TEST_F(EngineReport, ConsoleFailureIsWrittenInWhiteThenTakesOneKey) {
    ASSERT_TRUE(startScriptedScreen("key Down\nkey x\n"));
    const char* text = "internal error - cannot continue";
    showEngineFailure(Outcome::PointNotPlaced);
    char row[TEXT_COLUMNS + 1];
    textScreenRow(0, row);
    // Only the message's own length is compared, so whatever fills the rest of the row does not
    // matter.
    EXPECT_EQ(std::strncmp(row, text, std::strlen(text)), 0) << row;
    EXPECT_EQ(textScreen.cells[0][0].colour, 15);
    EXPECT_EQ(readKey(), 'x');
}

TEST_F(EngineReport, MessageLineFailureReplacesTheLineInWhiteThenTakesOneKey) {
    ASSERT_TRUE(startScriptedScreen("key F1\nkey x\n"));
    drawMenu();
    // An earlier message in colour 14, yellow, gives the failure something to replace.
    showMessage(messageX, messageY, 14, "Calculating Intersection ");
    showEngineFailure(Outcome::LoopNotClosed);
    EXPECT_GT(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, WHITE), 0);
    // Drawing over the old text without clearing it would leave yellow pixels wherever the new
    // glyphs have none.
    EXPECT_EQ(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, YELLOW), 0);
    // The white used for the message must not carry over into what is drawn next.
    EXPECT_EQ(getcolor(), normalColor);
    EXPECT_EQ(readKey(), 'x');
}
