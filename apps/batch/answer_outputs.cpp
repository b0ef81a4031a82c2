/*
 * Delivers one solved pair to the outputs asked for and derives the exit status from it.
 * writeAnswer stops at the first output that fails, so a false return can leave a finished picture
 * behind. answerStatus looks at the answer alone and knows nothing of failed writes, so it belongs
 * after a writeAnswer that returned true.
 */
#include "apps/batch/answer_outputs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "apps/batch/exit_status.h"
#include "apps/batch/problem_message.h"
#include "apps/batch/svg_picture.h"

namespace {

bool cannotWrite(const char* file) {
    // errno is read here, so no other call may come between the failed write and this one.
    printProblem("cannot write ", file, (std::string(": ") + strerror(errno)).c_str());
    return false;
}

std::string standardOutputText(const BatchArguments& arguments, const PairAnswer& answer,
                               const AnswerNames& names) {
    switch (arguments.output) {
        case OutputKind::Json:
            return jsonText(answer, names);
        case OutputKind::GeoJson:
            return geoJsonFeatureText(answer, names);
        case OutputKind::Wkt:
            return wktText(answer);
        default:
            // An empty answer yields no text in the listing form, while the three cases above
            // still produce theirs.
            if (answer.kind != PairAnswer::Kind::Result || arguments.listingFile != nullptr) {
                return "";
            }
            return listingText(answer, names) + "\n";
    }
}

}  // namespace

bool writeAnswer(const BatchArguments& arguments, const ShapePair& pair, const PairAnswer& answer,
                 const AnswerNames& names) {
    if (arguments.svgFile != nullptr &&
        !writeSvgPicture(arguments.svgFile, names.input, *names.operation,
                         {pair, answer.islands, answer.frame})) {
        return cannotWrite(arguments.svgFile);
    }
    if (answer.kind == PairAnswer::Kind::Result && arguments.listingFile != nullptr &&
        !writeListingFileOf(arguments.listingFile, answer, names)) {
        return cannotWrite(arguments.listingFile);
    }
    const std::string text = standardOutputText(arguments, answer, names);
    fwrite(text.data(), 1, text.size(), stdout);
    // A short fwrite sets the stream's error flag, which ferror reports; the flush brings out
    // errors, such as a full disk, that buffering has held back.
    if (fflush(stdout) != 0 || ferror(stdout)) {
        printProblem("cannot write to standard output: ", strerror(errno), "");
        return false;
    }
    return true;
}

int answerStatus(const PairAnswer& answer, const OperationWord& operation) {
    if (answer.kind == PairAnswer::Kind::Empty) {
        printProblem("", operation.shownName, " not found");
        return EXIT_EMPTY_RESULT;
    }
    return EXIT_RESULT;
}
