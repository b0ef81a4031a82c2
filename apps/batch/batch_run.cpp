/*
 * Hands the parsed arguments to one of three runs and passes its exit status through unchanged.
 */
#include "apps/batch/batch_run.h"

#include "apps/batch/pair_run.h"
#include "apps/batch/program_run.h"
#include "apps/batch/stream_run.h"

int runBatch(const BatchArguments& arguments) {
    if (arguments.stream) {
        return runStream(arguments);
    }
    return arguments.asProgram ? runProgramPair(arguments) : runPair(arguments);
}
