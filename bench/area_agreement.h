#pragma once

// Every contestant's result areas held against GEOS's for the same pairs in the same run.

#include <vector>

#include "bench_rows.h"
#include "contestant.h"
#include "peer_table.h"

// Further than this is more than rounding or the engine's clean-up of collinear vertices
// can explain: a wrong result, or a contestant that does not compute what the others do.
constexpr double AREA_LIMIT = 1e-6;

// GEOS's result area for each of the row's pairs (-1 where GEOS gave none).
std::vector<double> geosAreas(const BenchRow& row);

AreaAgreement compareAreas(const Contestant& contestant, const BenchRow& row,
                           const std::vector<double>& reference);

// False, after naming each one on stderr, when some contestant's area on some row is
// further than AREA_LIMIT from GEOS's or some library gave no result.
bool areasAgree(const std::vector<const Contestant*>& contestants,
                const std::vector<TableRow>& table);
