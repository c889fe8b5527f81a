#pragma once
// The events that the cut-scenes' clips fire and that continue the match; one receiver sits on
// each cut-scene's animated object. Most end events fade the screen to black (0.5 s delay) and
// continue once it is black. The dismissal scenes chain into each other and end in the next
// batsman, the over end or the innings end.
#include <functional>

#include "platform/Component.h"
#include "presentation/CutSceneManager.h"

namespace platform {
class SceneObject;
}

class CutSceneAnimationKeys : public platform::Component {
 public:
  using Style = CutSceneManager::CutSceneStyle;

  // Cleared when its cut-scene starts: a guarded end runs once per showing.
  bool scenePassed = false;
  // The toss's coins: the one in the caller's hand, then the one that flies.
  platform::SceneObject* coin = nullptr;
  platform::SceneObject* tempCoin = nullptr;

  static constexpr float kLongFade = 2.0f;
  static constexpr float kFade = 1.5f;
  static constexpr float kFadeDelay = 0.5f;
  // Fades the screen to black over `seconds` after the delay, then continues.
  static void FadeToBlack(float seconds, std::function<void()> then);
  // The innings' first ball: the field shown (match state MatchFirstBall), then the next ball.
  static void FirstBall();

  // The opening flight: the next stretch at random, then the line-up gate.
  void StartCamAnimComplete();
  void StartCamAnimationEnd();
  // Guarded; starts the toss after the fade.
  void CommentaryComplete();
  // The toss: the call gate halts the scene midway; the coin, the result's commentary, the choice.
  void TossMidway();
  void TempCoin();
  void CoinToss();
  void CoinOff();
  void TossResult();
  void TossComplete();
  // The walk-out's three shots; the last loads the shot catalogue at once and after the fade
  // (guarded) starts the first ball.
  void TeamEnteringScene1Complete();
  void TeamEnteringScene2Complete();
  void TeamsEntryComplete();
  // Guarded; a five-day match's day starts after the fade.
  void TeamsEntryDayStartComplete();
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
  // The decision after a wicket: its replay, the next batsman, or the innings end at the tenth.
  void BowlingCelebrateComplete_Continue_AfterBlackScreen();
  // A dismissal's replay restored and its ball counted, the wicket with it: the next batsman or the
  // over's end, or at the tenth wicket the innings end.
  void DismissalReplayRestored();

  // Where the match goes once a wicket's celebration ends, or once its replay has counted it.
  enum class AfterWicket { Nothing, Replay, NextBatsman, InningsBreak, FiveDayAllOut };
  struct WicketState {
    bool limitedOvers = false, fiveDay = false;
    // The dismissal's replay is still to be shown: its restore counts the wicket and decides then.
    bool replayDue = false;
    // Wickets the batting side has lost, as counted so far.
    int wicketsLost = 0;
    // The result is known (the last innings' all-out or chase is decided when its ball is counted).
    bool decided = false;
  };
  static AfterWicket DecideAfterWicket(const WicketState& state);
  // Guarded; after the fade the batsman choice or, on the over's last ball, the over end.
  void BatsmanOutComplete();
  // Guarded; after the fade the bowler's camera and the play HUD.
  void BatsmanInComplete();
  void BatsmanCelebMilestoneComplete();
  // The breaks and the end of the match; guarded but for the session breaks.
  void LunchOrTeaBreakSceneComplete();
  void DayEndCutSceneComplete();
  void ManOfTheMatch_Complete();
  // Guarded; after the fade the over summary.
  void DrinksBreak_Complete();
  void Invoker();

  // The black panel over a cut between two shots.
  void BlackFadeInOutStart();
  void BlackFadeInOutEnd();
  // The commentary and the crowd timed with the current cut-scene.
  void PlayCommentaryOnCutscene();
  void PlayAudioOnCutscene();
  static void PlayWhichCommentary(Style style);
  static void PlayWhichAudio(Style style);
  // After the batsman walks off (and after a dismissal's replay): the next batsman or the over's end.
  void BatsmanOutContinue();

 protected:
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  // The guard: false when this showing has already ended.
  bool Pass();
  // The replay of the dismissal, or the batsman walking off with his figures.
  void NextBatsmanStep();
  // A five-day innings all out: the innings ends, or the result against the other innings.
  void TestMatchAllOut();
  // The innings end of a tenth wicket (the break, or a five-day innings' end or result); false,
  // doing nothing, for any other step.
  bool EndTheInnings(AfterWicket step);
  // The innings break of a limited-overs match bowled out.
  static void InningsBreak();
  // The state of the match for DecideAfterWicket.
  static WicketState CurrentWicketState();
};
