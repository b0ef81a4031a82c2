/*
 * Builds the list of rows from constant tables of families, sizes and operations, and converts
 * families to and from the names used in row names and on the probe's command line. unboundRows
 * leaves the pairs of each row empty; drawPairs fills them later for a row that is to be measured,
 * so the large operands are not all made up front.
 */
#include "unbound_rows.h"

#include <algorithm>

#include "bench_rows.h"

namespace {

struct Size {
    int vertices;
    int pairs;
    int repetitions;
};

// The sizes must rise: planRows skips a contestant at sizes above the one where it first went over
// the budget, and can know of that only from rows already probed.
constexpr Size sizes[] = {{1000, 4, 9}, {10000, 2, 5}, {100000, 1, 3}, {1000000, 1, 3}};
// Stars meet about 0.003 n^2 times: at 10^4 vertices, 3 * 10^5 meeting points, and the
// contestants take seconds an operation; at 3 * 10^4, tens of seconds to minutes, more than
// the bench's time holds for five operations.
constexpr Size starSizes[] = {{1000, 2, 5}, {3000, 2, 5}, {10000, 1, 3}};

struct Family {
    LargeFamily family;
    const char* name;
};

constexpr Family families[] = {{LargeFamily::Smooth, "smooth"},
                               {LargeFamily::Combs, "combs"},
                               {LargeFamily::Brackets, "brackets"},
                               {LargeFamily::Stars, "stars"}};

constexpr Operation operations[] = {Operation::Intersection, Operation::Union, Operation::AMinusB,
                                    Operation::BMinusA, Operation::Xor};

}  // namespace

const char* largeFamilyName(LargeFamily family) {
    for (const Family& f : families) {
        if (f.family == family) {
            return f.name;
        }
    }
    return "?";
}

bool largeFamilyNamed(const std::string& name, LargeFamily* family) {
    for (const Family& f : families) {
        if (name == f.name) {
            *family = f.family;
            return true;
        }
    }
    return false;
}

std::vector<UnboundRow> unboundRows(int maxRepetitions) {
    std::vector<UnboundRow> rows;
    for (const Family& f : families) {
        const bool stars = f.family == LargeFamily::Stars;
        const Size* begin = stars ? std::begin(starSizes) : std::begin(sizes);
        const Size* end = stars ? std::end(starSizes) : std::end(sizes);
        for (const Size* size = begin; size != end; size++) {
            // With operations innermost, the five rows of one size stand next to each other, which
            // writeMemory relies on to group them.
            for (const Operation operation : operations) {
                rows.push_back({f.family,
                                size->vertices,
                                operation,
                                size->pairs,
                                std::min(size->repetitions, maxRepetitions),
                                {}});
            }
        }
    }
    return rows;
}

void drawPairs(UnboundRow* row) {
    row->pairs.clear();
    // engine_probe draws from the same seeds in the same order, so area i of a probe belongs to
    // pairs[i] here. Another seed on one side would set areas against the wrong perimeters.
    for (int seed = 1; seed <= row->pairCount; seed++) {
        row->pairs.push_back(largePair(row->family, row->vertices, static_cast<uint64_t>(seed)));
    }
}

std::string unboundRowName(const UnboundRow& row) {
    return std::string("unbound/") + largeFamilyName(row.family) + "/" +
           std::to_string(row.vertices) + "/" + operationLabel(row.operation);
}
