#pragma once
// Limited-overs matches taken through the game's own "Gameplay" scene the way the player takes
// them: the user bats first, picks the sheet's first two batsmen and confirms the computer's
// bowler, buys each innings whole by autoplay and closes the panels it leaves; the computer's own
// choices are confirmed as offered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/GameplayGame.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "menus/MenuModesController.h"
#include "platform/Runtime.h"
#include "platform/ui/Click.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneManager.h"

namespace testing_support {

class AutoplayGame : public GameplayGame {
 public:
  using Gate = GUIMenuBlockers::BlockerMenus;

  AutoplayGame() : GameplayGame(13) {}

  MatchController& NewMatch(MatchMode mode, int overs, const std::string& mine, const std::string& theirs,
                            std::uint64_t seed) {
    return LoadMatch(mode, overs, mine, theirs, seed);
  }

  // The toss won and batting chosen: the sheet's first two rows as openers, the computer's bowler
  // as offered; the walk-out then plays.
  void ChooseFirstInnings() {
    GUIMenuBlockers::Instance()->SelectBatting();
    Press("Canvas/BatsmanSelectionPanel/BattingEntries/Row0");
    Press("Canvas/BatsmanSelectionPanel/BattingEntries/Row1");
    Press("Canvas/BatsmanSelectionPanel/ConfirmButton");
    Press("Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton");
  }
  // The same, then the end of the walk-out.
  void StartFirstInnings() {
    ChooseFirstInnings();
    CutSceneManager::Instance()->DisableAllCutScenes();
    CutSceneAnimationKeys::FirstBall();
  }
  // Out of the innings break: the user's bowler and the computer's openers as offered; the fade
  // into the first ball then runs.
  void ChooseSecondInnings() {
    Press("Canvas/InningsCompletePanel/ContinueButton");
    Press("Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton");
    Press("Canvas/BatsmanSelectionPanel/ConfirmButton");
  }
  // The same, then the end of the fade.
  void StartSecondInnings() {
    ChooseSecondInnings();
    runtime.Step(CutSceneAnimationKeys::kLongFade + CutSceneAnimationKeys::kFadeDelay + 0.1);
  }
  // The innings bought whole (or a block) from the autoplay screen, which stays open after a block.
  void Autoplay(bool wholeInnings) {
    const platform::SceneObject* screen = runtime.Find("Canvas/AutoplayScreen");
    if (!screen || !screen->activeInHierarchy()) Press("Canvas/HUD/MatchButtons/AutoplayButton");
    Press(wholeInnings ? "Canvas/AutoplayScreen/InningsButton" : "Canvas/AutoplayScreen/OversButton");
    if (!RunBoughtAutoplay()) ADD_FAILURE() << "the bought autoplay did not start";
  }
  // The over summary autoplay leaves open, closed as the player closes it.
  void CloseOverSummary() {
    if (GUIMenuBlockers::Instance()->currentBlocker == Gate::bm_OverComplete_MatchStats)
      Press("Canvas/OverCompletePanel/ContinueButton");
  }

  static void Press(const std::string& path) {
    if (!platform::ui::Click(path)) ADD_FAILURE() << "could not press " << path;
  }

};

}  // namespace testing_support
