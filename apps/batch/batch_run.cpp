/*
 * Carries out one run on the polygons and results shared through the workspace: loadPair loads the
 * pair, checkPair inspects polygonA and polygonB, compute runs the engine and judges resultCount
 * and resultPolygons, and writeOutputs has the writers print them. Each step relies on the one
 * before, and runBatch stops at the first that fails, so no output is written after a failed load,
 * check or computation. An empty result still goes through the outputs before it is reported.
 */
#include "apps/batch/batch_run.h"

#include <cmath>
#include <cstdio>

#include "apps/batch/exit_status.h"
#include "apps/batch/json_result.h"
#include "apps/batch/operation_name.h"
#include "apps/batch/problem_message.h"
#include "apps/batch/svg_picture.h"
#include "engine/operation.h"
#include "engine/operation_input.h"
#include "engine/report.h"
#include "files/polygon_file.h"
#include "files/result_listing.h"
#include "geometry/workspace.h"

namespace {

// Set once the engine has given its own reason, so that compute does not add a second, general
// one.
bool engineReported = false;

void reportEngineFailure(const char* text, ReportPlace) {
    engineReported = true;
    printEngineFailure(text);
}

int loadPair(const char* input) {
    int loaded = loadPolygonFile(input);
    if (loaded == LOAD_NOT_FOUND) {
        printProblem("", input, ": file not found");
        return 0;
    }
    if (loaded != LOAD_DONE) {
        printProblem("", input, ": not a polygon data file");
        return 0;
    }
    polygonsLoaded = 1;
    return 1;
}

// B is looked at only when A passed, as in the interactive program.
int checkPair(const char* input) {
    const Polygon* polygons[2] = {&polygonA, &polygonB};
    // The first index is the polygon, the second the reason: 0 for not simple, 1 for every other
    // unusable verdict.
    const char* reasons[2][2] = {
        {": polygon A is not simple", ": polygon A has fewer than 3 vertices"},
        {": polygon B is not simple", ": polygon B has fewer than 3 vertices"},
    };
    for (int p = 0; p < 2; ++p) {
        int usable = polygonUsable(*polygons[p]);
        if (usable != INPUT_USABLE) {
            printProblem("", input, reasons[p][usable == INPUT_NOT_SIMPLE ? 0 : 1]);
            return 0;
        }
    }
    return 1;
}

// Coordinates far beyond the unit square can overflow in the engine's arithmetic; such a
// result has no place in a listing or a JSON number.
bool resultIsFinite() {
    for (int k = 0; k < resultCount; ++k) {
        const Polygon& polygon = resultPolygons[k];
        for (int i = 0; i < polygon.count; ++i) {
            if (!std::isfinite(polygon.x[i]) || !std::isfinite(polygon.y[i])) {
                return false;
            }
        }
    }
    return true;
}

// A negative resultCount means failure and 0 an empty result. The hook is set before runOperation
// so that a message raised during the computation reaches reportEngineFailure.
int compute(int16_t operation) {
    setReportHook(reportEngineFailure);
    runOperation(operation);
    if (resultCount < 0) {
        if (!engineReported) {
            printEngineFailure("Computation failed");
        }
        return EXIT_ENGINE_FAILED;
    }
    // Checked before any output, so an infinite or NaN coordinate ends the run with status 3 and
    // leaves no file behind.
    if (!resultIsFinite()) {
        printEngineFailure("Computation failed: the result is out of range");
        return EXIT_ENGINE_FAILED;
    }
    return resultCount > 0 ? EXIT_RESULT : EXIT_EMPTY_RESULT;
}

void writeToStandardOutput(const char* text, void*) {
    fputs(text, stdout);
}

// Files first, so that standard output says nothing when a file could not be written.
int writeOutputs(const BatchArguments& arguments, bool haveResult) {
    // The picture is drawn for an empty result too, showing A and B alone; a listing is written
    // only when there is a result.
    if (arguments.svgFile != nullptr &&
        !writeSvgPicture(arguments.svgFile, arguments.input, arguments.operation)) {
        printProblem("cannot write ", arguments.svgFile, "");
        return 0;
    }
    if (haveResult && arguments.listingFile != nullptr &&
        !writeResultListing(arguments.listingFile)) {
        printProblem("cannot write ", arguments.listingFile, "");
        return 0;
    }
    // JSON replaces only the listing on standard output: --listing together with --json gives both
    // the file and the object. An empty result still gets its object.
    if (arguments.json) {
        writeJsonResult(stdout, operationWords[arguments.operation], arguments.input);
    } else if (haveResult && arguments.listingFile == nullptr) {
        ListingOutput output = {writeToStandardOutput, nullptr, nullptr};
        writeListing(DISK_LISTING, &output);
    }
    // Buffered text may meet a full disk only when it is flushed, and ferror also catches a write
    // that failed earlier.
    if (fflush(stdout) != 0 || ferror(stdout)) {
        printProblem("cannot write to standard output", "", "");
        return 0;
    }
    return 1;
}

// "Union" for "Union       ": the display name without its padding.
void printNotFound(int16_t operation) {
    char name[16];
    // The copy gives printProblem a terminated string; snprintf would cut a name longer than 15
    // characters.
    snprintf(name, sizeof name, "%.*s", operationNameLength(operation), operationNames[operation]);
    printProblem("", name, " not found");
}

}  // namespace

int runBatch(const BatchArguments& arguments) {
    if (!loadPair(arguments.input) || !checkPair(arguments.input)) {
        return EXIT_UNUSABLE_INPUT;
    }
    int status = compute(arguments.operation);
    if (status == EXIT_ENGINE_FAILED) {
        return status;
    }
    // An output that cannot be written turns the status into 2, even when there was a result.
    if (!writeOutputs(arguments, status == EXIT_RESULT)) {
        return EXIT_UNUSABLE_INPUT;
    }
    if (status == EXIT_EMPTY_RESULT) {
        printNotFound(arguments.operation);
    }
    return status;
}
