// Boost.Geometry 1.74 as users meet it: its overlay rescales the coordinates to integers.
#include "contestant_boost.h"

const Contestant boostRescaledContestant = {"boost rescaled", prepare, run, resultArea};
