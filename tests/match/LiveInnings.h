#pragma once
// An innings played live on the game's own "Gameplay" scene with nobody at the controls: the
// user's side bowls, and the computer chooses the deliveries for it and bats against them. The
// gates that wait for the player between balls (the over summary, the bowler for the next over,
// the next batsman) are answered with their own buttons, as offered; everything else (cut-scenes,
// introduction cards, fades) runs by itself. No test framework: the benchmark uses it.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/PF_BackendData.h"
#include "data/PF_Player.h"
#include "hud/GUIMenuBlockers.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/GameplayGame.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Click.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "presentation/CutSceneManager.h"

namespace testing_support {

class LiveInnings : public GameplayGame {
 public:
  using Gate = GUIMenuBlockers::BlockerMenus;
  static constexpr const char* kOverSummaryContinue = "Canvas/OverCompletePanel/ContinueButton";
  static constexpr const char* kBowlerConfirm = "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton";
  static constexpr const char* kBatsmanConfirm = "Canvas/BatsmanSelectionPanel/ConfirmButton";

  explicit LiveInnings(std::uint64_t seed = 1) : GameplayGame(seed), seed_(seed) {}

  // A single-player T20 match (or of `mode`) of `overs` overs, the user's side `mine` bowling first to `theirs`:
  // the opening bowler and the computer's openers confirmed as offered, the walk-out played, and
  // the bowling handed to the computer before the first ball. False, with `error` set, for an
  // unknown team or a gate that did not open.
  bool Start(const std::string& mine, const std::string& theirs, int overs = 20, MatchMode mode = MatchMode::T20) {
    const PF_BackendData& roster = *PF_BackendData::GetSharedInstance();
    if (!roster.GetTeamData(mine) || !roster.GetTeamData(theirs)) {
      error = "no team \"" + (roster.GetTeamData(mine) ? theirs : mine) + "\"";
      return false;
    }
    // Straight to the choice of bowling, as after the toss: no opening camera, no line-up.
    MatchController& match = LoadMatch(mode, overs, mine, theirs, seed_);
    GUIMenuBlockers::Instance()->SelectBowling();
    if (!runtime.RunUntil([&] { return Shown(kBowlerConfirm); }, 5)) {
      error = std::string("no bowler choice at ") + kBowlerConfirm;
      return false;
    }
    ChoosePreferredBowler();
    if (!PressWhenShown(kBowlerConfirm, 5) || !PressWhenShown(kBatsmanConfirm, 10)) return false;
    // The first ball opens the user's bowling inputs; the computer takes them over.
    Controller& delivery = *Controller::Instance();
    if (!runtime.RunUntil([&] { return delivery.enableUserInput; }, 60)) {
      error = "the first ball did not come";
      return false;
    }
    delivery.DisableUserBowlingInputs();
    lastBall_ = match.PreviousBallDataStats.get();
    return true;
  }

  MatchController& Match() const { return *MatchController::Instance(); }
  const CurrentMatchTeam& Batting() const { return *Match().BattingTeam(); }

  // The batting side's innings is over: the innings break (of either kind of match) is showing, or
  // the match is won.
  bool InningsOver() const {
    const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
    const Gate gate = gates ? gates->currentBlocker : Gate::bm_None;
    return gate == Gate::bm_InningComplete_MatchStats || gate == Gate::bm_TestMatchInningComplete_MatchStats ||
           Match().isMatchComplete;
  }

  // Plays on until `legalBalls` legal balls of the innings are bowled or it ends; `onBall` sees
  // each counted ball, extras included. A ball not counted within `stallSeconds` of game time (or
  // twice that of real time, for a gate nobody answers) is a stall: false, with `error` describing
  // the scene.
  bool Play(int legalBalls, double stallSeconds, const std::function<void(const PerBallData&)>& onBall = {}) {
    double gameMark = runtime.time(), realMark = runtime.realTime();
    while (!InningsOver() && Batting().BallsFaced < legalBalls) {
      Step();
      if (const PerBallData* counted = Match().PreviousBallDataStats.get(); counted != lastBall_) {
        lastBall_ = counted;
        ++ballsCounted;
        gameMark = runtime.time();
        realMark = runtime.realTime();
        if (onBall && counted) onBall(*counted);
        continue;
      }
      if (runtime.time() - gameMark > stallSeconds || runtime.realTime() - realMark > 2 * stallSeconds) {
        error = "no ball counted for " + std::to_string(runtime.time() - gameMark) + " game s: " + Describe();
        return false;
      }
    }
    return true;
  }

