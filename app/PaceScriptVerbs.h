#pragma once
// "realtime on|off": the frames that follow keep to the wall clock (on) or run as fast as they
// can (off, the default), e.g. for two games that play each other over the network.
namespace platform {
class Script;
}

void AddPaceVerbs(platform::Script& script);
