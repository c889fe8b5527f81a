#pragma once
// The `match` script verb: sets up a match between two roster teams and loads the match scene,
// as the menus' set-up screens will.
//   match ODI|T20|Test USER_TEAM vs OPPONENT [OVERS]
// OVERS is one of the set-up screens' choices, 2 to 90 (50 for ODI, 20 for T20 and 90 a day for a
// five-day match by default); a team cannot play itself.
// The `bowl` verb bowls the user's delivery on the display's bowling controls:
//   bowl left|straight|right|slow FILL [LIMIT]
// It waits up to LIMIT seconds (30 by default) for the delivery button to be offered and taps it,
// then lets the power meter climb to FILL (0 to its top of 0.9; above 0.73 a no-ball) and taps the
// power button, and the run-up starts.
// The `autoplay-match` verb plays the match on to the result by autoplay, from wherever it stands
// (the line-up, the toss, a resumed gate):
//   autoplay-match [LIMIT]
// It answers each gate as offered (the line-up continued, the toss called heads and batting chosen
// when it is won, the first two rows as the user's openers, the computer's choices confirmed, each
// innings end continued), buys the rest of each innings or session, and
// fails when the result panel has not shown within LIMIT seconds of game time (30 by default).
// The `tutorial` verb switches both in-match tutorials on or off as their stored switches do:
//   tutorial on|off
// A fresh data folder has them on, and their overlays wait for the player's touches.
namespace platform {
class Script;
}

void AddMatchVerbs(platform::Script& script);
