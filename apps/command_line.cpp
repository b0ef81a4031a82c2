/*
 * Prints the help, version and refusal texts from the program's name and HELP_TEXT, leaving the
 * exit to the caller through the returned status.
 */
#include "apps/command_line.h"

#include <cstdio>
#include <cstring>

#include "apps/program_help.h"

int printHelp() {
    fputs(HELP_TEXT, stdout);
    return 0;
}

int printVersion(const char* program) {
    printf("%s %s\n", program, VOXTELA_VERSION);
    return 0;
}

int refuseArguments(const char* program, const char* problem, const char* argument) {
    fprintf(stderr, "%s: %s%s%s\n", program, problem, argument != nullptr ? ": " : "",
            argument != nullptr ? argument : "");
    // The usage is the help's first lines, up to the first that is not part of it.
    for (const char* line = HELP_TEXT; *line != '\0';) {
        const char* end = strchr(line, '\n');
        const size_t length = end != nullptr ? static_cast<size_t>(end - line) : strlen(line);
        // "Usage: " and its blank counterpart are both seven characters; the summary after the
        // synopsis matches neither and ends the loop.
        if (strncmp(line, "Usage: ", 7) != 0 && strncmp(line, "       ", 7) != 0) {
            break;
        }
        fprintf(stderr, "%.*s\n", static_cast<int>(length), line);
        // With no line break left, this lands on the terminator, which ends the loop.
        line += end != nullptr ? length + 1 : length;
    }
    return STATUS_BAD_ARGUMENTS;
}

bool isOption(const char* argument) {
    return argument[0] == '-' && argument[1] != '\0';
}
