#include "unbound_plan.h"

#include <functional>
#include <future>
#include <limits>
#include <map>

#include "contestant.h"
#include "meeting_points.h"

namespace {

bool overBudget(const Probe& probe, int pairs) {
    if (!probe.answered || static_cast<int>(probe.seconds.size()) < pairs) {
        return true;
    }
    for (double seconds : probe.seconds) {
        if (seconds > RUN_BUDGET) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A pair's budget a few times over, as a loaded machine or a library's set-up may stretch it,
// and time to draw the pairs.
double probeLimit(const UnboundRow& row) {
    return 10 + 4 * RUN_BUDGET * row.pairCount;
}

std::vector<PlannedRow> planRows(std::vector<UnboundRow> rows,
                                 const std::function<bool(const UnboundRow&)>& measured) {
    const std::string program = probeProgram();
    const size_t count = unboundContestants.size();
    const int none = std::numeric_limits<int>::max();
    // By family, the size at which each contestant first went over the budget, and whether
    // one of its probes had to be stopped.
    std::map<LargeFamily, std::vector<int>> overAt;
    std::map<LargeFamily, std::vector<bool>> stoppedIn;
    std::map<std::pair<LargeFamily, int>, int64_t> meetings;
    std::vector<PlannedRow> planned;
    for (UnboundRow& row : rows) {
        PlannedRow line;
        line.contestants.resize(count);
        line.measured = measured(row);
        if (line.measured) {
            drawPairs(&row);
            auto key = std::make_pair(row.family, row.vertices);
            if (meetings.count(key) == 0) {
                meetings[key] = meetingPoints(row.pairs[0]);
            }
            line.meetingPoints = meetings[key];
            std::vector<int>& over = overAt[row.family];
            over.resize(count, none);
            std::vector<bool>& stopped = stoppedIn[row.family];
            stopped.resize(count, false);
            // The contestants' probes of one row run at once: each is a process of its own and
            // times itself in CPU time.
            std::vector<std::future<Probe>> probes(count);
            for (size_t k = 0; k < count; k++) {
                const bool reference = unboundContestants[k] == &geosContestant;
                if (over[k] < row.vertices || stopped[k] ||
                    (over[k] == row.vertices && !reference)) {
                    line.contestants[k].standing = Standing::Skipped;
                    continue;
                }
                const double budget = reference ? std::numeric_limits<double>::max() : RUN_BUDGET;
                probes[k] = std::async(std::launch::async, probeRun, program, static_cast<int>(k),
                                       std::cref(row), budget, probeLimit(row));
            }
            for (size_t k = 0; k < count; k++) {
                if (!probes[k].valid()) {
                    continue;
                }
                ContestantOnRow& entry = line.contestants[k];
                entry.probe = probes[k].get();
                const bool beyond = overBudget(entry.probe, row.pairCount);
                entry.standing = !entry.probe.answered ? Standing::Stopped
                                 : beyond              ? Standing::OverBudget
                                                       : Standing::Timed;
                if (beyond && over[k] == none) {
                    over[k] = row.vertices;
                }
                stopped[k] = stopped[k] || !entry.probe.answered;
            }
        }
        line.row = std::move(row);
        planned.push_back(std::move(line));
    }
    return planned;
}
