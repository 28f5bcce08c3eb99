#pragma once
// A logged action as JSON, one object to an action: the frame it took effect at and one key
// naming the action, whose value holds what it sent. Floats are C hexadecimal floats, as in
// scene files, so that a replay sends exactly the same numbers:
//   {"frame": 120, "strength": "0x1.ep+5"}
//   {"frame": 300, "moveSphere": {"index": 3, "position": ["0x1p+0", "0x1p+1", "0x1.8p+1"]}}
#include "run_history.h"

#include <nlohmann/json.hpp>

#include <string>

nlohmann::ordered_json loggedActionJson(const LoggedAction& logged);

// Reads one logged action strictly (strict_json.h's refusals, naming `where`). Values the run
// clamps (counts, steps, lengths, states, picks) are taken as any whole number; the edits are
// held to what the run accepts, as a refused edit is never logged.
LoggedAction readLoggedAction(const nlohmann::json& value, const std::string& where);
