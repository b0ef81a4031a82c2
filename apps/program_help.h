#pragma once

// The program's --help text, made at build time from its man page
// (install/man/PROGRAM.1.scd) by apps/helpgen: the usage lines first, each beginning
// "Usage: " or aligned under it.
extern const char HELP_TEXT[];
