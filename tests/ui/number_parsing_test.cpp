/*
 * Runs tables of text through parseIntegers and parseReals, which return how many numbers they
 * found and leave them in the shared arrays parsedIntegers and parsedReals. The tests compare the
 * count first and then the stored values. The awkward inputs are signs, exponents, overflow, text
 * without digits, and requests for more numbers than the arrays hold.
 */
#include "ui/entry/number_parsing.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fresh_start.h"

namespace {

struct IntegerCase {
    const char* text;
    // The most numbers the call may deliver; expected can be shorter but not longer.
    int n;
    std::vector<int> expected;
};

// The quotes keep an empty text visible in a failure report.
void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseIntegersTest : public FreshStart, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(ParseIntegersTest, FindsTheIntegers) {
    const IntegerCase& c = GetParam();
    // A wrong count must stop the test here, because elements beyond the count may be left from
    // something else.
    ASSERT_EQ(parseIntegers(c.n, c.text), static_cast<int>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); i++) {
        EXPECT_EQ(parsedIntegers[i], c.expected[i]) << "integer " << i;
    }
}

// Any non-digit separates integers, so "-5" gives 5 and "2.5" gives 2 and 5. A value too large for
// int becomes INT_MAX. Asking for 99 still yields ten, and asking for 0 yields none.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseIntegersTest,
    testing::Values(IntegerCase{"4", 1, {4}}, IntegerCase{"4 vertices", 1, {4}},
                    IntegerCase{"about 12 or so", 1, {12}}, IntegerCase{"-5", 1, {5}},
                    IntegerCase{"vertices", 1, {}}, IntegerCase{"", 1, {}},
                    IntegerCase{"3 7 9", 1, {3}}, IntegerCase{"3,7;9x", 10, {3, 7, 9}},
                    IntegerCase{"2.5", 10, {2, 5}},
                    IntegerCase{"99999999999999999999", 1, {INT_MAX}},
                    IntegerCase{"1 2 3 4 5 6 7 8 9 10 11 12", 99, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                    IntegerCase{"7", 0, {}}));

struct RealCase {
    const char* text;
    int n;
    std::vector<double> expected;
};

void PrintTo(const RealCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseRealsTest : public FreshStart, public ::testing::WithParamInterface<RealCase> {};

TEST_P(ParseRealsTest, FindsTheNumbers) {
    const RealCase& c = GetParam();
    ASSERT_EQ(parseReals(c.n, c.text), static_cast<int>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); i++) {
        // Allows a few units in the last place, since decimals such as 0.1 have no exact binary
        // form.
        EXPECT_DOUBLE_EQ(parsedReals[i], c.expected[i]) << "number " << i;
    }
}

// The results fit a scan that takes one number from each unbroken run of digits, signs and points.
// "1-2" is one run and gives only 1, and a lone "-" or "." gives 0. An 'e' is read as an exponent
// but does not belong to the run, so "1e-3" gives 0.001 and then -3 from the run after the 'e'.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseRealsTest,
    testing::Values(RealCase{"0 0 1 0 0.5 1", 6, {0, 0, 1, 0, 0.5, 1}},
                    RealCase{"(0.1,0.2) (0.5,0.2) (0.3,0.7)", 6, {0.1, 0.2, 0.5, 0.2, 0.3, 0.7}},
                    RealCase{"-0.5 +0.25", 2, {-0.5, 0.25}}, RealCase{"1e-3", 6, {0.001, -3}},
                    RealCase{"2E+2", 6, {200, 2}}, RealCase{"1-2", 6, {1}},
                    RealCase{"- .", 6, {0, 0}}, RealCase{"-.5 5.", 6, {-0.5, 5}},
                    RealCase{"1.5.3", 6, {1.5}}, RealCase{"1 2 3 4 5 6 7", 6, {1, 2, 3, 4, 5, 6}},
                    RealCase{"x y z", 6, {}}, RealCase{"", 6, {}},
                    // Hexadecimal and named values are not decimal notation: only the leading digit
                    // or sign counts.
                    RealCase{"0x10 -inf -nan", 6, {0, 10, 0, 0}}));

class ParseRealsCapacity : public FreshStart {};

TEST_F(ParseRealsCapacity, NeverWritesPastTheTable) {
    std::string many;
    for (int i = 0; i < MAX_PARSED_REALS + 50; i++) {
        many += std::to_string(i) + " ";
    }
    // Asks for 50 more than fit. Number i is stored at index i, so the last slot must hold
    // MAX_PARSED_REALS - 1.
    ASSERT_EQ(parseReals(MAX_PARSED_REALS + 50, many.c_str()), MAX_PARSED_REALS);
    EXPECT_EQ(parsedReals[MAX_PARSED_REALS - 1], MAX_PARSED_REALS - 1);
}

}  // namespace
