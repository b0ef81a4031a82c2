#include "apps/batch/svg_picture.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "files/safe_write.h"
#include "platform/utf8.h"
#include "ui/colours.h"

namespace {

struct Picture {
    const char* input;
    const OperationWord& operation;
    const SvgContent& content;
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
            fwrite(text, 1, static_cast<size_t>(length), file);
        }
        text += length;
    }
}

// "Union of pdat1": the operation's name, then the input.
void writeTitleText(FILE* file, const Picture& picture) {
    fprintf(file, "%s of ", picture.operation.shownName);
    writeXmlText(file, picture.input);
}

// One closed subpath per ring, in the unit frame, nine digits a coordinate.
void appendRing(std::string* path, const RingPoints& ring, const UnitFrame& frame) {
    char number[64];
    for (size_t i = 0; i < ring.size(); ++i) {
        const Point p = toUnit(frame, ring[i]);
        snprintf(number, sizeof number, "%s%.9g,%.9g", i == 0 ? "M" : " L", p.x, p.y);
        *path += number;
    }
    *path += " Z ";
}

void writePath(FILE* file, const std::string& path, const char* fill, const char* stroke) {
    if (path.empty()) {
        return;
    }
    fprintf(file, "<path d=\"%s\"", path.c_str());
    if (stroke == nullptr) {
        fprintf(file, " fill=\"%s\" fill-rule=\"evenodd\"/>\n", fill);
    } else {
        fprintf(file, " fill=\"none\" stroke=\"%s\" stroke-width=\"0.003\"/>\n", stroke);
    }
}

void writeOutline(FILE* file, const Shape& shape, const UnitFrame& frame, const char* stroke) {
    std::string path;
    for (const ShapePart& part : shape) {
        appendRing(&path, part.outer, frame);
        for (const RingPoints& hole : part.holes) {
            appendRing(&path, hole, frame);
        }
    }
    writePath(file, path, nullptr, stroke);
}

// The holes first, then the islands with their holes cut out, then the outlines, which no
// fill may hide.
int writePicture(FILE* file, const void* context) {
    const Picture& picture = *static_cast<const Picture*>(context);
    const UnitFrame& frame = picture.content.frame;
    fputs(PICTURE_HEADER, file);
    fputs("<title>", file);
    writeTitleText(file, picture);
    fputs("</title>\n", file);
    fprintf(file, "<rect x=\"0\" y=\"-0.0625\" width=\"1\" height=\"1.0625\" fill=\"%s\"/>\n",
            svgColour(BACKGROUND_COLOUR).text);
    fprintf(file,
            "<text x=\"0.01\" y=\"-0.02\" font-family=\"monospace\" font-size=\"0.035\""
            " fill=\"%s\">",
            svgColour(WHITE).text);
    writeTitleText(file, picture);
    fputs("</text>\n", file);
    // The world's y grows upward, the picture's downward.
    fputs("<g transform=\"matrix(1 0 0 -1 0 1)\" stroke-linejoin=\"round\">\n", file);
    fprintf(file,
            "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"none\" stroke=\"%s\""
            " stroke-width=\"0.002\"/>\n",
            svgColour(LIGHT_GREY).text);
    const Shape& islands = picture.content.islands;
    for (const ShapePart& part : islands) {
        for (const RingPoints& hole : part.holes) {
            std::string path;
            appendRing(&path, hole, frame);
            writePath(file, path, svgColour(resultColours[1]).text, nullptr);
        }
    }
    for (const ShapePart& part : islands) {
        std::string path;
        appendRing(&path, part.outer, frame);
        for (const RingPoints& hole : part.holes) {
            appendRing(&path, hole, frame);
        }
        writePath(file, path, svgColour(resultColours[0]).text, nullptr);
    }
    writeOutline(file, picture.content.pair.a, frame, svgColour(POLYGON_A_COLOUR).text);
    writeOutline(file, picture.content.pair.b, frame, svgColour(POLYGON_B_COLOUR).text);
    fputs("</g>\n</svg>\n", file);
    return 1;
}

}  // namespace

bool writeSvgPicture(const char* name, const char* input, const OperationWord& operation,
                     const SvgContent& content) {
    const Picture picture = {input, operation, content};
    return safeWriteFile(name, writePicture, &picture) == 1;
}
