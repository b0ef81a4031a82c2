/*
 * Fixed choices per operation give the signs that steer turning, piece selection and hole marking,
 * and two switches translate between operations and numeric codes.
 */
#include "engine/operation_rules.h"

#include "engine/result_check.h"
#include "geometry/workspace.h"

// A difference needs opposite senses so that the kept pieces chain head to tail: with A
// counterclockwise, A-B follows B's stretch inside A clockwise.
int bOrientationFactor(Operation operation) {
    return operation == Operation::AMinusB || operation == Operation::BMinusA ? -1 : 1;
}

int16_t keptLocationOfA(Operation operation) {
    return operation == Operation::Intersection || operation == Operation::BMinusA ? 1 : -1;
}

// Under A-B this gives 1 and keptLocationOfA gives -1; Xor gets -1 from both, as Union does.
int16_t keptLocationOfB(Operation operation) {
    return operation == Operation::Intersection || operation == Operation::AMinusB ? 1 : -1;
}

int islandFactor(Operation operation) {
    return operation == Operation::BMinusA ? -1 : 1;
}

// Any code but the three named yields BMinusA without an error, so RESULT_XOR does not come back
// as Xor.
Operation operationOfCode(int16_t code) {
    switch (code) {
        case OP_INTERSECTION:
            return Operation::Intersection;
        case OP_UNION:
            return Operation::Union;
        case OP_A_MINUS_B:
            return Operation::AMinusB;
        default:
            return Operation::BMinusA;
    }
}

int16_t codeOfOperation(Operation operation) {
    switch (operation) {
        case Operation::Intersection:
            return OP_INTERSECTION;
        case Operation::Union:
            return OP_UNION;
        case Operation::AMinusB:
            return OP_A_MINUS_B;
        case Operation::BMinusA:
            return OP_B_MINUS_A;
        default:
            return RESULT_XOR;
    }
}
