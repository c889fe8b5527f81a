#pragma once
// The in-match synchroniser of two phones. So far only the innings-start handshake flag and the
// fielder messages (stop, has fielded, the fielder sent after a struck ball), run-input messages and
// the keeper's verdicts and requests for them, which the remote-call code will send; the fielders
// and the keeper's messages sent are kept in order.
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
  // The batting phone's run inputs, with its seconds since the struck ball's launch.
  void CallTakeRunRPC(float sinceLaunch);
  void CallTakeAnotherRunRPC(float sinceLaunch);
  void CallCancelRunRPC(float sinceLaunch);
  // The batting phone's stumping and run-out verdicts (with the judged runner's runs).
  void CallKeeperCollectedOnStump(bool stumpOut);
  void CallKeeperCollectedOnRun(bool runOut, int runCount);
  // The bowling phone asks again for a stumping or run-out verdict it has waited too long for
  // ("RPC_KeeperVerdictRequest").
  void CallKeeperVerdictRequest(bool runOut);

  // Received from the batting phone. The run inputs go to the batting input, which checks their
  // time; the keeper's run-out verdict goes to the keeper, who bounds its runs and checks it
  // against the local runners.
  void RPC_TakeRun(float sinceLaunch);
  void RPC_TakeAnotherRun(float sinceLaunch);
  void RPC_CancelRun(float sinceLaunch);
  void RPC_KeeperCollectedOnStump(bool stumpOut);
  void RPC_KeeperCollectedOnRun(bool runOut, int runCount);
  void RPC_KeeperVerdictRequest(bool runOut);

  // The keeper's messages handed to the remote-call code, in order.
  struct KeeperMessage {
    enum class Kind { StumpVerdict, RunVerdict, StumpVerdictRequest, RunVerdictRequest };
    Kind kind = Kind::StumpVerdict;
    bool out = false;
    int runCount = 0;
  };
  std::vector<KeeperMessage> keeperMessagesSent;

  struct FielderGoToChase {
    int fielderIndex = 0;
    bool catchable = false;
  };
  std::vector<FielderGoToChase> fieldersGoToChaseSent;
  void CallFielderGoToChase(int fielderIndex, bool catchable);

  // The display's controls: the batting phone's back-to-crease press and first-ball confirmation,
  // the bowling phone's field setter (opened or closed, each step, the preset applied).
  void CallBackToTheCreaseRPC() {}
  void CallBatsmanReadyForFirstBallRPC() {}
  void CallEnableFieldSetterRPC(bool) {}
  void CallFieldChangeRPC(bool) {}
  void CallFieldApplyRPC(int) {}

 protected:
  void OnCreate() override { ClaimInstance(); }
};
