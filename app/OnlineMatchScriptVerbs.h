#pragma once
// The two-phone script verbs, a way into a networked match without the menus' set-up screens.
//   online-match HOST:PORT ROOM TEAM vs OPPONENT [OVERS]
// connects to the relay at HOST:PORT, creates the room ROOM or joins it when it exists, sets this
// player's properties (TEAM's eleven, "TeamName", "GameLoaded" false), waits for the other player,
// whose "TeamName" must be OPPONENT, pauses the message queue and loads the match scene as a
// networked one-day match of OVERS overs (2 by default, a one-day choice) on Easy with the other
// player's eleven as read from its properties. Each wait is bounded by 60 s of wall-clock time.
//   online-start [LIMIT]
// plays the gates to the innings' first ball as a player would: the line-up continued, heads
// called when this phone calls, batting chosen when it wins, the first two rows as openers, the
// offered bowler confirmed; it fails when this phone has not reached its first ball (the batting
// controls, or the delivery buttons offered) within LIMIT seconds of wall-clock time (60 by
// default). It prints "online-start: first ball, batting" (or "bowling").
#include <ostream>

namespace platform {
class Script;
}

void AddOnlineMatchVerbs(platform::Script& script, std::ostream& out);
