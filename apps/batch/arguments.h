#pragma once

// The command line of voxtela-batch:
//   voxtela-batch OPERATION INPUT [--listing FILE] [--json | --geojson | --wkt] [--svg FILE]
//                 [--verbose] [--as-program]
//   voxtela-batch OPERATION --a FILE --b FILE [the same outputs]
//   voxtela-batch OPERATION --stream [INPUT] [--geojson | --wkt] [--jobs N]
//   voxtela-batch --help | --version
// Options may stand before, between or after the operands; "--" ends the options, so that an
// INPUT beginning with '-' can be named. A lone "-" is standard input.

#include "apps/batch/operation_words.h"

enum class OutputKind { Listing, Json, GeoJson, Wkt };

struct BatchArguments {
    const OperationWord* operation = nullptr;
    const char* input = nullptr;   // a file, a dataset name or "-"; nullptr with --a and --b
    const char* inputA = nullptr;  // --a FILE
    const char* inputB = nullptr;  // --b FILE
    const char* listingFile = nullptr;
    const char* svgFile = nullptr;
    OutputKind output = OutputKind::Listing;
    bool outputChosen = false;  // --json, --geojson or --wkt given
    bool verbose = false;
    bool asProgram = false;
    bool stream = false;
    int jobs = 0;  // 0: one worker per core
};

enum class ArgumentsVerdict { Run, Help, Version, Bad };  // Bad: the reason is on stderr

ArgumentsVerdict parseArguments(int argc, char* const argv[], BatchArguments* arguments);
