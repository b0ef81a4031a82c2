/*
 * Prints the workspace's result piece by piece, straight to the stream. writeJsonResult lays down
 * the frame, writeJsonString quotes the two texts and writeVertices prints the points of each
 * component. Whether the writes succeeded is left to the caller, which can ask the stream
 * afterwards.
 */
#include "apps/batch/json_result.h"

#include <cstdint>

#include "geometry/workspace.h"
#include "platform/utf8.h"

namespace {

// A JSON string holds UTF-8 text; a byte that is not part of it becomes U+FFFD.
void writeJsonString(FILE* out, const char* text) {
    fputc('"', out);
    while (*text != '\0') {
        int32_t codePoint;
        int length = decodeUtf8(text, &codePoint);
        if (codePoint == INVALID_UTF8) {
            fputs("\\ufffd", out);
        } else if (codePoint == '"' || codePoint == '\\') {
            fprintf(out, "\\%c", static_cast<char>(codePoint));
        } else if (codePoint < 0x20) {
            fprintf(out, "\\u%04x", static_cast<unsigned>(codePoint));
        } else {
            fwrite(text, 1, length, out);
        }
        text += length;
    }
    fputc('"', out);
}

void writeVertices(FILE* out, const Polygon& polygon) {
    fputs("[", out);
    for (int i = 0; i < polygon.count && i < MAX_VERTICES; ++i) {
        fprintf(out, "%s[%.17g, %.17g]", i == 0 ? "" : ", ", polygon.x[i], polygon.y[i]);
    }
    fputs("]", out);
}

}  // namespace

void writeJsonResult(FILE* out, const char* operationWord, const char* input) {
    fputs("{\"operation\": ", out);
    writeJsonString(out, operationWord);
    fputs(", \"input\": ", out);
    writeJsonString(out, input);
    fputs(", \"components\": [", out);
    for (int k = 0; k < resultCount && k < MAX_RESULTS; ++k) {
        fprintf(out, "%s{\"hole\": %s, \"vertices\": ", k == 0 ? "" : ", ",
                resultIsHole[k] ? "true" : "false");
        writeVertices(out, resultPolygons[k]);
        fputs("}", out);
    }
    fputs("]}\n", out);
}
