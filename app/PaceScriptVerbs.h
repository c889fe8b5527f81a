#pragma once
// "realtime on|off": the frames that follow keep to the wall clock (on) or run as fast as they
// can (off, the default), e.g. for two games that play each other over the network. "realtime
// speed F": those frames keep to a wall clock F times as fast (1 by default).
namespace platform {
class Script;
}

void AddPaceVerbs(platform::Script& script);
