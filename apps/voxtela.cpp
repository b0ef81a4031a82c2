// The program in a window.

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "apps/command_line.h"
#include "platform/host.h"
#include "platform/sdl_host.h"
#include "ui/program.h"

namespace {

constexpr const char* PROGRAM = "voxtela";

// The reason the window did not open, below the program's own message, which ends without
// a line break: on a terminal the reason starts on a line of its own.
void explainNoWindow() {
    fflush(stdout);
    fprintf(stderr, "%s%s: %s\n", isatty(STDOUT_FILENO) ? "\n" : "", PROGRAM, sdlHostProblem());
}

// --help or --version alone; anything else is refused.
int answerArguments(int argc, char** argv) {
    const bool help = strcmp(argv[1], "--help") == 0;
    if (!help && strcmp(argv[1], "--version") != 0) {
        return refuseArguments(PROGRAM, "unknown argument", argv[1]);
    }
    if (argc > 2) {
        return refuseArguments(PROGRAM, "unexpected argument", argv[2]);
    }
    return help ? printHelp() : printVersion(PROGRAM);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        return answerArguments(argc, argv);
    }
    resetProgram();
    installSdlHost();
    const int status = runProgram();
    closeHost();
    if (status == 1 && sdlHostProblem()[0] != '\0') {
        explainNoWindow();
    }
    return status;
}
