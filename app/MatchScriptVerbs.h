#pragma once
// The `match` script verb: sets up a limited-overs match between two roster teams and loads the
// match scene, as the menus' set-up screens will.
//   match ODI|T20 USER_TEAM vs OPPONENT [OVERS]
// OVERS is one of the set-up screens' choices, 2 to 90 (50 for ODI and 20 for T20 by default);
// a team cannot play itself.
// The `bowl` verb bowls the user's delivery on the display's bowling controls:
//   bowl left|straight|right|slow FILL [LIMIT]
// It waits up to LIMIT seconds (30 by default) for the delivery button to be offered and taps it,
// then lets the power meter climb to FILL (0 to its top of 0.9; above 0.73 a no-ball) and taps the
// power button, and the run-up starts.
namespace platform {
class Script;
}

void AddMatchVerbs(platform::Script& script);
