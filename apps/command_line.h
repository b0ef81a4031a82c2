#pragma once

// The command line as the programs take it: --help and --version print to standard output
// and end with status 0; an argument that cannot be used is named on standard error
// ("voxtela: unknown argument: -x"), followed by the usage, and ends with status 2.

constexpr int STATUS_BAD_ARGUMENTS = 2;

// HELP_TEXT on standard output; returns 0.
int printHelp();
// "PROGRAM VERSION" on standard output; returns 0.
int printVersion(const char* program);

// "PROGRAM: problem" and the usage lines of HELP_TEXT on standard error; returns
// STATUS_BAD_ARGUMENTS.
int refuseArguments(const char* program, const char* problem, const char* argument);

// True for an argument that is an option (a word that begins with '-', but not "-" alone).
bool isOption(const char* argument);
