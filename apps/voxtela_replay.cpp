// voxtela-replay SCRIPT: the program on the headless back-end, driven by a replay script
// (the language, and when its lines are taken, are described in platform/script_host.h).
// Exit status: the program's when the script ran to its end, 1 when a screenshot or dump
// could not be written or the run stopped at keys the queue had no room for, 2 for bad
// arguments, 3 for a script that cannot be read. voxtela-replay --check SCRIPT prints the
// script's lines as JSON instead of running it.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/command_line.h"
#include "apps/script_json.h"
#include "platform/host.h"
#include "platform/script_host.h"
#include "platform/script_parse.h"
#include "ui/program.h"

namespace {

constexpr const char* PROGRAM = "voxtela-replay";
constexpr int STATUS_OUTPUT_FAILED = 1;
constexpr int STATUS_BAD_SCRIPT = 3;

bool readFile(const char* path, std::string* text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    *text = contents.str();
    return !file.bad();
}

// The script's lines; false, with the reason said, for a script that cannot be used.
bool readScript(const char* path, std::vector<ScriptLine>* lines) {
    std::string text;
    if (!readFile(path, &text)) {
        fprintf(stderr, "%s: cannot read %s\n", PROGRAM, path);
        return false;
    }
    std::string error;
    if (!parseScript(text, lines, &error)) {
        fprintf(stderr, "%s: %s: %s\n", PROGRAM, path, error.c_str());
        return false;
    }
    return true;
}

int checkScript(const char* path) {
    std::vector<ScriptLine> lines;
    if (!readScript(path, &lines)) {
        return STATUS_BAD_SCRIPT;
    }
    fputs(scriptJson(lines).c_str(), stdout);
    return 0;
}

int replayScript(const char* path) {
    std::vector<ScriptLine> lines;
    if (!readScript(path, &lines)) {
        return STATUS_BAD_SCRIPT;
    }
    resetProgram();
    installScriptLines(std::move(lines));
    const int status = runProgram();
    const int unused = finishScript();
    for (const std::string& failure : scriptFailures()) {
        fprintf(stderr, "%s: %s\n", PROGRAM, failure.c_str());
    }
    if (unused > 0) {
        fprintf(stderr, "%s: the program ended with %d input line%s of the script unused\n",
                PROGRAM, unused, unused == 1 ? "" : "s");
    }
    closeHost();
    return scriptFailures().empty() ? status : STATUS_OUTPUT_FAILED;
}

// The option or script of the first argument; each takes the words it needs, and a word
// more is refused.
int answerArguments(int argc, char** argv) {
    const char* first = argc > 1 ? argv[1] : nullptr;
    if (first == nullptr) {
        return refuseArguments(PROGRAM, "a script is needed", nullptr);
    }
    const bool check = strcmp(first, "--check") == 0;
    const bool help = strcmp(first, "--help") == 0;
    const bool version = strcmp(first, "--version") == 0;
    if (isOption(first) && !check && !help && !version) {
        return refuseArguments(PROGRAM, "unknown argument", first);
    }
    if (check && argc < 3) {
        return refuseArguments(PROGRAM, "--check needs a script", nullptr);
    }
    const int words = check ? 3 : 2;
    if (argc > words) {
        return refuseArguments(PROGRAM, "unexpected argument", argv[words]);
    }
    if (help) {
        return printHelp();
    }
    if (version) {
        return printVersion(PROGRAM);
    }
    return check ? checkScript(argv[2]) : replayScript(first);
}

}  // namespace

int main(int argc, char** argv) {
    return answerArguments(argc, argv);
}
