// What a script means, as a person typing it would see it: keys are handled in order, a
// shot shows the screen after every key before it, lines are never lost however many there
// are, and the end of the script ends the program whatever it waits for.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/png_image.h"
#include "tests/support/replay_tool.h"

namespace {

class ScriptKeys : public ReplayFolder {};
class ScriptEnd : public ReplayFolder {};

// A folder in the test's own for one run, beside the sample datasets.
std::string folderWithSamples(const std::string& base, const std::string& name) {
    const std::string folder = base + "/" + name;
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(VOXTELA_SOURCE_DIR "/data/poly.dat", folder + "/poly.dat");
    return folder;
}

// Runs the script and returns the shot it writes last, as "shot.png"; the run must end by
// itself, with status 0 and nothing said.
RgbImage finalShot(const std::string& base, const std::string& name, const std::string& script) {
    const std::string folder = folderWithSamples(base, name);
    EXPECT_EQ(runReplayTool(folder, script + "shot shot.png\n", 60), 0) << name;
    EXPECT_EQ(fileText(folder + "/output.txt"), "") << name;
    RgbImage image;
    std::string error;
    EXPECT_TRUE(readPng(folder + "/shot.png", &image, &error)) << name << ": " << error;
    return image;
}

std::string keysOnOneLine(const std::vector<std::string>& keys) {
    std::string line = "key";
    for (const std::string& key : keys) {
        line += " " + key;
    }
    return line + "\n";
}

std::string keysOnLinesOfTheirOwn(const std::vector<std::string>& keys) {
    std::string lines;
    for (const std::string& key : keys) {
        lines += "key " + key + "\n";
    }
    return lines;
}

struct PlaceCase {
    const char* place;
    std::string reachIt;
    std::vector<std::string> keys;  // each changes the screen
};

TEST_F(ScriptKeys, OnOneLineOrOnLinesOfTheirOwnTheShotShowsThemAllHandled) {
    const PlaceCase cases[] = {
        {"menu", "", {"Down", "Right", "Down", "Down", "Left"}},
        {"screen_entry", "key s\n", {"Right", "Right", "Up", "Ins", "Right", "Ins", "+", "Up"}},
        {"view",
         "key f\ntype pdat1\nkey Enter\nkey x\nkey u\nkey g\n",
         {"Enter", "Enter", "Enter"}},
        {"file_name_prompt", "key f\n", {"p", "d", "a", "t", "Backspace", "1"}},
        {"count_prompt", "key k\n", {"1", "2", "Backspace", "0"}},
    };
    for (const PlaceCase& c : cases) {
        const std::string place = c.place;
        const RgbImage together =
            finalShot(folder, place + "_one_line", c.reachIt + keysOnOneLine(c.keys));
        const RgbImage apart =
            finalShot(folder, place + "_own_lines", c.reachIt + keysOnLinesOfTheirOwn(c.keys));
        std::vector<std::string> allButTheLast(c.keys.begin(), c.keys.end() - 1);
        const RgbImage before = finalShot(folder, place + "_but_last",
                                          c.reachIt + keysOnLinesOfTheirOwn(allButTheLast));
        EXPECT_EQ(together.rgb, apart.rgb) << c.place;
        EXPECT_NE(together.rgb, before.rgb) << c.place << ": the last key is not in the shot";
    }
}

// A seeded stream of events in the screen entry that stays there: cursor keys, marking and
// removing vertices, the step, pointer moves and left clicks, with now and then a key or a
// move while the button is held.
std::vector<std::string> screenEntryEvents(uint32_t seed, int count) {
    static const char* const keys[] = {"Up",   "Down", "Left", "Right", "Home", "End", "PgUp",
                                       "PgDn", "Ins",  "Ins",  "Del",   "+",    "-",   "7"};
    std::mt19937 random(seed);
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<std::string> events;
    bool held = false;
    while (static_cast<int>(events.size()) < count) {
        const int roll = below(100);
        if (held && roll < 40) {
            events.push_back("mouse up left");
            held = false;
        } else if (roll < 70) {
            events.push_back(std::string("key ") + keys[below(std::size(keys))]);
        } else if (roll < 90) {
            events.push_back("mouse move " + std::to_string(below(640)) + " " +
                             std::to_string(below(350)));
        } else if (!held) {
            events.push_back("mouse down left");
            held = true;
        }
    }
    if (held) {
        events.push_back("mouse up left");
    }
    return events;
}

// The same events with runs of keys joined into lines of up to `perLine` keys.
std::string joinedKeyLines(const std::vector<std::string>& events, size_t perLine) {
    std::string script;
    std::string keyLine;
    size_t keysOnLine = 0;
    auto endKeyLine = [&] {
        if (keysOnLine > 0) {
            script += "key" + keyLine + "\n";
        }
        keyLine.clear();
        keysOnLine = 0;
    };
    for (const std::string& event : events) {
        if (event.rfind("key ", 0) == 0) {
            keyLine += event.substr(3);
            if (++keysOnLine == perLine) {
                endKeyLine();
            }
        } else {
            endKeyLine();
            script += event + "\n";
        }
    }
    endKeyLine();
    return script;
}

TEST_F(ScriptKeys, ThousandsOfOneKeyLinesAmongMouseLinesLoseNothing) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        const std::vector<std::string> events = screenEntryEvents(seed, 4000);
        const std::string seedName = "seed" + std::to_string(seed);
        const RgbImage oneByOne =
            finalShot(folder, seedName + "_one_key_lines", "key s\n" + joinedKeyLines(events, 1));
        const RgbImage joined =
            finalShot(folder, seedName + "_joined_lines", "key s\n" + joinedKeyLines(events, 40));
        EXPECT_EQ(oneByOne.rgb, joined.rgb) << "seed " << seed;
    }
}

struct EndCase {
    const char* name;
    std::string script;
};

TEST_F(ScriptEnd, EndsTheProgramWhateverItWaitsFor) {
    const EndCase cases[] = {
        {"button_held_in_screen_entry", "key s\nmouse move 100 100\nmouse down left\n"},
        {"button_held_and_keys_typed_ahead", "key s\nmouse down left\nkey Right Right Ins\n"},
        {"right_button_held", "key s\nkey Ins Right Ins Up Ins\nmouse down right\nkey x\n"},
        {"keys_queued_in_screen_entry", "key s\nkey Right Right Up Ins Right\n"},
        {"keys_queued_in_a_view", "key f\ntype pdat1\nkey Enter\nkey x u g Enter Enter\n"},
        {"keys_queued_at_a_file_prompt", "key f\ntype pda\n"},
        {"keys_queued_at_a_count_prompt", "key k\ntype 12 3\n"},
        {"keys_left_over_after_esc", "key Esc Esc s\n"},
    };
    for (const EndCase& c : cases) {
        const std::string run = folderWithSamples(folder, c.name);
        EXPECT_EQ(runReplayTool(run, c.script, 1), 0) << c.name;
        EXPECT_EQ(fileText(run + "/output.txt"), "") << c.name;
    }
}

TEST_F(ScriptEnd, MoreKeysTypedWhileAButtonIsHeldThanTheQueueHoldsStopTheRunAndSaySo) {
    const std::string typed = "type " + std::string(400, 'x') + "\n";
    EXPECT_EQ(runReplayTool(folder, "key s\nmouse down left\n" + typed + typed + typed, 1), 1);
    const std::string output = fileText(folder + "/output.txt");
    EXPECT_NE(output.find("line 5: more keys than the key queue has room for; the run stops here"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("1 input line of the script unused"), std::string::npos) << output;
}

}  // namespace
