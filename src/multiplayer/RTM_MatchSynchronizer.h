#pragma once
// The in-match synchroniser of two phones. So far only the innings-start handshake flag and the
// fielder messages (stop, has fielded, the fielder sent after a struck ball), which the
// remote-call code will send; the fielders sent are kept in order.
#include <vector>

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

  struct FielderGoToChase {
    int fielderIndex = 0;
    bool catchable = false;
  };
  std::vector<FielderGoToChase> fieldersGoToChaseSent;
  void CallFielderGoToChase(int fielderIndex, bool catchable);

 protected:
  void OnCreate() override { ClaimInstance(); }
};
