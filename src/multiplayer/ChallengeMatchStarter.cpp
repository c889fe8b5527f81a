/*
 * Binds the start call's wire name to a handler that forwards to the challenge screen, and does
 * nothing when no screen exists.
 */
#include "multiplayer/ChallengeMatchStarter.h"

#include "multiplayer/ChallengeMultiplayerSettings.h"
#include "platform/net/RpcTable.h"

void ChallengeMatchStarter::RegisterRpcs(platform::net::RpcTable& table) const {
  table.Add(ChallengeMultiplayerSettings::kStartCall, &ChallengeMatchStarter::StartChallengeMatch);
}

void ChallengeMatchStarter::StartChallengeMatch() {
  if (ChallengeMultiplayerSettings* screen = ChallengeMultiplayerSettings::Instance()) screen->StartChallengeMatch();
}
