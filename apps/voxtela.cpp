// The program in a window.

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/host.h"
#include "platform/sdl_host.h"
#include "ui/program.h"

namespace {

constexpr const char* USAGE = "usage: voxtela [--help | --version]\n";
constexpr const char* HELP =
    "Boolean set operations (intersection, union, A-B, B-A) on two polygons, in a window.\n"
    "Without arguments it opens its window; it looks for the datasets of poly.dat in the\n"
    "current folder and writes the files it is asked to write there. Esc in the menu ends it.\n";

// The reason the window did not open, below the program's own message, which ends without
// a line break: on a terminal the reason starts on a line of its own.
void explainNoWindow() {
    fflush(stdout);
    fprintf(stderr, "%svoxtela: %s\n", isatty(STDOUT_FILENO) ? "\n" : "", sdlHostProblem());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "--help") == 0) {
        fputs(USAGE, stdout);
        fputs(HELP, stdout);
        return 0;
    }
    if (argc == 2 && strcmp(argv[1], "--version") == 0) {
        printf("voxtela %s\n", VOXTELA_VERSION);
        return 0;
    }
    if (argc > 1) {
        fprintf(stderr, "voxtela: unknown argument: %s\n", argv[1]);
        fputs(USAGE, stderr);
        return 2;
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
