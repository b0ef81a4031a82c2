#pragma once

// The tables of the unbound rows: each contestant's time per operation with its spread, the
// fastest peer and our ratio to it, and the result check's share of our time; each
// contestant's peak memory per vertex and meeting point; and the exponent of its time over
// the sizes of each family. Areas are held against GEOS's, within the perimeters of A and B
// times the tolerance.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "unbound_plan.h"

// A timed benchmark's CPU time per iteration (every pair of its row once), by name.
using Samples = std::map<std::string, std::vector<double>>;

std::string unboundBenchmarkName(const char* contestant, const UnboundRow& row);
std::string checkBenchmarkName(const std::string& row);

void writeUnboundTables(FILE* out, const std::vector<PlannedRow>& rows, const Samples& samples,
                        const std::string& build, bool markdown);

// False, after naming each one on stderr, when a contestant's run failed or its area strayed
// from GEOS's beyond the allowance on some row.
bool unboundAreasAgree(const std::vector<PlannedRow>& rows);
