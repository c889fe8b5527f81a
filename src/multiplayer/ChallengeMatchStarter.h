#pragma once
// The network object through which "StartChallengeMatch" travels: the host creates it in its room,
// the friend receives it, and the call reaches the challenge screen of each phone.
#include "platform/net/NetworkBehaviour.h"

class ChallengeMatchStarter : public platform::net::NetworkBehaviour {
 public:
  static constexpr const char* kTemplateName = "ChallengeMatchStarter";
  void StartChallengeMatch();

 protected:
  void RegisterRpcs(platform::net::RpcTable& table) const override;
};
