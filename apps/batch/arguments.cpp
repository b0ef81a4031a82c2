/*
 * Turns the command line into a BatchArguments for one run. parseArguments walks argv once,
 * sending options to takeOption, which hands the two file options on to takeFileValue, and
 * collecting the other words as operands. Only after the walk are the operands counted and the
 * operation word looked up in operationWords. The walk stops at the first refusal, whose reason
 * has been printed by then, or at the first --help, so whichever comes earlier decides.
 */
#include "apps/batch/arguments.h"

#include <cstring>

#include "apps/batch/problem_message.h"

// The index is the operation code, so the order must follow the codes: "a-b" gives 2.
const char* const operationWords[4] = {"intersection", "union", "a-b", "b-a"};

const char* const usageText =
    "Usage: voxtela-batch OPERATION INPUT [--listing FILE] [--json] [--svg FILE]\n"
    "       voxtela-batch --help\n"
    "\n"
    "Computes intersection, union, a-b or b-a of the polygon pair in INPUT, a polygon data\n"
    "file or the name of a dataset in poly.dat of the current folder, and writes the result\n"
    "listing to standard output.\n"
    "\n"
    "  --listing FILE  write the listing to FILE instead\n"
    "  --json          write the result as one JSON object to standard output instead\n"
    "  --svg FILE      also draw the pair and the result into FILE, an SVG picture\n"
    "\n"
    "Exit status: 0 a result, 1 an empty result, 2 unusable input or arguments,\n"
    "3 the computation failed.\n";

namespace {

int operationCode(const char* word) {
    for (int code = 0; code < 4; ++code) {
        if (strcmp(word, operationWords[code]) == 0) {
            return code;
        }
    }
    return -1;
}

// Takes the value of the file option at argv[*i] into *file: 1 taken, -1 refused.
int takeFileValue(int argc, char* const argv[], int* i, const char** file) {
    const char* option = argv[*i];
    if (*file != nullptr) {
        printProblem("", option, " given twice");
        return -1;
    }
    // The next word is taken whatever it looks like: --listing --json names a file "--json".
    // Moving *i onto it keeps the loop in parseArguments from reading it again as a word of its
    // own.
    if (*i + 1 >= argc || argv[*i + 1][0] == '\0') {
        printProblem("", option, " needs a file name");
        return -1;
    }
    *i += 1;
    *file = argv[*i];
    return 1;
}

// Handles the option at argv[*i]: 1 taken, 0 help asked for, -1 refused.
int takeOption(int argc, char* const argv[], int* i, BatchArguments* arguments) {
    const char* option = argv[*i];
    if (strcmp(option, "--help") == 0) {
        return 0;
    }
    if (strcmp(option, "--json") == 0) {
        arguments->json = true;
        return 1;
    }
    if (strcmp(option, "--listing") == 0) {
        return takeFileValue(argc, argv, i, &arguments->listingFile);
    }
    if (strcmp(option, "--svg") == 0) {
        return takeFileValue(argc, argv, i, &arguments->svgFile);
    }
    printProblem("unknown option \"", option, "\" (see voxtela-batch --help)");
    return -1;
}

}  // namespace

// On help or a refusal the structure may be half filled, with operation still 0 and input still
// null; only ARGUMENTS_RUN promises both.
int parseArguments(int argc, char* const argv[], BatchArguments* arguments) {
    *arguments = BatchArguments{0, nullptr, nullptr, nullptr, false};
    const char* operands[2] = {nullptr, nullptr};
    int operandCount = 0;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        // A second "--" is an operand, since the first has already ended the options. A lone "-"
        // has no second character and is an operand too.
        if (!optionsEnded && strcmp(word, "--") == 0) {
            optionsEnded = true;
        } else if (!optionsEnded && word[0] == '-' && word[1] != '\0') {
            int taken = takeOption(argc, argv, &i, arguments);
            if (taken != 1) {
                return taken == 0 ? ARGUMENTS_HELP : ARGUMENTS_BAD;
            }
        } else if (operandCount == 2) {
            printProblem("unexpected argument \"", word, "\" (see voxtela-batch --help)");
            return ARGUMENTS_BAD;
        } else {
            operands[operandCount++] = word;
        }
    }
    if (operandCount < 2) {
        printProblem("", operandCount == 0 ? "OPERATION and INPUT" : "INPUT",
                     " missing (see voxtela-batch --help)");
        return ARGUMENTS_BAD;
    }
    int code = operationCode(operands[0]);
    if (code < 0) {
        printProblem("unknown operation \"", operands[0],
                     "\" (use intersection, union, a-b or b-a)");
        return ARGUMENTS_BAD;
    }
    // The code is 0 to 3 here, so the narrowing loses nothing.
    arguments->operation = static_cast<int16_t>(code);
    arguments->input = operands[1];
    return ARGUMENTS_RUN;
}
