// voxtela-batch: the Boolean operations of VOXTELA on the command line, for scripts and
// pipelines. The interactive program keeps taking no arguments.

#include <cstdio>

#include "apps/batch/arguments.h"
#include "apps/batch/batch_run.h"
#include "apps/batch/exit_status.h"

int main(int argc, char* argv[]) {
    BatchArguments arguments;
    int parsed = parseArguments(argc, argv, &arguments);
    if (parsed == ARGUMENTS_HELP) {
        fputs(usageText, stdout);
        return fflush(stdout) == 0 ? EXIT_RESULT : EXIT_UNUSABLE_INPUT;
    }
    if (parsed == ARGUMENTS_BAD) {
        return EXIT_UNUSABLE_INPUT;
    }
    return runBatch(arguments);
}
