#pragma once
// The real "Gameplay" scene with the shipped shot data loaded and a delivered ball held on its
// path, so the batting input and the shot choice can be driven point by point.
#include <glm/vec3.hpp>

#include "match/Ball.h"
#include "match/DeliveryScene.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"

namespace testing_support {

class BattingScene : public DeliveryScene {
 public:
  explicit BattingScene(bool leftHandedStriker = false, bool freshTutorials = false)
      : DeliveryScene(MatchMode::T20, freshTutorials) {
    NewMatch(PF_PlayerBowlingData::BowlerType::RAF, leftHandedStriker);
    shots().LoadAllTheShots_Conditional(true);
    // The batsmen walk out with the first ball of the match.
    shots().EnableBothBatsmen();
    input().enableUserInput = true;
  }

  BattingShotSelection& shots() const { return *controller().battingShotSelection; }
  BattingInputManager& input() const { return *BattingInputManager::Instance(); }
  BatsmanCharacteristics& skills() const { return *shots().brControl->batsmanCharacteristics; }
  BattingAnimationKeys& keys() const { return *shots().brControl->shotAnimator; }
  platform::Input& pointer() { return runtime.GetSystem<platform::Input>(); }

  // A delivery pitching at (x, z) with `points` path points to the stumps, released and then
  // held at path point `at` (it moves only when `moving`).
  Ball& Deliver(float x, float z, int points, int at = 0, bool moving = false) {
    Controller& c = controller();
    Ball& b = ball();
    b.MakeBall(glm::vec3(0.25f, 2.2f, 8.6f), glm::vec3(x, 0.01f, z), c.ballEndPosition->position(),
               c.ballWicketsPosition->position(), false, 0, static_cast<float>(points), 1.0f, false);
    b.ThrowBall(b.startPosition);
    b.ballMovePoints = at;
    b.startBowl = moving;
    c.ChangeBallState(Controller::BallState::bs_Bowled);
    c.inPlay = true;
    shots().hitSuccess = false;
    input().AllowToPlayShot = true;
    return b;
  }

  // Press, hold for `frames` frames while moving, release: a swipe of the pointer.
  void Swipe(glm::vec2 from, glm::vec2 to, int frames = 6) {
    pointer().PressPointer(from);
    runtime.Step();
    for (int f = 1; f < frames; ++f) {
      pointer().MovePointer(from + (to - from) * (static_cast<float>(f) / static_cast<float>(frames)));
      runtime.Step();
    }
    pointer().ReleasePointer(to);
    runtime.Step();
  }
};

}  // namespace testing_support
