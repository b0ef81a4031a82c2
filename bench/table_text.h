#pragma once

// What every table of the bench is written with: lines of cells, as aligned text (the first
// three columns, which name the row, to the left, figures to the right) or as Markdown.

#include <cstdio>
#include <string>
#include <vector>

using Cells = std::vector<std::string>;

// The first line is the heading.
void writeGrid(FILE* out, const std::vector<Cells>& lines, bool markdown);

std::string formatted(const char* pattern, double value);
// Three significant figures or so, at any size of figure.
std::string threeFigures(double value);
