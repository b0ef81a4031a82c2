// Boost.Geometry with its overlay on the coordinates as given, the default of later releases.
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#include "contestant_boost.h"

const Contestant boostUnscaledContestant = {"boost unscaled", prepare, run, resultArea};
