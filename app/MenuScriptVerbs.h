#pragma once
// The `menu` script verb: loads the menu scene, as the end of a match does.
//   menu [TEAM]
// With a roster TEAM it also makes the team choice: the team becomes the user's (owned, its squad
// in the menu's lists, its first eleven saved) and the home screen shows.
namespace platform {
class Script;
}

void AddMenuVerbs(platform::Script& script);
