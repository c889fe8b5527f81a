#pragma once
// The real "Gameplay" scene with the keeper on the field, for driving him: deliveries along a
// straight line of chosen height and pace, the bowler's type changed, throws at his gloves.
#include <cmath>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "match/Ball.h"
#include "match/ThrowBall.h"
#include "match/ThrowBallPath.h"
#include "platform/animation/Animator.h"
#include "play/FielderScene.h"
#include "play/WicketKeeperControl.h"

namespace testing_support {

class KeeperScene : public FielderScene {
 public:
  using Type = PF_PlayerBowlingData::BowlerType;

  KeeperScene() { Keeper().ResetKeeper(); }

  WicketKeeperControl& Keeper() const { return *WicketKeeperControl::Instance(); }
  platform::Animator& KeeperAnimator() const { return *Keeper().keeperAnimator; }
  // The state after the triggers set so far (no time passes).
  const std::string& KeeperState() {
    runtime.Step(0.0);
    return KeeperAnimator().CurrentStateName();
  }
  glm::vec3 KeeperAt() const { return Keeper().object().position(); }

  // The current bowler retyped to `type`, and the keeper sent to his spot.
  void Bowler(Type type) {
    MatchController& match = *MatchController::Instance();
    auto bowler = std::make_shared<PF_Player>(*match.bowler);
    bowler->playerBowlingData.bowlerType = type;
    match.bowler = bowler;
    controller().LoadCurrentBowlerPlayerData(bowler, bowler->teamName, bowler->playerName);
    Keeper().ResetKeeper();
  }

  // A delivery from the bowler's end along x = `line` at `height`, `metresPerStep` a physics
  // step, past the stumps to the end of the path; released and moving.
  Ball& Deliver(float line, float height, float metresPerStep) {
    Ball& b = ball();
    b.ballPath.clear();
    b.maxPointsOnPath = -1;
    for (float z = 8.6f; z > -20.0f; z -= metresPerStep) {
      if (b.maxPointsOnPath < 0 && z <= -10.06f) b.maxPointsOnPath = static_cast<int>(b.ballPath.size());
      b.ballPath.emplace_back(line, height, z);
    }
    b.totalPointsOnPath = static_cast<int>(b.ballPath.size());
    b.wicketFrame = -1;
    b.ballPassedWideMarker = true;
    b.ThrowBall(b.ballPath.front());
    controller().ChangeBallState(Controller::BallState::bs_Bowled);
    controller().inPlay = true;
    controller().battingShotSelection->hitSuccess = false;
    return b;
  }

  // A throw from `from` at the keeper's receiving point, launched as a fielder launches it.
  ThrowBall& Throw(glm::vec3 from) {
    ThrowBallPath& path = *Field().throwBallPath;
    path.CreatePath(from, Keeper().ballReceiver->position());
    return *controller().throwballSphere;
  }

  // Physics steps until `done` or `limit` steps; the steps taken.
  template <class Done>
  int StepsUntil(Done done, int limit = 600) {
    int steps = 0;
    while (!done() && steps < limit) {
      StepPhysics();
      ++steps;
    }
    return steps;
  }

  // Clip seconds into the keeper's current state.
  float ClipSeconds() {
    const auto& states = KeeperAnimator().controller()->layers().front().states;
    for (const auto& state : states)
      if (state.name == KeeperState())
        return KeeperAnimator().NormalizedTime() * KeeperAnimator().controller()->clips()[state.clip].length;
    return -1;
  }
};

}  // namespace testing_support
