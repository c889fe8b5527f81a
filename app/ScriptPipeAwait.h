#pragma once
// A script a driver feeds through a pipe awaits the driver's next line as a phone awaits its
// player: no frame runs meanwhile, but the connection to the relay is kept (acknowledged and
// resent), so the other phone is not left without word from this one and no call goes missing.
#include <functional>
#include <istream>
#include <string>

namespace platform {
class Runtime;
}

// The await for the script at path read through script, or none when it is not a pipe.
std::function<void()> PipeLineAwait(const std::string& path, std::istream& script, platform::Runtime& runtime);
