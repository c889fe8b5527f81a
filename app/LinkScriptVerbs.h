#pragma once
// The `link` script verb: opens a link while the game runs, as the desktop does when the player
// follows one (the game's link-opened event).
//   link LINK
namespace platform {
class Script;
}

void AddLinkVerbs(platform::Script& script);
