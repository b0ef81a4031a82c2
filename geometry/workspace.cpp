/*
 * Defines the fixed arrays and counters the program shares, plus constant tables indexed by
 * operation code. The variables have static storage, so they start at zero; resetWorkspace brings
 * them back to that state and leaves the tables alone.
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

VertexNode vertexListA[MAX_NODES];
VertexNode vertexListB[MAX_NODES];
int16_t vertexCountA;
int16_t vertexCountB;
Edge edgeList[MAX_EDGES];
// Unsigned because MAX_EDGES is 2 * 20100 = 40200, past the 32767 an int16_t can hold; a node
// count of up to 20100 still fits one.
uint16_t edgeCount;
int16_t edgeUsed[MAX_EDGES];

void resetWorkspace() {
    memset(&polygonA, 0, sizeof polygonA);
    memset(&polygonB, 0, sizeof polygonB);
    polygonsLoaded = 0;
    memset(sourceName, 0, sizeof sourceName);
    memset(sourceTitle, 0, sizeof sourceTitle);
    currentOperation = 0;
    memset(resultPolygons, 0, sizeof resultPolygons);
    memset(resultIsHole, 0, sizeof resultIsHole);
    resultCount = 0;
    memset(vertexListA, 0, sizeof vertexListA);
    memset(vertexListB, 0, sizeof vertexListB);
    vertexCountA = 0;
    vertexCountB = 0;
    memset(edgeList, 0, sizeof edgeList);
    edgeCount = 0;
    memset(edgeUsed, 0, sizeof edgeUsed);
}

const char* const operationNames[4] = {"Intersection", "Union       ", "A-B         ",
                                       "B-A         "};

const int16_t orientationRule[4] = {1, 1, -1, -1};
// Row 2, A-B, keeps A's pieces outside B and B's pieces inside A.
const int16_t keepRule[4][2] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
const int16_t islandRule[4] = {1, 1, 1, -1};
