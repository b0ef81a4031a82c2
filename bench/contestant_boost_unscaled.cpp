// Boost.Geometry with its overlay on the coordinates as given, the default of later releases.
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#include "boost_overlay.h"

const Contestant boostUnscaledContestant = {"boost unscaled", prepare, run, resultArea};
