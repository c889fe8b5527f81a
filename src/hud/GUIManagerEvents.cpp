/*
 * Connects the match's events to the display: after claiming the single instance, the manager
 * subscribes one lambda per event, and each passes the event's data to the manager's own methods.
 * The subscriptions are kept in matchEvents_. Each lambda holds this, directly or through
 * showScore, so no subscription may outlive the manager. BallStruck opens the running controls and
 * BallOverRope closes them.
 */
#include <string>

#include "hud/GUIManager.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "platform/ui/Text.h"

using namespace match_events;

// A manager that fails to claim the instance never subscribes, so a duplicate does not handle the
// same event twice.
void GUIManager::OnCreate() {
  if (ClaimInstance()) ListenToTheMatch();
}

// The match's scores reach the display only here, once per event, where the match announces them.
void GUIManager::ListenToTheMatch() {
  // An event without a score leaves the shown one as it is. The lambdas copy showScore, since this
  // local is gone by the time events arrive.
  const auto showScore = [this](const std::optional<TeamScore>& score) {
    if (score) SetScore(score->runs, score->wickets);
  };
  matchEvents_.push_back(MatchEvents::Subscribe<BallOverRope>([this, showScore](const BallOverRope& event) {
    DisableRunnerUI();
    if (event.runs == 6 && SixDistText) SixDistText->SetText(std::to_string(event.distance) + "m");
    showScore(event.score);
    SetOversStats(event.overStrip);
  }));
  matchEvents_.push_back(MatchEvents::Subscribe<BatsmanOut>([this, showScore](const BatsmanOut& event) {
    showScore(event.score);
    SetOversStats(event.overStrip);
  }));
  matchEvents_.push_back(
      MatchEvents::Subscribe<BallCounted>([showScore](const BallCounted& event) { showScore(event.score); }));
  matchEvents_.push_back(MatchEvents::Subscribe<OversMoved>([this](const OversMoved& event) {
    SetOvers(event.overs, event.balls);
    SetOversStats(event.overStrip);
  }));
  matchEvents_.push_back(MatchEvents::Subscribe<InningsStarted>([this, showScore](const InningsStarted& event) {
    showScore(event.score);
    UpdateTargetScore();
    // The flags need both teams, so they are left alone when there is no match.
    if (const MatchController* match = MatchController::Get())
      UpdateScorecardFlags(match->BattingTeam(), match->BowlingTeam());
  }));
  matchEvents_.push_back(
      MatchEvents::Subscribe<MatchResumed>([showScore](const MatchResumed& event) { showScore(event.score); }));
  matchEvents_.push_back(MatchEvents::Subscribe<AutoplayBlockPlayed>(
      [showScore](const AutoplayBlockPlayed& event) { showScore(event.score); }));
  matchEvents_.push_back(
      MatchEvents::Subscribe<StrokePlayed>([this](const StrokePlayed& stroke) { SetEarlyLateSlider(stroke.timing); }));
  matchEvents_.push_back(MatchEvents::Subscribe<BallStruck>([this](const BallStruck&) { EnableRunnerUI(); }));
  matchEvents_.push_back(MatchEvents::Subscribe<BallCleared>([this](const BallCleared&) { CallToSaveTheGame(); }));
}
