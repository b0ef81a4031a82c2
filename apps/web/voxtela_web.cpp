// The program in a web page. The page holds a canvas #screen and a Module object with
// onProgramEnded; poly.dat is built into the program's folder.

#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "apps/batch/svg_picture.h"
#include "formats/result_islands.h"
#include "geometry/workspace.h"
#include "platform/host.h"
#include "platform/web_host.h"
#include "ui/program.h"

namespace {

// Where poly.dat is built in, and where the page puts the user's files.
constexpr const char* PROGRAM_FOLDER = "/home/web_user";

// clang-format off
EM_JS(void, reportProgramEnded, (int status), {
    if (Module.onProgramEnded) Module.onProgramEnded(status);
});
// clang-format on

}  // namespace

// The page's "Download as SVG": the current result drawn as the batch tool draws it, into
// the file at path. 1 written, 0 when there is no result to draw, -1 when it failed.
extern "C" int webWriteResultPicture(const char* path) {
    if (resultCount <= 0) {
        return 0;
    }
    auto ringOf = [](const Polygon& poly) {
        RingPoints ring;
        for (int i = 0; i < poly.count; i++) {
            ring.push_back({poly.x[i], poly.y[i]});
        }
        return ring;
    };
    const ShapePair pair = {{{ringOf(polygonA), {}}}, {{ringOf(polygonB), {}}}};
    std::vector<RingPoints> rings;
    for (int k = 0; k < resultCount; k++) {
        rings.push_back(ringOf(resultPolygons[k]));
    }
    std::vector<ResultLoop> loops;
    for (int k = 0; k < resultCount; k++) {
        loops.push_back({rings[static_cast<size_t>(k)], resultIsHole[k] == 1});
    }
    const UnitFrame frame = {0, 0, 1};
    const Shape islands = islandsOfLoops(loops, frame);
    const OperationWord* operation = &operationWords[0];
    for (const OperationWord& word : operationWords) {
        operation = word.programCode == currentOperation ? &word : operation;
    }
    const char* input = sourceName[0] != '\0' ? sourceName : "entered polygons";
    return writeSvgPicture(path, input, *operation, {pair, islands, frame}) ? 1 : -1;
}

int main() {
    // The C library's mask starts closed, which would leave every file written unreadable.
    umask(022);
    chdir(PROGRAM_FOLDER);
    resetProgram();
    installWebHost("#screen");
    const int status = runProgram();
    closeHost();
    reportProgramEnded(status);
    return status;
}
