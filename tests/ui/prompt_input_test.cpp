/*
 * Feeds scripted keys to promptInput and checks its result, the text left in the buffer and the
 * pixels on the message line. Each test goes through runPrompt, which draws the menu and the
 * prompt first, since the field starts where showMessage stopped. The table covers the editing
 * rules, and the PromptInputField tests look at the full field, the echo and the erasing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "platform/graphics.h"
#include "tests/support/fresh_start.h"
#include "tests/support/page_pixels.h"
#include "tests/support/scripted_program.h"
#include "ui/colours.h"
#include "ui/menu.h"
#include "ui/screen.h"

namespace {

constexpr int FIELD_START = 168;  // after "Enter filename: " at messageX
// Characters are 8 pixels wide: 168 + 58 * 8 = 632, one character short of the 640-pixel width.
constexpr int FIELD_CAPACITY = 58;

struct PromptRun {
    int result;
    std::string text;
    bool overrun;  // a byte past the field's capacity and terminator was written
};

// The menu's file-name prompt, fed by the script.
PromptRun runPrompt(const std::string& script) {
    if (!startScriptedScreen(script)) {
        // The cases expect 0 or 1, so a screen that did not start cannot pass for a prompt's
        // result.
        return {-2, "", false};
    }
    drawMenu();
    const int x = showMessage(messageX, messageY, 14, "Enter filename: ");
    EXPECT_EQ(x, FIELD_START);
    // 58 characters, the terminator and 16 guard bytes; the '#' fill shows later whether bytes 59
    // to 74 were touched.
    char buffer[FIELD_CAPACITY + 1 + 16];
    memset(buffer, '#', sizeof buffer);
    const int result = promptInput(x, messageY, buffer);
    EXPECT_EQ(getcolor(), normalColor);
    bool overrun = false;
    for (size_t i = FIELD_CAPACITY + 1; i < sizeof buffer; ++i) {
        overrun = overrun || buffer[i] != '#';
    }
    // Reading stops after 59 bytes, so a missing terminator gives a wrong text instead of a read
    // past the buffer.
    return {result, std::string(buffer, strnlen(buffer, FIELD_CAPACITY + 1)), overrun};
}

struct PromptCase {
    const char* name;
    std::string script;
    int result;
    std::string text;
};

void PrintTo(const PromptCase& c, std::ostream* out) {
    *out << c.name;
}

class PromptInput : public FreshStart, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptInput, EditsTheLine) {
    const PromptCase& c = GetParam();
    const PromptRun run = runPrompt(c.script);
    EXPECT_EQ(run.result, c.result);
    EXPECT_EQ(run.text, c.text);
    EXPECT_FALSE(run.overrun);
}

// Two more than the field holds, so the last two must be dropped.
const std::string sixtyCharacters(60, 'x');

INSTANTIATE_TEST_SUITE_P(
    Keys, PromptInput,
    ::testing::Values(
        PromptCase{"EnterKeepsTheTextAsTyped", "type pData 1.txt\nkey Enter\n", 1, "pData 1.txt"},
        PromptCase{"EnterOnAnEmptyField", "key Enter\n", 1, ""},
        PromptCase{"BackspaceDropsTheLastCharacter", "type abc\nkey Backspace\ntype d\nkey Enter\n",
                   1, "abd"},
        PromptCase{"BackspaceAtTheFieldStartDoesNothing",
                   "key Backspace\nkey Backspace\ntype ab\nkey Backspace\nkey Backspace\n"
                   "key Backspace\ntype c\nkey Enter\n",
                   1, "c"},
        PromptCase{"EscAfterTypingEmptiesTheBuffer", "type abc\nkey Esc\n", 0, ""},
        PromptCase{"ExtendedAndControlKeysAreIgnored",
                   "type a\nkey Up Down Left Right Home End PgUp PgDn Ins Del F1 F10 Tab\n"
                   "type b\nkey Enter\n",
                   1, "ab"},
        PromptCase{"TypingPastTheFieldHasNoEffect", "type " + sixtyCharacters + "\nkey Enter\n", 1,
                   std::string(FIELD_CAPACITY, 'x')}),
    [](const ::testing::TestParamInfo<PromptCase>& testCase) {
        return std::string(testCase.param.name);
    });

class PromptInputField : public FreshStart {};

TEST_F(PromptInputField, FullFieldStillTakesBackspaceAndOneMoreCharacter) {
    const PromptRun run =
        runPrompt("type " + sixtyCharacters + "\nkey Backspace\ntype yz\nkey Enter\n");
    // 58 of the 60 are kept, Backspace leaves 57, 'y' fills the field again and 'z' finds no room.
    EXPECT_EQ(run.text, std::string(FIELD_CAPACITY - 1, 'x') + "y");
    // Nothing is drawn at or past the limit of one character before the right edge.
    EXPECT_EQ(countPixels(MENU_PAGE, PROMPT_RIGHT_LIMIT, messageY, 639, messageY + 8, WHITE), 0);
    // The last cell must hold the 'y', which shows that the field is used right up to the limit.
    EXPECT_GT(countPixels(MENU_PAGE, PROMPT_RIGHT_LIMIT - 8, messageY, PROMPT_RIGHT_LIMIT - 1,
                          messageY + 8, WHITE),
              0);
}

TEST_F(PromptInputField, EchoesInWhiteAndBackspaceClearsTheCell) {
    const PromptRun run = runPrompt("type ab\nkey Backspace\nkey Enter\n");
    EXPECT_EQ(run.text, "a");
    EXPECT_GT(countPixels(MENU_PAGE, FIELD_START, messageY, FIELD_START + 7, messageY + 7, WHITE),
              0);
    // Everything right of the 'a' is background again: columns 176 to 639 are 639 - 168 - 7 = 464
    // wide, times 9 rows.
    EXPECT_EQ(countPixels(MENU_PAGE, FIELD_START + 8, messageY, 639, messageY + 8, BLACK),
              (639 - FIELD_START - 7) * 9);
}

TEST_F(PromptInputField, BackspaceNeverErasesThePrompt) {
    runPrompt(
        "type a\nkey Backspace Backspace Backspace Backspace Backspace Backspace\n"
        "key Enter\n");
    // A second copy of the prompt, 20 pixels lower, gives the yellow count that an undamaged
    // prompt must have. Five of the six Backspaces came at the field's start.
    setcolor(YELLOW);
    outtextxy(messageX, messageY + 20, "Enter filename: ");
    EXPECT_EQ(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, YELLOW),
              countPixels(MENU_PAGE, messageX, messageY + 20, 639, messageY + 28, YELLOW));
    EXPECT_EQ(countPixels(MENU_PAGE, messageX, messageY, 639, messageY + 8, WHITE), 0);
}

}  // namespace
