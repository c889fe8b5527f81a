#include "ChannelWire.h"

#include <algorithm>

namespace vrwire {

using platform::net::NetType;

const std::vector<Call>& Calls() {
  constexpr NetType I = NetType::Int, F = NetType::Float, T = NetType::String;
  static const std::vector<Call> calls = {
      {"MatchStarted", {}},
      {"ReadyToExchangeData", {}},
      {"SendingMatchStartDataOnRequest", {}},
      {"ReceiveOversSettings", {I}},
      {"RecieveStreamURL", {T}},
      {"ReceiveBatsmanHandednessData", {I}},
      {"ReceiveBowlerStance", {I}},
      {"ReceiveBowlerType", {I}},
      {"ReceiveBowlingSide", {I}},
      {"ReceiveBowlingData", {F, F, F, F, F}},
      {"ReceiveRunsData", {I, I}},
      {"ReceiveOutData", {I, I}},
      {"WideBall", {}},
      {"NoBall", {}},
      {"FreeHit", {}},
      {"ReceiveOversData", {I, I}},
      {"NextBall", {}},
      {"MatchEnd", {I}},
  };
  return calls;
}

const Call* Find(std::string_view name) {
  const auto& calls = Calls();
  const auto found = std::find_if(calls.begin(), calls.end(), [name](const Call& c) { return c.name == name; });
  return found == calls.end() ? nullptr : &*found;
}

}  // namespace vrwire
