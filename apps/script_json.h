#pragma once

// A replay script's lines as voxtela-replay --check prints them: one JSON array, an object
// per line with its number and action and what it holds, for tools (the browser tests) that
// drive the program by the same lines:
//   {"line": 1, "action": "keys", "keys": ["f"], "codes": [102]}
//   {"line": 3, "action": "move", "x": 100, "y": 200}
//   {"line": 4, "action": "button", "button": "left", "down": true}
//   {"line": 5, "action": "shot", "file": "pair.png"}      (and "text" for a text dump)

#include <string>
#include <vector>

#include "platform/script_parse.h"

std::string scriptJson(const std::vector<ScriptLine>& lines);
