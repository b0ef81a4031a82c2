#include "geometry/workspace.h"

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
uint16_t edgeCount;
int16_t edgeUsed[MAX_EDGES];

const char* const operationNames[4] = {"Intersection", "Union       ", "A-B         ",
                                       "B-A         "};

const int16_t orientationRule[4] = {1, 1, -1, -1};
const int16_t keepRule[4][2] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
const int16_t islandRule[4] = {1, 1, 1, -1};
