#pragma once

// What the commands that need a pair or a result check first, with the refusal the user
// sees on the message line when there is none.

// True when a pair is loaded. Otherwise "No polygons loaded. Press any key to continue.",
// one key, and the highlight to Screen, where a pair can be made; false.
bool requirePolygons();

// True when the last operation left output polygons. Otherwise "No output polygons. Press
// any key to continue", one key, and the highlight to where a result can be made:
// Intersection with a pair loaded, else Screen; false.
bool requireResult();
