#pragma once

// Reads the whitespace-separated numbers of a polygon data file. Each reader takes the
// next token whole, so a token that is only partly a number is refused rather than
// split into two values. Results: 1 read, -1 missing or not a number of that kind.

#include <cstdint>
#include <cstdio>

// A decimal integer with an optional sign, from 0 to MAX_VERTICES.
int readVertexCount(FILE* file, int16_t* count);
// A finite real in decimal notation: sign, digits, fraction, exponent, each optional
// where the usual notation allows.
int readCoordinate(FILE* file, double* value);
