// The program in a web page. The page holds a canvas #screen and a Module object with
// onProgramEnded; poly.dat is built into the program's folder.

#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host.h"
#include "platform/web_host.h"
#include "ui/program.h"

namespace {

// Where poly.dat is built in, and where the page puts the user's files.
constexpr const char* PROGRAM_FOLDER = "/home/web_user";

// clang-format off
EM_JS(void, reportProgramEnded, (int status), {
    if (Module.onProgramEnded) Module.onProgramEnded(status);
});
// clang-format on

}  // namespace

int main() {
    // The C library's mask starts closed, which would leave every file written unreadable.
    umask(022);
    chdir(PROGRAM_FOLDER);
    resetProgram();
    installWebHost("#screen");
    const int status = runProgram();
    closeHost();
    reportProgramEnded(status);
    return status;
}
