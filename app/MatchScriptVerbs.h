#pragma once
// The `match` script verb: sets up a limited-overs match between two roster teams and loads the
// match scene, as the menus' set-up screens will.
//   match ODI|T20 USER_TEAM vs OPPONENT [OVERS]
// OVERS is one of the set-up screens' choices, 2 to 90 (50 for ODI and 20 for T20 by default);
// a team cannot play itself.
namespace platform {
class Script;
}

void AddMatchVerbs(platform::Script& script);