  // One frame, then the answer to a gate that waits for the player.
  void Step() {
    runtime.Step();
    AnswerGate();
  }

  // The ball's state and position, the gate and cut-scene, and every fielder's mode, animation state
  // and position.
  std::string Describe() const {
    std::ostringstream out;
    const Controller& delivery = *Controller::Instance();
    out << "balls " << Batting().BallsFaced << ", ball state " << static_cast<int>(delivery.ballState);
    if (delivery.ballAfterHit) {
      const platform::SceneObject& struck = delivery.ballAfterHit->object();
      out << ", struck ball " << (struck.activeInHierarchy() ? "at " : "hidden at ")
          << Point(struck.position());
    }
    if (const GUIMenuBlockers* gates = GUIMenuBlockers::Instance())
      out << ", gate " << static_cast<int>(gates->currentBlocker);
    if (const CutSceneManager* scenes = CutSceneManager::Instance())
      out << ", cut-scene " << static_cast<int>(scenes->currentCutScene);
    out << ", time scale " << runtime.timeScale();
    if (const FielderManager* field = FielderManager::Instance())
      for (const FielderAI* fielder : field->fielders) {
        if (!fielder) continue;
        out << "\n  " << fielder->object().name() << " mode " << static_cast<int>(fielder->fielderMode)
            << " \"" << (fielder->animator ? fielder->animator->CurrentStateName() : "") << "\" at "
            << Point(fielder->object().position()) << (fielder->targetBall ? " with a target ball" : "");
      }
    return out.str();
  }

  // The bowler the player picks at each bowler gate, of those offered, when one qualifies; else
  // the one the game offers.
  std::function<bool(const PF_Player&)> preferredBowler;

  // Balls counted since the start, extras included.
  int ballsCounted = 0;
  std::string error;

 private:
  static std::string Point(glm::vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
  }

  bool Shown(const char* path) const {
    const platform::SceneObject* object = runtime.Find(path);
    return object && object->activeInHierarchy();
  }

  bool PressWhenShown(const char* path, double seconds) {
    if (runtime.RunUntil([&] { return !platform::ui::TryClick(path); }, seconds)) return true;
    error = std::string("could not press ") + path;
    return false;
  }

  // Taps the rows of the bowling card until one of the preferred bowlers is chosen.
  void ChoosePreferredBowler() const {
    MatchData* board = MatchData::Instance();
    if (!preferredBowler || !board || !board->BowlingteamEntriesGO) return;
    const auto chosen = [&] { return board->NextBowlerSelected && preferredBowler(*board->NextBowlerSelected); };
    for (std::size_t i = 0; i < board->BowlingteamEntriesGO->childCount() && !chosen(); ++i)
      if (platform::SceneObject* row = board->BowlingteamEntriesGO->GetChild(i); row && row->activeInHierarchy())
        platform::ui::TryClick(*row);
  }

  // The gates the player answers between balls, each with its button once it shows.
  void AnswerGate() const {
    const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
    if (!gates) return;
    switch (gates->currentBlocker) {
      case Gate::bm_OverComplete_MatchStats:
        platform::ui::TryClick(kOverSummaryContinue);
        return;
      case Gate::bm_OverComplete_BowlerSelect:
        ChoosePreferredBowler();
        platform::ui::TryClick(kBowlerConfirm);
        return;
      case Gate::bm_WicketDown_BatsmanSelect:
        platform::ui::TryClick(kBatsmanConfirm);
        return;
      default:
        return;
    }
  }

  std::uint64_t seed_;
  const PerBallData* lastBall_ = nullptr;
};

}  // namespace testing_support
