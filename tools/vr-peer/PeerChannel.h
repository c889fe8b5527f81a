#pragma once
// The VR side's copy of the channel object: every call the phone makes on it is handed, with its
// arguments, to the peer that owns it.
#include <functional>
#include <string>
#include <vector>

#include "platform/net/NetworkBehaviour.h"

class PeerChannel : public platform::net::NetworkBehaviour {
 public:
  using Hearing = std::function<void(const std::string& name, const std::vector<platform::net::NetValue>& args)>;
  Hearing heard;

  void MatchStarted() { Hear("MatchStarted", {}); }
  void ReadyToExchangeData() { Hear("ReadyToExchangeData", {}); }
  void SendingMatchStartDataOnRequest() { Hear("SendingMatchStartDataOnRequest", {}); }
  void ReceiveOversSettings(int overs) { Hear("ReceiveOversSettings", {overs}); }
  void RecieveStreamURL(const std::string& url) { Hear("RecieveStreamURL", {url}); }
  void ReceiveBatsmanHandednessData(int hand) { Hear("ReceiveBatsmanHandednessData", {hand}); }
  void ReceiveBowlerStance(int stance) { Hear("ReceiveBowlerStance", {stance}); }
  void ReceiveBowlerType(int type) { Hear("ReceiveBowlerType", {type}); }
  void ReceiveBowlingSide(int side) { Hear("ReceiveBowlingSide", {side}); }
  void ReceiveBowlingData(float x, float z, float speed, float swing, float spin) {
    Hear("ReceiveBowlingData", {x, z, speed, swing, spin});
  }
  void ReceiveRunsData(int taken, int total) { Hear("ReceiveRunsData", {taken, total}); }
  void ReceiveOutData(int type, int outs) { Hear("ReceiveOutData", {type, outs}); }
  void WideBall() { Hear("WideBall", {}); }
  void NoBall() { Hear("NoBall", {}); }
  void FreeHit() { Hear("FreeHit", {}); }
  void ReceiveOversData(int over, int balls) { Hear("ReceiveOversData", {over, balls}); }
  void NextBall() { Hear("NextBall", {}); }
  void MatchEnd(int reason) { Hear("MatchEnd", {reason}); }

 protected:
  void RegisterRpcs(platform::net::RpcTable& table) const override;

 private:
  void Hear(const std::string& name, const std::vector<platform::net::NetValue>& args) const {
    if (heard) heard(name, args);
  }
};
