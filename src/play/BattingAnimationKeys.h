#pragma once
// Animation events of a batsman's model. So far the clock of a stroke clip (its start and its hit
// frame), the advance down the pitch and the fields the scoring reads and clears; the shot's
// launch comes with the launch code. Also taking the struck ball out of play.
#include <memory>

#include "platform/Component.h"
#include "play/BattingShotSelection.h"

class BattingAnimationKeys : public platform::Component {
 public:
  // A shot's animation is under way; a boundary clears it.
  bool shotStarted = false;
  // Metres the struck ball travelled.
  float ShotDistance = 0;
  // The stroke being played.
  BattingShotSelection::ShotRef battingShot;
  // The object an advance moves and the marker where it ends.
  platform::SceneObject* batsman = nullptr;
  platform::SceneObject* advancePosition = nullptr;
  // The version to play when an advance ends, and its speed.
  std::optional<BattingShotSelection::BattingShotInformation> shotKeyToPLay;
  float animSpeed = 1;
  // Scene time of the clip's start and the sample frame of its hit event (-1 before any).
  double timePassed = 0;
  int currentFrame = -1;
  int startFrame = -1;
  // Clip start and hit events seen so far.
  int clipStarts = 0;
  int hitFrames = 0;

  void EventStart();
  void FrameStart() { EventStart(); }
  // The hit frame.
  void ShotStart();
  void ShotEnd() {}
  // The advance down the pitch: the walk starts, ends in the chosen stroke, the clip speed returns.
  void InitiateAdvanceMovement();
  void AdvanceComplete();
  void ResetAnimatorSpeed();
  bool moveToAdvance = false;
  float dist = 0;
  float deltaT = 0;

  // Stops the struck ball and switches it off (the scene keeps one, shown through its parent).
  void BallsDestroy();

 protected:
  void RegisterMethods(platform::MethodTable& table) const override;
  void OnPhysicsStep() override;
};
