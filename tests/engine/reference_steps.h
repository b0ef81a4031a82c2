#pragma once

// The engine's steps written out plainly, one edge or one node at a time, as the oracles of
// the differential tests: the engine's own versions skip work whose outcome is known, and
// must answer exactly as these do.

#include "geometry/point.h"
#include "geometry/workspace.h"

// Every edge in order: its boundary test, its quick rejection, its ray crossing.
int referencePointInPolygon(const Polygon& poly, Point p);
