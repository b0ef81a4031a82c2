#include "apps/batch/svg_picture.h"

#include <cstdint>
#include <cstdio>

#include "apps/batch/operation_name.h"
#include "files/safe_write.h"
#include "geometry/workspace.h"
#include "platform/utf8.h"
#include "ui/colours.h"

namespace {

struct PictureTitle {
    const char* input;
    int operation;
};

// A palette colour as the picture names it, "#RRGGBB"; the views' colours by their roles.
struct SvgColour {
    char text[8];
};

SvgColour svgColour(int colour) {
    SvgColour named;
    snprintf(named.text, sizeof named.text, "#%06X", static_cast<unsigned>(egaPalette[colour]));
    return named;
}

// A title strip above the square; the picture's user units are those of the unit square.
constexpr const char* PICTURE_HEADER =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"680\""
    " viewBox=\"0 -0.0625 1 1.0625\">\n";

// XML 1.0 admits neither most control characters nor U+FFFE and U+FFFF, not even as
// references; they and bytes that are not UTF-8 become U+FFFD.
bool isXmlCharacter(int32_t codePoint) {
    if (codePoint < 0x20) {
        return codePoint == '\t' || codePoint == '\n' || codePoint == '\r';
    }
    return codePoint != 0xFFFE && codePoint != 0xFFFF;
}

void writeXmlText(FILE* file, const char* text) {
    while (*text != '\0') {
        int32_t codePoint;
        int length = decodeUtf8(text, &codePoint);
        if (codePoint == INVALID_UTF8 || !isXmlCharacter(codePoint)) {
            fputs("&#xFFFD;", file);
        } else if (codePoint == '&') {
            fputs("&amp;", file);
        } else if (codePoint == '<') {
            fputs("&lt;", file);
        } else if (codePoint == '>') {
            fputs("&gt;", file);
        } else {
            fwrite(text, 1, length, file);
        }
        text += length;
    }
}

// "Union of pdat1": the operation's display name without its padding, then the input.
void writeTitleText(FILE* file, const PictureTitle& title) {
    fprintf(file, "%.*s of ", operationNameLength(title.operation),
            operationNames[title.operation]);
    writeXmlText(file, title.input);
}

void writePolygon(FILE* file, const Polygon& polygon, const char* fill, const char* stroke) {
    fputs("<polygon points=\"", file);
    for (int i = 0; i < polygon.count && i < MAX_VERTICES; ++i) {
        fprintf(file, "%s%.9g,%.9g", i == 0 ? "" : " ", polygon.x[i], polygon.y[i]);
    }
    if (stroke == nullptr) {
        fprintf(file, "\" fill=\"%s\"/>\n", fill);
    } else {
        fprintf(file, "\" fill=\"none\" stroke=\"%s\" stroke-width=\"0.003\"/>\n", stroke);
    }
}

// Holes go after every island so that they lie over them; the outlines go last so that
// the fill hides no part of them.
int writePicture(FILE* file, const void* context) {
    const PictureTitle& title = *static_cast<const PictureTitle*>(context);
    fputs(PICTURE_HEADER, file);
    fputs("<title>", file);
    writeTitleText(file, title);
    fputs("</title>\n", file);
    fprintf(file, "<rect x=\"0\" y=\"-0.0625\" width=\"1\" height=\"1.0625\" fill=\"%s\"/>\n",
            svgColour(BACKGROUND_COLOUR).text);
    fprintf(file,
            "<text x=\"0.01\" y=\"-0.02\" font-family=\"monospace\" font-size=\"0.035\""
            " fill=\"%s\">",
            svgColour(WHITE).text);
    writeTitleText(file, title);
    fputs("</text>\n", file);
    // The world's y grows upward, the picture's downward.
    fputs("<g transform=\"matrix(1 0 0 -1 0 1)\" stroke-linejoin=\"round\">\n", file);
    fprintf(file,
            "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"none\" stroke=\"%s\""
            " stroke-width=\"0.002\"/>\n",
            svgColour(LIGHT_GREY).text);
    for (int hole = 0; hole <= 1; ++hole) {
        for (int k = 0; k < resultCount && k < MAX_RESULTS; ++k) {
            if (resultIsHole[k] == hole) {
                writePolygon(file, resultPolygons[k], svgColour(resultColours[hole]).text, nullptr);
            }
        }
    }
    writePolygon(file, polygonA, nullptr, svgColour(POLYGON_A_COLOUR).text);
    writePolygon(file, polygonB, nullptr, svgColour(POLYGON_B_COLOUR).text);
    fputs("</g>\n</svg>\n", file);
    return 1;
}

}  // namespace

int writeSvgPicture(const char* name, const char* input, int operation) {
    PictureTitle title = {input, operation};
    return safeWriteFile(name, writePicture, &title);
}
