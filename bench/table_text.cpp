/*
 * Lays a table out in two passes: writeGrid finds the widest cell of each column, then hands the
 * lines to writeLine, which pads to those widths or, for Markdown, writes bare cells between bars.
 * Widths count bytes and are sized from the heading, so there must be a heading and no line may
 * have more cells than it.
 */
#include "table_text.h"

#include <algorithm>

namespace {

void writeLine(FILE* out, const Cells& cells, const std::vector<size_t>& widths, bool markdown) {
    for (size_t c = 0; c < cells.size(); c++) {
        int width = markdown ? 0 : static_cast<int>(widths[c]);
        std::fprintf(out,
                     markdown ? "| %-*s "
                     : c < 3  ? "%-*s  "
                              : "%*s  ",
                     width, cells[c].c_str());
    }
    std::fprintf(out, markdown ? "|\n" : "\n");
}

}  // namespace

void writeGrid(FILE* out, const std::vector<Cells>& lines, bool markdown) {
    std::vector<size_t> widths(lines[0].size(), 0);
    for (const Cells& line : lines) {
        for (size_t c = 0; c < line.size(); c++) {
            widths[c] = std::max(widths[c], line[c].size());
        }
    }
    writeLine(out, lines[0], widths, markdown);
    if (markdown) {
        writeLine(out, Cells(lines[0].size(), "---"), widths, markdown);
    }
    for (size_t i = 1; i < lines.size(); i++) {
        writeLine(out, lines[i], widths, markdown);
    }
}

std::string formatted(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string threeFigures(double value) {
    // 1.234 becomes 1.23, 12.34 becomes 12.3 and 123.4 becomes 123; below 10 the two decimals are
    // fixed, so 0.0123 becomes 0.01.
    return formatted(value < 10 ? "%.2f" : value < 100 ? "%.1f" : "%.0f", value);
}
