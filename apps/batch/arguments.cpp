/*
 * Turns argv into a BatchArguments and a verdict, printing the reason itself when the verdict is
 * Bad. parseArguments walks the words once, handing options to takeOption and keeping up to two
 * other words as operands. Only after the walk does it look up the operation, check the
 * combination and convert the jobs text, so an option may depend on one that comes later. The
 * stored strings point into argv, which must outlive the arguments.
 */
#include "apps/batch/arguments.h"

#include <charconv>
#include <cstring>
#include <string>

#include "apps/batch/problem_message.h"

namespace {

constexpr int MAX_JOBS = 1024;

constexpr const char* HELP_HINT = " (see voxtela-batch --help)";

bool refuse(const char* before, const char* name, const char* after) {
    printProblem(before, name, after);
    return false;
}

// Takes the value of the option at argv[*i] into *value.
bool takeValue(int argc, char* const argv[], int* i, const char** value) {
    const char* option = argv[*i];
    // A non-null value doubles as the mark that the option was seen, so the target must start as
    // nullptr; parseArguments sees to that.
    if (*value != nullptr) {
        return refuse("", option, " given twice");
    }
    // An empty word counts as a missing value, but one that begins with a dash is taken: --svg
    // --json names a file called --json. Stepping *i past the value keeps the loop in
    // parseArguments from reading it as a word of its own.
    if (*i + 1 >= argc || argv[*i + 1][0] == '\0') {
        return refuse("", option,
                      strcmp(option, "--jobs") == 0 ? " needs a number" : " needs a file name");
    }
    *i += 1;
    *value = argv[*i];
    return true;
}

bool takeOutputKind(OutputKind kind, BatchArguments* arguments) {
    // Without outputChosen the default Listing would differ from the first kind given and be
    // refused. The same kind twice passes.
    if (arguments->outputChosen && arguments->output != kind) {
        return refuse("--json, --geojson and --wkt exclude each other", "", "");
    }
    arguments->output = kind;
    arguments->outputChosen = true;
    return true;
}

bool takeJobs(const char* text, BatchArguments* arguments) {
    const char* end = text + strlen(text);
    int jobs = 0;
    // from_chars skips no blanks and stops at the first character it cannot use: for 8x, read.ptr
    // stays on the x, short of end, and the text is refused. A number too large for int shows in
    // read.ec.
    const std::from_chars_result read = std::from_chars(text, end, jobs);
    // A thread each: past a few thousand the system refuses them, and no machine has the cores.
    if (read.ec != std::errc() || read.ptr != end || jobs < 1 || jobs > MAX_JOBS) {
        const std::string range =
            "--jobs needs a whole number from 1 to " + std::to_string(MAX_JOBS) + ", not ";
        return refuse(range.c_str(), text, "");
    }
    arguments->jobs = jobs;
    return true;
}

// The option at argv[*i]; *verdict is set for --help and --version.
bool takeOption(int argc, char* const argv[], int* i, BatchArguments* arguments,
                ArgumentsVerdict* verdict, const char** jobsText) {
    const char* option = argv[*i];
    const struct {
        const char* name;
        bool BatchArguments::*flag;
    } flags[] = {{"--verbose", &BatchArguments::verbose},
                 {"--as-program", &BatchArguments::asProgram},
                 {"--stream", &BatchArguments::stream}};
    for (const auto& flag : flags) {
        if (strcmp(option, flag.name) == 0) {
            arguments->*(flag.flag) = true;
            return true;
        }
    }
    const struct {
        const char* name;
        OutputKind kind;
    } kinds[] = {{"--json", OutputKind::Json},
                 {"--geojson", OutputKind::GeoJson},
                 {"--wkt", OutputKind::Wkt}};
    for (const auto& kind : kinds) {
        if (strcmp(option, kind.name) == 0) {
            return takeOutputKind(kind.kind, arguments);
        }
    }
    const struct {
        const char* name;
        const char* BatchArguments::*value;
    } values[] = {{"--listing", &BatchArguments::listingFile},
                  {"--svg", &BatchArguments::svgFile},
                  {"--a", &BatchArguments::inputA},
                  {"--b", &BatchArguments::inputB}};
    for (const auto& value : values) {
        if (strcmp(option, value.name) == 0) {
            return takeValue(argc, argv, i, &(arguments->*(value.value)));
        }
    }
    if (strcmp(option, "--jobs") == 0) {
        // The text stays unconverted until checkCombination has passed, so --jobs x without
        // --stream is answered with the missing --stream, not with the bad number.
        return takeValue(argc, argv, i, jobsText);
    }
    if (strcmp(option, "--help") == 0 || strcmp(option, "--version") == 0) {
        *verdict = option[2] == 'h' ? ArgumentsVerdict::Help : ArgumentsVerdict::Version;
        return true;
    }
    return refuse("unknown argument: ", option, "");
}

// The combinations that cannot be run.
bool checkCombination(const BatchArguments& a, const char* jobsText) {
    const bool twoFiles = a.inputA != nullptr || a.inputB != nullptr;
    if (twoFiles && (a.inputA == nullptr || a.inputB == nullptr)) {
        return refuse(a.inputA == nullptr ? "--b needs --a" : "--a needs --b", "", "");
    }
    // With --a and --b the operation is the only operand left, so a second one is reported as
    // unknown.
    if (twoFiles && a.input != nullptr) {
        return refuse("unknown argument: ", a.input, " (--a and --b give the pair)");
    }
    if (a.asProgram &&
        (twoFiles || a.stream || a.output == OutputKind::GeoJson || a.output == OutputKind::Wkt)) {
        return refuse("--as-program reads one pair file and writes the listing, --json or --svg",
                      "", "");
    }
    if (a.stream && (twoFiles || a.listingFile != nullptr || a.svgFile != nullptr ||
                     a.output == OutputKind::Json)) {
        return refuse("--stream writes its lines to standard output, as GeoJSON or --wkt", "", "");
    }
    if (jobsText != nullptr && !a.stream) {
        return refuse("--jobs goes with --stream", "", "");
    }
    // operation is dereferenced here, so it must have been found before this check runs. For xor
    // the code is -1 and the run is refused.
    if (a.asProgram && a.operation->programCode < 0) {
        return refuse("the program has no ", a.operation->word, "; leave out --as-program");
    }
    if (!a.stream && !twoFiles && a.input == nullptr) {
        return refuse("INPUT missing", "", HELP_HINT);
    }
    return true;
}

}  // namespace

