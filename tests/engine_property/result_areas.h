#pragma once

// Areas of pairs and results, the engine's beside GEOS's, for the tests that compare them,
// and the program-mode engine those tests run.

#include <geos_c.h>

#include "engine/engine.h"
#include "engine/program_work.h"
#include "geometry/workspace.h"

// The engine, kept for the whole test program as the program keeps its own, and the storage
// its steps leave after a run.
Engine& programEngine();
const ProgramWork& programWork();

GEOSGeometry* toGeos(GEOSContextHandle_t geos, const Polygon& poly);
// The area operation (an operation code) leaves of a and b, as GEOS computes it.
double geosArea(GEOSContextHandle_t geos, const GEOSGeometry* a, const GEOSGeometry* b,
                int operation);

double shoelaceArea(const Polygon& poly);
double perimeter(const Polygon& poly);
// The components of the last result, islands counted positive and holes negative.
double resultArea();
// The edges the last run placed in its components.
int placedEdges();
// How far the last result's area, for operation on a and b (ga and gb in GEOS), is from
// GEOS's, as a share of what near contact allows: the two perimeters times EPSILON. What the
// clean-up of near-collinear vertices may have changed (at most EPSILON / 2 for each vertex
// it dropped) is taken off first. Up to 1 is within.
double shareOfAllowance(GEOSContextHandle_t geos, const GEOSGeometry* ga, const GEOSGeometry* gb,
                        const Polygon& a, const Polygon& b, int operation);
