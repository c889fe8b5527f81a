#pragma once
// The in-match synchroniser of two phones: a room-owned network object that carries each decision
// only one phone can make to the other, which replays it, and the loading handshake that starts
// the match once both phones carry "GameLoaded". Every call goes to the others, buffered, under its
// wire name; a received call whose values are out of range (a player not in the side, an empty
// name) is logged and dropped.
#include <memory>
#include <string>
#include <vector>

#include "platform/SingleInstance.h"
#include "platform/net/NetTypes.h"
#include "platform/net/NetworkBehaviour.h"

class PF_Player;
namespace platform {
class Runtime;
}
namespace platform::net {
class NetClient;
class NetworkView;
}  // namespace platform::net

class RTM_MatchSynchronizer : public platform::net::NetworkBehaviour,
                              public platform::SingleInstance<RTM_MatchSynchronizer> {
 public:
  static constexpr const char* kTemplate = "RTM_MatchSynchronizer";
  static constexpr const char* kGameLoaded = "GameLoaded";

  static RTM_MatchSynchronizer* Instance() { return Get(); }
  static void RegisterTemplate(platform::Runtime& runtime);

  platform::net::NetworkView* skylaneView = nullptr;
  bool sceneJoinedWait = false;
  // The other phone has chosen its innings-start players; read and cleared by the blocker panels.
  bool opponentInningStartSelectionComplete = false;
  // The bowler arrived while this batting phone still chose a new batsman at an over's end.
  bool mp_NewBowlerSelectionOnOutCalled = false;
  // The batsman arrived while this bowling phone still chose the over's bowler.
  bool mp_NewBatsmanSelectionOnOverEndCalled = false;
  bool allPlayersJoined = false;
  int counterP = 0;

  // Every player of the list carries "GameLoaded" true; `counted` is how many passed before the
  // first that did not.
  static bool AllPlayersLoaded(const std::vector<platform::net::Player>& players, int& counted);
  bool CheckAllPlayerLoadedLevel();

  // ---- The match flow and the panels: sending ----
  void CallTossDecisionsRPC(bool tossCalledByMasterClient, bool tossWonByMasterClient) const;
  void CallHeadTailSelectionCompleteRPC() const;
  void CallBatBallSelectionCompleteRPC(bool isBatting) const;
  void CallReachedTossRPC() const;
  void CallReachedBatBowlRPC() const;
  void CallOpponentInningStartSelectionCompleteRPC(const std::string& player1, const std::string& player2) const;
  void CallBatsmanReadyForFirstBallRPC() const;
  void CallNewBatsmanSelectionRPC(const std::shared_ptr<PF_Player>& player) const;
  void CallNewBowlerSelectionRPC(const std::shared_ptr<PF_Player>& player) const;
  void CallNewBowlerSelectionOnOutRPC(const std::shared_ptr<PF_Player>& player) const;
  void CallNewBatsmanSelectionOnOverEndRPC(const std::shared_ptr<PF_Player>& player) const;
  void CallReachedBatsmanSelectionRPC() const;
  void CallBowlerReadyForBowlerSelectionOnOverCompleteRPC() const;
  void CallReadyAtInningCompleteRPC() const;
  void CallInningCompleteTickClickedRPC() const;
  void CallLastInnFirstBowlerSelectedRPC() const;
  void CallBatsmanClickRPC(const std::string& PlayerName) const;
  void CallBowlerClickRPC(const std::string& PlayerName) const;
  void CallReachAtOverCompleteRPC() const;

  // ---- The match flow and the panels: received from the other phone ----
  void RPC_TossDecisions(bool tossCalMC, bool tossWonMC);
  void RPC_HeadTailSelectionComplete();
  void RPC_BatBowlSelectionComplete(bool opponentIsBatting);
  void RPC_ReachedTossWait();
  void RPC_ReachedBatBowl();
  void RPC_OpponentInningStartSelectionComplete(const std::string& player1, const std::string& player2);
  void RPC_BatsmanReadyForFirstBall();
  void RPC_NewBatsmanSelection(const std::string& name, int level, const std::string& team, const std::string& shown);
  void RPC_NewBowlerSelection(const std::string& name, int level, const std::string& team, const std::string& shown);
  void RPC_NewBowlerSelectionOnOut(const std::string& name, int level, const std::string& team,
                                   const std::string& shown);
  void RPC_NewBatsmanSelectionOnOverEnd(const std::string& name, int level, const std::string& team,
                                        const std::string& shown);
  void RPC_ReachedBatsmanSelection();
  void RPC_BowlerReadyForBowlerSelectionOnOverComplete();
  void RPC_ReadyAtInningComplete();
  void RPC_InningCompleteTickClickedComplete();
  void RPC_LastInnFirstBowlerSelectComplete();
  void RPC_BatsmanClick(const std::string& PlayerName);
  void RPC_BowlerClick(const std::string& PlayerName);
  void RPC_CallReachAtOverComplete();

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

  // The display's controls: the batting phone's back-to-crease press, the bowling phone's field
  // setter (opened or closed, each step, the preset applied).
  void CallBackToTheCreaseRPC() {}
  void CallEnableFieldSetterRPC(bool) {}
  void CallFieldChangeRPC(bool) {}
  void CallFieldApplyRPC(int) {}

 protected:
  void OnCreate() override { ClaimLatestInstance(); }
  void OnStart() override;
  void OnFrame() override;
  void RegisterRpcs(platform::net::RpcTable& table) const override;

 private:
  template <class... A>
  void Send(const char* wireName, A&&... args) const;
  void SendPlayer(const char* wireName, const std::shared_ptr<PF_Player>& player) const;
};
