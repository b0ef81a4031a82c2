// The program in a window.

#include "platform/host.h"
#include "platform/sdl_host.h"
#include "ui/program.h"

int main() {
    installSdlHost();
    const int status = runProgram();
    closeHost();
    return status;
}
