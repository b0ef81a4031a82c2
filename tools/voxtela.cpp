// The program in a window.

#include "ui/platform/host.h"
#include "ui/platform/sdl_host.h"
#include "ui/program.h"

int main() {
    installSdlHost();
    const int status = runProgram();
    closeHost();
    return status;
}
