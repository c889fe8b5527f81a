#pragma once
// The game's own "Gameplay" scene over the shipped assets and a temporary data folder, and
// limited-overs matches taken through it the way the player takes them: the user bats first,
// picks the sheet's first two batsmen and confirms the computer's bowler, buys each innings whole
// by autoplay and closes the panels it leaves; the computer's own choices are confirmed as
// offered. Each match loads the scene afresh while the match controller lives on, as in the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/DataTemplates.h"
#include "data/MatchData.h"
#include "data/PF_BackendData.h"
#include "data/PF_Team.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "match/MatchTemplates.h"
#include "match/PerBallData.h"
#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"
#include "platform/ui/Click.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneManager.h"

namespace testing_support {

class AutoplayGame {
 public:
  using Gate = GUIMenuBlockers::BlockerMenus;

  AutoplayGame() : runtime(platform::RuntimeOptions{13}) {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    platform::DataFolder::SetPath(temp_.Path() / "data");
    DataTemplates::Register(runtime);
    MatchTemplates::Register(runtime);
    GameplayScene::Register(runtime);
  }
  ~AutoplayGame() {
    MenuModesController::matchMode = MatchMode::None;
    platform::PrefsStore::Instance().Close();
  }

  // A new single-player match of `overs` overs between the roster's sides `mine` and `theirs`,
  // in a freshly loaded scene without its opening cut-scene, the draws seeded with `seed`.
  MatchController& NewMatch(MatchMode mode, int overs, const std::string& mine, const std::string& theirs,
                            std::uint64_t seed) {
    MenuModesController::matchMode = mode;
    MatchController& match = *MatchController::Instance();
    const PF_BackendData& roster = *PF_BackendData::GetSharedInstance();
    match.SelectMyTeam(mine, roster.GetTeamData(mine)->GetPlayersList(11));
    match.SelectEnemyTeam(theirs, roster.GetTeamData(theirs)->GetPlayersList(11));
    match._currentMatchType = MatchController::MatchTypes::SinglePlayerQuickMatch;
    match.totalOvers = overs;
    match.useTestRandomValue = false;
    runtime.LoadScene(GameplayScene::kSceneName);
    runtime.Step();
    runtime.Step();
    CutSceneManager::Instance()->DisableAllCutScenes();
    // What opening the line-up does; the last frame of the previous scene may still have ended
    // its match.
    match.ResetCurrentMatchStats();
    platform::Random::Seed(seed);
    return match;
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
  }
  // The over summary autoplay leaves open, closed as the player closes it.
  void CloseOverSummary() {
    if (GUIMenuBlockers::Instance()->currentBlocker == Gate::bm_OverComplete_MatchStats)
      Press("Canvas/OverCompletePanel/ContinueButton");
  }

  static void Press(const std::string& path) {
    if (!platform::ui::Click(path)) ADD_FAILURE() << "could not press " << path;
  }

  platform::Runtime runtime;

 private:
  TempFolder temp_;
};

}  // namespace testing_support
