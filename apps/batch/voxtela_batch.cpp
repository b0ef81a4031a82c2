// voxtela-batch: the Boolean operations of VOXTELA on the command line, for scripts and
// pipelines. The interactive program keeps taking no arguments.

#include <cstdio>

#include "apps/batch/arguments.h"
#include "apps/batch/batch_run.h"
#include "apps/batch/exit_status.h"
#include "apps/command_line.h"

int main(int argc, char* argv[]) {
    BatchArguments arguments;
    const ArgumentsVerdict verdict = parseArguments(argc, argv, &arguments);
    // The help is made from the man page's source (apps/helpgen).
    if (verdict == ArgumentsVerdict::Help || verdict == ArgumentsVerdict::Version) {
        verdict == ArgumentsVerdict::Help ? printHelp() : printVersion("voxtela-batch");
        return fflush(stdout) == 0 ? EXIT_RESULT : EXIT_UNUSABLE_INPUT;
    }
    if (verdict == ArgumentsVerdict::Bad) {
        return EXIT_UNUSABLE_INPUT;
    }
    return runBatch(arguments);
}
