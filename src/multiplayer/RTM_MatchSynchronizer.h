#pragma once
// The in-match synchroniser of two phones. So far only the innings-start handshake flag and the
// fielder and run-input messages, which the remote-call code will send.
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class RTM_MatchSynchronizer : public platform::Component,
                              public platform::SingleInstance<RTM_MatchSynchronizer> {
 public:
  static RTM_MatchSynchronizer* Instance() { return Get(); }

  // The other phone has finished its innings-start choice.
  bool opponentInningStartSelectionComplete = false;

  void CallStopFielder(bool StopFielder);
  // The batting phone's fielder has collected or caught the ball.
  void CallFielderHasFielded();
  // The batting phone's run inputs, with its seconds since the struck ball's launch.
  void CallTakeRunRPC(float sinceLaunch);
  void CallTakeAnotherRunRPC(float sinceLaunch);
  void CallCancelRunRPC(float sinceLaunch);

 protected:
  void OnCreate() override { ClaimInstance(); }
};
