// voxtela-replay SCRIPT: the program on the headless back-end, driven by a replay script
// (the language, and when its lines are taken, are described in platform/script_host.h).
// Exit status: the program's when the script ran to its end, 1 when a screenshot or dump
// could not be written or the run stopped at keys the queue had no room for, 2 for bad
// arguments, 3 for a script that cannot be read.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/host.h"
#include "platform/script_host.h"
#include "ui/program.h"

namespace {

constexpr int STATUS_OUTPUT_FAILED = 1;
constexpr int STATUS_USAGE = 2;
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: voxtela-replay SCRIPT\n");
        return STATUS_USAGE;
    }
    std::string script;
    if (!readFile(argv[1], &script)) {
        fprintf(stderr, "voxtela-replay: cannot read %s\n", argv[1]);
        return STATUS_BAD_SCRIPT;
    }
    resetProgram();
    std::string error;
    if (!installScriptHost(script, &error)) {
        fprintf(stderr, "voxtela-replay: %s: %s\n", argv[1], error.c_str());
        return STATUS_BAD_SCRIPT;
    }
    const int status = runProgram();
    const int unused = finishScript();
    for (const std::string& failure : scriptFailures()) {
        fprintf(stderr, "voxtela-replay: %s\n", failure.c_str());
    }
    if (unused > 0) {
        fprintf(stderr,
                "voxtela-replay: the program ended with %d input line%s of the script unused\n",
                unused, unused == 1 ? "" : "s");
    }
    closeHost();
    return scriptFailures().empty() ? status : STATUS_OUTPUT_FAILED;
}
