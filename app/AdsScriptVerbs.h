#pragma once
// The `ads` script verb: sets the local ad stand-in's fill rate, load time, video length and the
// result each rewarded video reports, from that moment on.
//   ads fill 0..1 | ads load SECONDS | ads length SECONDS | ads video finished|skipped|failed
namespace platform {
class Script;
}

void AddAdsVerbs(platform::Script& script);
