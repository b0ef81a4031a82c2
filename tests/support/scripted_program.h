#pragma once

// Running the program, or only its graphics screen, in this test process on the headless
// back-end with a replay script.

#include <gtest/gtest.h>

#include <string>

#include "platform/script_host.h"
#include "ui/program.h"
#include "ui/screen.h"

// The whole program on the script; its exit status, or -1 when the script is refused.
inline int runScriptedProgram(const std::string& script) {
    std::string error;
    if (!installScriptHost(script, &error)) {
        ADD_FAILURE() << "script refused: " << error;
        return -1;
    }
    return runProgram();
}

// Installs the script and opens graphics, for tests that call the screen routines
// directly; the script then feeds their key reads. False (with a failure) if either fails.
inline bool startScriptedScreen(const std::string& script) {
    std::string error;
    if (!installScriptHost(script, &error)) {
        ADD_FAILURE() << "script refused: " << error;
        return false;
    }
    if (!setupGraphics()) {
        ADD_FAILURE() << "setupGraphics failed on the script host";
        return false;
    }
    return true;
}
