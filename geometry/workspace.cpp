/*
 * Defines the shared records and clears them bytewise, which suits them because they hold only
 * plain numbers and characters.
 */
#include "geometry/workspace.h"

#include <cstring>

Polygon polygonA;
Polygon polygonB;
int16_t polygonsLoaded;
char sourceName[SOURCE_NAME_SIZE];
char sourceTitle[SOURCE_TITLE_SIZE];

int16_t currentOperation;

Polygon resultPolygons[MAX_RESULTS];
int16_t resultIsHole[MAX_RESULTS];
int16_t resultCount;

void resetWorkspace() {
    memset(&polygonA, 0, sizeof polygonA);
    memset(&polygonB, 0, sizeof polygonB);
    polygonsLoaded = 0;
    memset(sourceName, 0, sizeof sourceName);
    memset(sourceTitle, 0, sizeof sourceTitle);
    // Zero is OP_INTERSECTION, so a reset selects intersection rather than leaving no operation
    // chosen.
    currentOperation = 0;
    memset(resultPolygons, 0, sizeof resultPolygons);
    memset(resultIsHole, 0, sizeof resultIsHole);
    resultCount = 0;
}

const char* const operationNames[4] = {"Intersection", "Union       ", "A-B         ",
                                       "B-A         "};