ArgumentsVerdict parseArguments(int argc, char* const argv[], BatchArguments* arguments) {
    *arguments = BatchArguments{};
    const char* operands[2] = {nullptr, nullptr};
    const char* jobsText = nullptr;
    int operandCount = 0;
    bool optionsEnded = false;
    ArgumentsVerdict verdict = ArgumentsVerdict::Run;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        // A lone dash has no second character, so the option test below passes it over and it
        // becomes an operand. After -- every word is treated as an operand: union -- -x.wkt gives
        // the input -x.wkt.
        if (!optionsEnded && strcmp(word, "--") == 0) {
            optionsEnded = true;
        } else if (!optionsEnded && word[0] == '-' && word[1] != '\0') {
            if (!takeOption(argc, argv, &i, arguments, &verdict, &jobsText)) {
                return ArgumentsVerdict::Bad;
            }
            // --help and --version end the walk at once: words after them are not looked at, but a
            // bad option before them has already returned Bad.
            if (verdict != ArgumentsVerdict::Run) {
                return verdict;
            }
        } else if (operandCount == 2) {
            printProblem("unknown argument: ", word, "");
            return ArgumentsVerdict::Bad;
        } else {
            operands[operandCount++] = word;
        }
    }
    if (operandCount == 0) {
        printProblem("OPERATION and INPUT missing", "", HELP_HINT);
        return ArgumentsVerdict::Bad;
    }
    arguments->operation = operationNamed(operands[0]);
    if (arguments->operation == nullptr) {
        printProblem("unknown operation: ", operands[0],
                     " (use intersection, union, a-b, b-a or xor)");
        return ArgumentsVerdict::Bad;
    }
    // This is nullptr when only the operation was given; checkCombination decides whether the run
    // can do without it.
    arguments->input = operands[1];
    if (!checkCombination(*arguments, jobsText) ||
        (jobsText != nullptr && !takeJobs(jobsText, arguments))) {
        return ArgumentsVerdict::Bad;
    }
    return ArgumentsVerdict::Run;
}
