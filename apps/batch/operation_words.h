#pragma once

// The operations as the command line names them, with the names the listing, the messages
// and the picture show, and the program's operation code where the program has one.

#include <cstdint>

#include "engine/operation_rules.h"

struct OperationWord {
    const char* word;         // "union"
    const char* listingName;  // "Union       ": 12 characters, as the listing's heading has it
    const char* shownName;    // "Union"
    Operation operation;
    int16_t programCode;  // OP_UNION; -1 for xor, which the program does not have
};

constexpr int OPERATION_COUNT = 5;
extern const OperationWord operationWords[OPERATION_COUNT];

// The operation named word exactly, or nullptr.
const OperationWord* operationNamed(const char* word);
