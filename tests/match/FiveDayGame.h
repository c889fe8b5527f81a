#pragma once
// Five-day matches taken through the game's own "Gameplay" scene by autoplay, the way the player
// takes them: the toss won, the user's side bats (or bowls) first, each session bought whole from
// the autoplay screen, each gate answered as offered (the sheet's first two rows as the user's
// openers, the computer's choices confirmed, each innings end continued). No test framework: the
// benchmark uses it too.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/GameplayGame.h"
#include "match/MatchController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Click.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneManager.h"

namespace testing_support {

class FiveDayGame : public GameplayGame {
 public:
  using Gate = GUIMenuBlockers::BlockerMenus;

  FiveDayGame() : GameplayGame(17) {}

  MatchController& NewMatch(int oversPerDay, std::uint64_t seed) {
    return LoadMatch(MatchMode::TestMatch, oversPerDay, "Pakistan", "India", seed);
  }

  // The toss won and the choice made; the first innings' gates answered and its walk-out ended.
  void StartFirstInnings(bool userBats) {
    GUIMenuBlockers& gates = *GUIMenuBlockers::Instance();
    if (userBats)
      gates.SelectBatting();
    else
      gates.SelectBowling();
    for (int i = 0; i < 4 && gates.currentBlocker != Gate::bm_None; ++i) AnswerGate();
    CutSceneManager::Instance()->DisableAllCutScenes();
    CutSceneAnimationKeys::FirstBall();
  }
  // The same, with the first ball's start dropped, for tests that set the match up themselves.
  void StartFirstInningsHeld(bool userBats) {
    StartFirstInnings(userBats);
    if (Controller* delivery = Controller::Instance()) {
      delivery->CancelAllInvokes();
      delivery->StopAllRoutines();
    }
  }

  static constexpr const char* kBuySession = "Canvas/AutoplayScreen/InningsButton";

  // One answer to whatever the match waits on: the control pressed, or nullptr.
  const char* Answer() {
    if (const char* gate = AnswerGate()) return gate;
    for (const char* path : {kBuySession, "Canvas/OverCompletePanel/ContinueButton",
                             "Canvas/HUD/MatchButtons/AutoplayButton"})
      if (Shown(path) && platform::ui::Click(path)) return path;
    return nullptr;
  }

  // Answers and lets the game run until the result panel shows or `limit` seconds pass;
  // `afterAutoplay` sees the match after each session bought.
  bool PlayToResult(double limit, const std::function<void()>& afterAutoplay = {}) {
    for (double waited = 0; waited <= limit;) {
      if (ResultShown()) return true;
      const char* answered = Answer();
      if (answered == kBuySession && RunBoughtAutoplay() && afterAutoplay) afterAutoplay();
      const double step = answered ? 0.02 : 0.25;
      runtime.RunFor(step);
      waited += step;
    }
    return ResultShown();
  }

  bool ResultShown() const { return GUIMenuBlockers::Instance()->currentBlocker == Gate::bm_MatchComplete_MatchStats; }

  bool Shown(const char* path) const {
    const platform::SceneObject* object = runtime.Find(path);
    return object && object->activeInHierarchy();
  }

 private:
  const char* AnswerGate() {
    static constexpr const char* kSheet = "Canvas/BatsmanSelectionPanel";
    if (Shown(kSheet)) {
      for (const char* row : {"Canvas/BatsmanSelectionPanel/BattingEntries/Row0",
                              "Canvas/BatsmanSelectionPanel/BattingEntries/Row1"})
        platform::ui::TryClick(row);
      platform::ui::TryClick("Canvas/BatsmanSelectionPanel/ConfirmButton");
      return kSheet;
    }
    for (const char* path : {"Canvas/SessionCompletePanel/ContinueButton",
                             "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton"})
      if (Shown(path) && platform::ui::Click(path)) return path;
    return nullptr;
  }
};

}  // namespace testing_support
