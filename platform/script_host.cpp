#include "platform/script_host.h"

// The headless back-end. Each request is answered from what is queued when it can be; only
// otherwise are the pending screenshots written and the next input line looked at. The
// motion query takes no line because the move that changed the counters was taken by the
// position query before it; taking another would report motion towards a position the
// program has not read.

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/input.h"
#include "platform/screen_files.h"
#include "platform/script_parse.h"

namespace {

static_assert(MAX_CODES_PER_LINE <= KEY_QUEUE_SIZE, "a line must fit the empty key queue");

// Which kind of request came last: a polling loop polls the keys and then asks for the
// mouse, a wait for a button's release asks for the mouse alone.
enum Asked { ASKED_NOTHING, ASKED_KEY_POLL, ASKED_KEY, ASKED_MOUSE };

Asked kindOf(HostRequest request) {
    if (request == REQUEST_KEY_POLL) {
        return ASKED_KEY_POLL;
    }
    return isKeyRequest(request) ? ASKED_KEY : ASKED_MOUSE;
}

struct ScriptRun {
    std::vector<ScriptLine> lines;
    size_t next = 0;
    ScriptLineSource source = nullptr;  // makes the lines after those held, while it has any
    Asked lastAsked = ASKED_NOTHING;
    std::vector<std::string> failures;
};

ScriptRun run;

void noteLineFailure(int lineNumber, const std::string& what) {
    run.failures.push_back("line " + std::to_string(lineNumber) + ": " + what);
}

void writeOutput(const ScriptLine& line) {
    const bool written = line.action == SCRIPT_SHOT ? writeScreenPng(line.file.c_str())
                                                    : writeTextScreenFile(line.file.c_str());
    if (!written) {
        noteLineFailure(line.number, "cannot write " + line.file);
    }
}

bool linesRemain() {
    return run.next < run.lines.size() || run.source != nullptr;
}

void writeOutputsInFront() {
    while (run.next < run.lines.size() && isOutputLine(run.lines[run.next])) {
        writeOutput(run.lines[run.next++]);
    }
}

// Writes the shots and dumps in front of the next input line and returns that line, made by
// the source for this request when the lines held are spent; null at the end of the script.
const ScriptLine* nextInputLine(HostRequest request) {
    writeOutputsInFront();
    while (run.next == run.lines.size() && run.source != nullptr) {
        ScriptLine made;
        if (!run.source(request, &made)) {
            run.source = nullptr;
            break;
        }
        run.lines.push_back(std::move(made));
        writeOutputsInFront();
    }
    return run.next < run.lines.size() ? &run.lines[run.next] : nullptr;
}

// Keys that do not fit the queue stop the run: taking them would lose some, and the lines
// after them cannot come first.
int takeInputLine() {
    const ScriptLine& line = run.lines[run.next];
    if (static_cast<int>(line.codes.size()) > keyQueueRoom()) {
        noteLineFailure(line.number,
                        "more keys than the key queue has room for; the run stops here");
        return HOST_CLOSED;
    }
    ++run.next;
    switch (line.action) {
        case SCRIPT_KEYS:
            for (int code : line.codes) {
                queueKey(code);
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
    return HOST_INPUT;
}

int answerKeyRequest(HostRequest request, Asked before) {
    if (keyQueued()) {
        return HOST_INPUT;
    }
    const ScriptLine* line = nextInputLine(request);
    if (line == nullptr) {
        // The line reader sees the end of the script as the end of its input.
        if (request == REQUEST_LINE_KEY) {
            queueKey(KEY_CODE_END_OF_INPUT);
            return HOST_INPUT;
        }
        return HOST_CLOSED;
    }
    if (request == REQUEST_KEY_POLL && isMouseLine(*line) && before != ASKED_KEY_POLL) {
        return HOST_IDLE;
    }
    return takeInputLine();
}

int answerMouseState(Asked before) {
    const bool mouseAlone = before == ASKED_MOUSE;
    if (keyQueued() && !mouseAlone) {
        return HOST_IDLE;
    }
    const ScriptLine* line = nextInputLine(REQUEST_MOUSE_STATE);
    if (line == nullptr) {
        return HOST_CLOSED;
    }
    if (line->action == SCRIPT_KEYS && !mouseAlone) {
        return HOST_IDLE;
    }
    return takeInputLine();
}

bool scriptOpen() {
    return true;
}

int scriptWait(HostRequest request, int /*timeoutMs*/) {
    const Asked before = run.lastAsked;
    run.lastAsked = kindOf(request);
    if (isKeyRequest(request)) {
        return answerKeyRequest(request, before);
    }
    if (request == REQUEST_MOUSE_STATE) {
        return answerMouseState(before);
    }
    return linesRemain() || keyQueued() ? HOST_IDLE : HOST_CLOSED;
}

void scriptPointer(int /*x*/, int /*y*/) {}
void scriptClose() {}

const Host scriptHost = {"script",      scriptOpen,  nullptr, scriptWait,
                         scriptPointer, scriptClose, true};

void startRun(std::vector<ScriptLine> lines, ScriptLineSource source) {
    run = ScriptRun{};
    run.lines = std::move(lines);
    run.source = source;
    clearKeyQueue();
    resetMouse();
    installHost(&scriptHost);
}

}  // namespace

bool installScriptHost(const std::string& scriptText, std::string* error) {
    std::vector<ScriptLine> lines;
    if (!parseScript(scriptText, &lines, error)) {
        return false;
    }
    installScriptLines(std::move(lines));
    return true;
}

void installScriptLines(std::vector<ScriptLine> lines) {
    startRun(std::move(lines), nullptr);
}

void installScriptSource(ScriptLineSource source) {
    startRun({}, source);
}

int finishScript() {
    writeOutputsInFront();
    int unused = 0;
    for (size_t i = run.next; i < run.lines.size(); ++i) {
        unused += isOutputLine(run.lines[i]) ? 0 : 1;
    }
    return unused;
}

const std::vector<std::string>& scriptFailures() {
    return run.failures;
}
