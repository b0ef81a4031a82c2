/*
 * Decides from a pass's outcome whether to compute again; an unmatched shared piece forces that
 * even after a success or limit.
 */
#include "engine/second_pass.h"

bool passSucceeded(Outcome outcome) {
    return outcome == Outcome::Result || outcome == Outcome::Empty;
}

bool isResultLimit(Outcome outcome) {
    return outcome == Outcome::TooManySides || outcome == Outcome::TooManyComponents;
}

bool needsSecondPass(const ProgramWork& work, Outcome outcome) {
    return work.unmatchedSharedPiece || (!passSucceeded(outcome) && !isResultLimit(outcome));
}
