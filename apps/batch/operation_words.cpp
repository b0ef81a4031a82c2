/*
 * Holds the fixed table of operations and finds a row by its command-line word. The pointers
 * handed out lead into that table, so callers may keep them and must not free them.
 */
#include "apps/batch/operation_words.h"

#include <cstring>

#include "geometry/workspace.h"

const OperationWord operationWords[OPERATION_COUNT] = {
    {"intersection", "Intersection", "Intersection", Operation::Intersection, OP_INTERSECTION},
    {"union", "Union       ", "Union", Operation::Union, OP_UNION},
    {"a-b", "A-B         ", "A-B", Operation::AMinusB, OP_A_MINUS_B},
    {"b-a", "B-A         ", "B-A", Operation::BMinusA, OP_B_MINUS_A},
    {"xor", "Xor         ", "Xor", Operation::Xor, -1},
};

const OperationWord* operationNamed(const char* word) {
    // The comparison is case-sensitive: union is found, Union is not.
    for (const OperationWord& operation : operationWords) {
        if (strcmp(word, operation.word) == 0) {
            return &operation;
        }
    }
    return nullptr;
}
