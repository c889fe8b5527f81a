#pragma once
// The delivery controller of the match scene. So far only what the match controller reads and
// writes of it: the current ball's state (recorded; the reactions to a state come with the
// delivery), the boundary flag, the batting pair, the celebrating batsman, the stumps, the bowler
// models and side, the multiplayer delivery data and the innings' bowling line-up.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "data/PF_Player.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class BattingShotSelection;
class WicketsManager;
namespace platform {
class SceneObject;
}

class Controller : public platform::Component, public platform::SingleInstance<Controller> {
 public:
  enum class BallState : std::int32_t {
    bs_Runup = 0,
    bs_Bowled = 1,
    bs_InPlay = 2,
    bs_Boundary = 3,
    bs_Fielded = 4,
    bs_Caught = 5,
    bs_Thrown = 6,
    bs_Collected = 7,
    bs_BallDead = 8
  };

  static Controller* Instance() { return Get(); }

  BallState ballState = BallState::bs_Runup;
  // The current ball reached the boundary.
  bool boundary = false;
  BattingShotSelection* battingShotSelection = nullptr;
  std::shared_ptr<PF_Player> BatsmanCelebrating;
  WicketsManager* wicketManager = nullptr;
  // One bowler model per bowler type.
  std::vector<platform::SceneObject*> bowlerGameObjects;
  bool isOverTheWicket = true;
  bool mp_OtherReady = false;
  int mp_SI = 0;
  float mp_speedFill = 0;
  glm::vec3 mp_PitchPos{0.0f};
  // The bowling line-up of the innings.
  PlayerList bowlingLineUp;

  void ChangeBallState(BallState state);
  // Back over the wicket at the end of an over.
  void BolwerSwitchToDefaultSide();
  // With P the bowling side's eleven and N the innings' overs: for i in 0 .. N/2 - 1 appends
  // P[i + 2] then P[i + 1], each P[0] when beyond the eleven.
  void AutoCreateBowlingLineUp();
  void MP_ClearInningData();
  void DisableAllBowlers();

 protected:
  void OnCreate() override { ClaimInstance(); }
};
