#pragma once

// Pulls the numbers out of a typed line. Anything that cannot start a number separates
// numbers, so counts may carry words around them and coordinates may be typed as
// parenthesised pairs. Pure: no screen or console.

constexpr int MAX_PARSED_INTEGERS = 10;
constexpr int MAX_PARSED_REALS = 200;  // two per vertex of a full polygon

extern int parsedIntegers[MAX_PARSED_INTEGERS];
extern double parsedReals[MAX_PARSED_REALS];

// Both tables back to zero, as at program start.
void resetParsedNumbers();

// Reads up to n unsigned decimal integers from text into parsedIntegers and returns how
// many it found. Signs are skipped like any separator; a value too large for an int is
// kept as the largest int, so it still reads as too large. n is capped at
// MAX_PARSED_INTEGERS.
int parseIntegers(int n, const char* text);

// Reads up to n decimal numbers from text into parsedReals and returns how many it found.
// A number starts at a digit, a point or a minus sign and is converted as far as decimal
// notation goes (sign, digits, point, digits, exponent); the scan then resumes after the
// run of digits, points and minus signs that starts there. So "1-2" is one number (1),
// a lone "-" or "." is 0, and "1e-3" is two numbers, 0.001 and -3. n is capped at
// MAX_PARSED_REALS.
int parseReals(int n, const char* text);
