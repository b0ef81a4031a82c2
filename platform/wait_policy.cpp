#include "platform/wait_policy.h"

// A poll waits for input, so that the busy loops of the program never spin a core; any
// event ends the wait at once, and a frame that falls due ends it in time to be presented,
// so its length costs no responsiveness. It is long because each wake-up costs a page a
// fraction of a millisecond of the browser's time.
//
// The mouse queries of a polling loop follow its keyboard poll at once, and the host can
// have nothing for them that the poll did not deliver: pumping a window's connection again
// would only cost time, and a page takes events only while the program is suspended. A
// loop of mouse queries alone, as while a button is held, still asks the host on every
// third query, with keys typed ahead too, so that the release it waits for can come.

#include "platform/input.h"

namespace {

constexpr int POLL_WAIT_MS = 100;
constexpr int MOUSE_QUERIES_UNASKED = 2;

int mouseQueriesUnasked = MOUSE_QUERIES_UNASKED;  // in a row since the host was last asked

int timeoutFor(HostRequest request) {
    if (isKeyRequest(request) && keyQueued()) {
        return 0;
    }
    return request == REQUEST_KEY || request == REQUEST_LINE_KEY ? -1 : POLL_WAIT_MS;
}

}  // namespace

HostWaitPlan planHostWait(const Host& host, HostRequest request) {
    if (!isKeyRequest(request) && !host.seesEveryRequest &&
        mouseQueriesUnasked < MOUSE_QUERIES_UNASKED) {
        ++mouseQueriesUnasked;
        return {false, 0};
    }
    mouseQueriesUnasked = 0;
    return {true, timeoutFor(request)};
}

void resetWaitPolicy() {
    mouseQueriesUnasked = MOUSE_QUERIES_UNASKED;
}
