#pragma once
// The `match` script verb: sets up a limited-overs match between two roster teams and loads the
// match scene, as the menus' set-up screens will.
//   match ODI|T20 USER_TEAM vs OPPONENT [OVERS]
namespace platform {
class Script;
}

void AddMatchVerbs(platform::Script& script);
