#pragma once

// The command line of voxtela-batch:
//   voxtela-batch OPERATION INPUT [--listing FILE] [--json] [--svg FILE]
//   voxtela-batch --help
// Options may stand before, between or after the two operands; "--" ends the options, so
// that an INPUT beginning with '-' can be named.

#include <cstdint>

struct BatchArguments {
    int16_t operation;        // an operation code, OP_INTERSECTION .. OP_B_MINUS_A
    const char* input;        // a data file or dataset name, as typed
    const char* listingFile;  // nullptr: the listing goes to standard output
    const char* svgFile;      // nullptr: no picture
    bool json;                // the result as JSON on standard output instead of the listing
};

constexpr int ARGUMENTS_RUN = 1;
constexpr int ARGUMENTS_HELP = 0;
constexpr int ARGUMENTS_BAD = -1;  // the reason is already on standard error

// The words that name the operations on the command line, by operation code.
extern const char* const operationWords[4];

extern const char* const usageText;

int parseArguments(int argc, char* const argv[], BatchArguments* arguments);
