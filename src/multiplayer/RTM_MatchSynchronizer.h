#pragma once
// The in-match synchroniser of two phones: the decisions only one phone can make travel as remote
// calls on its network object (to the other phone, buffered), and each call received is checked
// and handed to the component that replays it.
#include <cstdint>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <string>

#include "platform/SingleInstance.h"
#include "platform/net/NetworkBehaviour.h"

class RTM_MatchSynchronizer : public platform::net::NetworkBehaviour,
                              public platform::SingleInstance<RTM_MatchSynchronizer> {
 public:
  static RTM_MatchSynchronizer* Instance() { return Get(); }

  // The other phone has finished its innings-start choice.
  bool opponentInningStartSelectionComplete = false;

  // The display's first-ball confirmation.
  void CallBatsmanReadyForFirstBallRPC() {}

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
  // A fielder who has fielded walks back at this speed on the other phone.
  static constexpr float kFieldedRunSpeed = 0.18f;

 protected:
  void OnCreate() override { ClaimInstance(); }
  void RegisterRpcs(platform::net::RpcTable& table) const override;

 private:
  void RegisterBallRpcs(platform::net::RpcTable& table) const;
  template <class... A>
  void SendBall(const std::string& method, A&&... args) const;
};
