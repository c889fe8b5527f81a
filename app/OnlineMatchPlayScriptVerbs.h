#pragma once
// `online-play [LIMIT]`: the networked match on this phone played on to its result as a person
// plays it (strokes and runs when batting, deliveries when bowling, every gate answered), waiting
// behind the multiplayer wait panel while the other phone chooses. It prints each ball, each
// innings' total, the result and both scorecards, one "online-play:" line each.
#include <iosfwd>

namespace platform {
class Script;
}

void AddOnlineMatchPlayVerbs(platform::Script& script, std::ostream& out);
