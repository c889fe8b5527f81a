#pragma once
// The events that end the cut-scenes and continue the match. Most end events fade the screen to
// black (0.5 s delay) and continue once it is black. So far the opening, the toss, the walk-out
// and the match won; the other cut-scenes' events come with their animations.
#include <functional>

#include "platform/Component.h"

class CutSceneAnimationKeys : public platform::Component {
 public:
  // Cleared when a cut-scene starts: a guarded end runs once per showing.
  bool scenePassed = false;

  static constexpr float kLongFade = 2.0f;
  static constexpr float kFade = 1.5f;
  static constexpr float kFadeDelay = 0.5f;
  // Fades the screen to black over `seconds` after the delay, then continues.
  static void FadeToBlack(float seconds, std::function<void()> then);
  // The innings' first ball: the field shown (match state MatchFirstBall), then the next ball.
  static void FirstBall();

  // Opens the line-up gate.
  void StartCamAnimationEnd();
  // Guarded; starts the toss after the fade.
  void CommentaryComplete();
  void TossMidway();
  void TossComplete();
  // Loads the shot catalogue at once; after the fade (guarded) the first ball.
  void TeamsEntryComplete();
  // Fills the result; after the fade the result gate.
  void MatchWinSequenceComplete();

 private:
  // The guard: false when this showing has already ended.
  bool Pass();
};
