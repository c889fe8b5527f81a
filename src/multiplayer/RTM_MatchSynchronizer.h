#pragma once
// The in-match synchroniser of two phones: a room-owned network object that carries each decision
// only one phone can make to the other, which replays it, and the loading handshake that starts
// the match once both phones carry "GameLoaded". Every call goes to the others, buffered, under its
// wire name; a received call whose values are out of range (a player not in the side, an empty
// name) is logged and dropped.
#include <cstdint>
#include <glm/vec3.hpp>
#include <initializer_list>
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

  // ---- The ball: the delivery, the shot, the running, the keeper, the fielders, the field ----
  // Nothing is sent while an action replay re-runs a ball.
  void CallBallParametersSyncRPC(int mp_SI, float mp_speedFill, glm::vec3 pitchPosition, int mp_FieldIndex) const;
  void CallBallThrownRPC() const;
  void CallBatAnimParametersSyncRPC(int shotFrame, bool hitSuccess, const std::string& bsi, float timeDiff,
                                    float animSpeed, bool advance, glm::vec3 batsmanPosition, const std::string& bs,
                                    float timing) const;
  void CallShotParametersSyncRPC(float angle, float height, float speed) const;
  // The batting phone's run inputs, with its seconds since the struck ball's launch.
  void CallTakeRunRPC(float dist) const;
  void CallCancelRunRPC(float dist) const;
  void CallTakeAnotherRunRPC(float dist) const;
  void CallKeeperCollectedOnRun(bool runOut, int runCount) const;
  void CallKeeperCollectedOnStump(bool stumpOut) const;
  void CallFielderGoToChase(int fieldIndex, bool catchable) const;
  void CallBallBounceOnShot(bool ballBounce) const;
  void CallFielderHasFielded() const;
  void CallStopFielder(bool StopFielder) const;
  void CallEnableFieldSetterRPC(bool isEnable) const;
  void CallFieldChangeRPC(bool isNext) const;
  void CallFieldApplyRPC(int mp_FieldIndex) const;
  void CallWideBallRPC(bool isWide) const;
  void CallBowlerSideSwitchRPC() const;
  void CallBackToTheCreaseRPC() const;

  // Received from the other phone; a value out of its range is logged and the call dropped.
  void RPC_BallParametersSync(int mp_SI, float mp_speedFill, glm::vec3 pitchPosition, int mp_FieldIndex);
  void RPC_BallThrown();
  void RPC_BatAnimParametersSync1(int shotFrame, bool hitSuccess, const std::string& bsi, float timeDiff,
                                  float animSpeed, bool advance, glm::vec3 batsmanPosition, const std::string& bs,
                                  float timing);
  void RPC_ShotParametersSync(float angle, float height, float speed);
  void RPC_TakeRun(float dist);
  void RPC_CancelRun(float dist);
  void RPC_TakeAnotherRun(float dist);
  void RPC_KeeperCollectedOnRun(bool runOut, int runCount);
  void RPC_KeeperCollectedOnStump(bool stumpOut);
  void RPC_FielderGoToChase(int fieldIndex, bool catchable);
  void RPC_BallBounceOnShot(bool ballBounce);
  void RPC_FielderHasFielded();
  void RPC_StopFielder(bool StopFielder);
  void RPC_EnableFieldSetter(bool isEnable);
  void RPC_FieldChange(bool isNext);
  void RPC_FieldApplyClick(int mp_FieldIndex);
  void RPC_WideBallCall(bool isWide);
  void RPC_CallBowlerSideSwitch();
  void RPC_CallBackToTheCrease();
  // A seed for the game's draws made from values both phones hold bit for bit; seeding from them
  // at the same moment of a ball makes both phones draw alike from there (never in a replay,
  // which draws aside).
  static std::uint64_t CarriedSeed(std::initializer_list<float> values);
  static void SeedDrawsFrom(std::initializer_list<float> values);
  // The run speed of the chasers on the other phone once the batting phone's fielder has fielded.
  static constexpr float kFieldedRunSpeed = 0.18f;

 protected:
  void OnCreate() override { ClaimLatestInstance(); }
  void OnStart() override;
  void OnFrame() override;
  void RegisterRpcs(platform::net::RpcTable& table) const override;

 private:
  void RegisterBallRpcs(platform::net::RpcTable& table) const;
  template <class... A>
  void SendBall(const std::string& method, A&&... args) const;
  template <class... A>
  void Send(const char* wireName, A&&... args) const;
  void SendPlayer(const char* wireName, const std::shared_ptr<PF_Player>& player) const;
};
