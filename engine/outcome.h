#pragma once

// What one run of the engine came to. The engine words nothing: the program and the batch
// tool each say these in their own way.
enum class Outcome {
    Result,             // one or more components
    Empty,              // the result has no component
    PointNotPlaced,     // a meeting point could not be placed on its own edge
    LoopNotClosed,      // a loop of the result could not be closed
    ResultInvalid,      // the result failed its check, on both passes
    TooManySides,       // program mode: a component needs more than MAX_VERTICES sides
    TooManyComponents,  // program mode: the result has more than MAX_RESULTS components
};
