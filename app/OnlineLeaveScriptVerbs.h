#pragma once
// `online-leave-on-decision`: in the networked match being played, this phone leaves the room on
// the frame it declares the match's winner, as a player who quits on the winning ball would; the
// other phone, a little behind within the ball, hears the leave while it still plays it out.
namespace platform {
class Script;
}

void AddOnlineLeaveVerbs(platform::Script& script);
