#pragma once

// The operations and what each keeps: how B is turned against A, which pieces of each
// boundary it keeps, and which loops are islands.

#include <cstdint>

enum class Operation { Intersection, Union, AMinusB, BMinusA, Xor };

// 1: B runs as A runs; -1: against it.
int bOrientationFactor(Operation operation);
// The location (1 inside, -1 outside the other operand) of the pieces of A or of B kept.
int16_t keptLocationOfA(Operation operation);
int16_t keptLocationOfB(Operation operation);
// 1: a loop running as A runs is an island; -1: a hole.
int islandFactor(Operation operation);

// The operation with the program's code (OP_INTERSECTION .. OP_B_MINUS_A), and back; Xor has
// no code of the program's and takes RESULT_XOR's.
Operation operationOfCode(int16_t code);
int16_t codeOfOperation(Operation operation);
