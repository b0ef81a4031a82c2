#include "platform/script_host.h"

// The headless back-end. Screenshots are written when the program next asks for input, so
// they show the screen as the program left it before asking. The motion query takes no
// line because the move that changed the counters was taken by the position query before
// it; taking another would report motion towards a position the program has not read.

#include <cstdio>
#include <vector>

#include "platform/host.h"
#include "platform/input.h"
#include "platform/screen_files.h"
#include "platform/script_parse.h"

namespace {

struct ScriptRun {
    std::vector<ScriptLine> lines;
    size_t next = 0;
    bool keyPollSinceMouseQuery = false;
    bool failed = false;
};

ScriptRun run;

void reportFailure(int lineNumber, const std::string& what) {
    fprintf(stderr, "voxtela-replay: line %d: %s\n", lineNumber, what.c_str());
    run.failed = true;
}

void writeOutput(const ScriptLine& line) {
    const bool written = line.action == SCRIPT_SHOT ? writeScreenPng(line.file.c_str())
                                                    : writeTextScreenFile(line.file.c_str());
    if (!written) {
        reportFailure(line.number, "cannot write " + line.file);
    }
}

void writePendingOutputs() {
    while (run.next < run.lines.size() && isOutputLine(run.lines[run.next])) {
        writeOutput(run.lines[run.next++]);
    }
}

void applyInput(const ScriptLine& line) {
    switch (line.action) {
        case SCRIPT_KEYS:
            for (int code : line.codes) {
                if (!queueKey(code)) {
                    reportFailure(line.number, "the key queue is full; keys are lost");
                    return;
                }
            }
            break;
        case SCRIPT_POINTER_MOVE:
            pointerMovedTo(line.x, line.y);
            break;
        case SCRIPT_BUTTON:
            setMouseButton(line.button, line.down);
            break;
        default:
            break;
    }
}

bool scriptOpen() {
    return true;
}

int scriptWait(HostRequest request, int /*timeoutMs*/) {
    if (request == REQUEST_MOUSE_MOTION) {
        run.keyPollSinceMouseQuery = false;
        return run.next < run.lines.size() ? HOST_IDLE : HOST_CLOSED;
    }
    writePendingOutputs();
    if (run.next == run.lines.size()) {
        // The line reader sees the end of the script as the end of its input.
        if (request == REQUEST_LINE_KEY) {
            queueKey(KEY_CODE_END_OF_INPUT);
            return HOST_INPUT;
        }
        return HOST_CLOSED;
    }
    const ScriptLine& line = run.lines[run.next];
    if (request == REQUEST_KEY_POLL) {
        const bool leave = isMouseLine(line) && !run.keyPollSinceMouseQuery;
        run.keyPollSinceMouseQuery = true;
        if (leave) {
            return HOST_IDLE;
        }
    } else if (request == REQUEST_MOUSE_STATE) {
        run.keyPollSinceMouseQuery = false;
    }
    ++run.next;
    applyInput(line);
    return HOST_INPUT;
}

void scriptPointer(int /*x*/, int /*y*/) {}
void scriptClose() {}

const Host scriptHost = {"script", scriptOpen, nullptr, scriptWait, scriptPointer, scriptClose};

}  // namespace

bool installScriptHost(const std::string& scriptText, std::string* error) {
    std::vector<ScriptLine> lines;
    if (!parseScript(scriptText, &lines, error)) {
        return false;
    }
    run = ScriptRun{};
    run.lines = std::move(lines);
    clearKeyQueue();
    mouseState = MouseState{};
    installHost(&scriptHost);
    return true;
}

int finishScript() {
    writePendingOutputs();
    int unused = 0;
    for (size_t i = run.next; i < run.lines.size(); ++i) {
        unused += isOutputLine(run.lines[i]) ? 0 : 1;
    }
    return unused;
}

bool scriptOutputFailed() {
    return run.failed;
}
