#pragma once
// The events that end the cut-scenes and continue the match. Most end events fade the screen to
// black (0.5 s delay) and continue once it is black. The dismissal scenes chain into each other
// and end in the next batsman, the over end or the innings end.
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

  // The dismissal chain: the stumps, the run-out or stumping appeal, the catch, the bowler's dance.
  void BowledSequenceComplete();
  void RunOutSequenceComplete();
  void CatchOutSequenceComplete();
  void PlayerDancingComplete();
  // Guarded end of the celebration.
  void BowlingCelebrateComplete();
  void BowlingCelebrateComplete_Continue();
  // The decision after a wicket: the next batsman, or the innings end at the tenth.
  void BowlingCelebrateComplete_Continue_AfterBlackScreen();
  // Guarded; after the fade the batsman choice or, on the over's last ball, the over end.
  void BatsmanOutComplete();
  // Guarded; after the fade the bowler's camera and the play HUD.
  void BatsmanInComplete();
  void BatsmanCelebMilestoneComplete();
  // Guarded; after the fade the over summary.
  void DrinksBreak_Complete();
  void Invoker();

 private:
  // The guard: false when this showing has already ended.
  bool Pass();
  // The replay of the dismissal, or the batsman walking off with his figures.
  void NextBatsmanStep();
  void BatsmanOutContinue();
  // A five-day innings all out: the innings ends, or the result against the other innings.
  void TestMatchAllOut();
};
