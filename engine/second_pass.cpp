/*
 * Judges from a pass's status and held report whether to compute the pair again, and stores the
 * second run's record.
 */
#include "engine/second_pass.h"

#include <cstring>

#include "engine/engine_state.h"
#include "engine/failure_messages.h"

SecondPassRecord secondPass;

void resetSecondPass() {
    secondPass = SecondPassRecord{};
}

namespace {

// By text: the same message may sit at different addresses.
int reportIs(const HeldReport& report, const char* text) {
    return report.text != nullptr && std::strcmp(report.text, text) == 0;
}

}  // namespace

int isResultLimit(const HeldReport& report) {
    return reportIs(report, TOO_MANY_SIDES_MESSAGE) ||
           reportIs(report, TOO_MANY_COMPONENTS_MESSAGE);
}

int needsSecondPass(int status, const HeldReport& report) {
    // An unmatched shared piece calls for a second pass even when status is 1.
    return engineState.unmatchedSharedPiece || (status < 0 && !isResultLimit(report));
}
