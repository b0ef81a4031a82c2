#pragma once

// When a request for input waits in the host, and for how long: one policy for every
// back-end, which only delivers the events that come within the time it is given.

#include "platform/host.h"

struct HostWaitPlan {
    bool askHost;   // false: what the host delivered last answers the request
    int timeoutMs;  // how long it may wait there; negative: until input comes
};

// The plan for this request of the program; it counts as made, since a mouse query skips
// the host only twice in a row.
HostWaitPlan planHostWait(const Host& host, HostRequest request);

// Nothing has been delivered yet, so the next request asks the host: as at program start,
// and whenever a host is installed.
void resetWaitPolicy();
