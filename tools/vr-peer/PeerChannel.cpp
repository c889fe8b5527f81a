#include "PeerChannel.h"

void PeerChannel::RegisterRpcs(platform::net::RpcTable& table) const {
  using P = PeerChannel;
  table.Add("MatchStarted", &P::MatchStarted);
  table.Add("ReadyToExchangeData", &P::ReadyToExchangeData);
  table.Add("SendingMatchStartDataOnRequest", &P::SendingMatchStartDataOnRequest);
  table.Add("ReceiveOversSettings", &P::ReceiveOversSettings);
  table.Add("RecieveStreamURL", &P::RecieveStreamURL);
  table.Add("ReceiveBatsmanHandednessData", &P::ReceiveBatsmanHandednessData);
  table.Add("ReceiveBowlerStance", &P::ReceiveBowlerStance);
  table.Add("ReceiveBowlerType", &P::ReceiveBowlerType);
  table.Add("ReceiveBowlingSide", &P::ReceiveBowlingSide);
  table.Add("ReceiveBowlingData", &P::ReceiveBowlingData);
  table.Add("ReceiveRunsData", &P::ReceiveRunsData);
  table.Add("ReceiveOutData", &P::ReceiveOutData);
  table.Add("WideBall", &P::WideBall);
  table.Add("NoBall", &P::NoBall);
  table.Add("FreeHit", &P::FreeHit);
  table.Add("ReceiveOversData", &P::ReceiveOversData);
  table.Add("NextBall", &P::NextBall);
  table.Add("MatchEnd", &P::MatchEnd);
}
