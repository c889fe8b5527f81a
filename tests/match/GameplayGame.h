#pragma once
// The game's own "Gameplay" scene over the shipped assets and a temporary data folder, for the
// fixtures that take whole matches through it: each match loads the scene afresh while the match
// controller lives on, as in the game. No test framework: the benchmarks use it too.
#include <cstdint>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/DataTemplates.h"
#include "data/PF_BackendData.h"
#include "data/PF_Team.h"
#include "economy/CurrencyManager.h"
#include "hud/TutorialSwitches.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "match/MatchTemplates.h"
#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PresentationTemplates.h"

namespace testing_support {

class GameplayGame {
 public:
  explicit GameplayGame(std::uint64_t runtimeSeed) : runtime(platform::RuntimeOptions{runtimeSeed}) {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    platform::DataFolder::SetPath(temp_.Path() / "data");
    SwitchTutorialsOff();
    // Balls are followed one by one without action replays; a test of replays turns them on.
    platform::SecurePrefs::SetInt("ReplayOn", 0);
    DataTemplates::Register(runtime);
    MatchTemplates::Register(runtime);
    PresentationTemplates::Register(runtime);
    GameplayScene::Register(runtime);
  }
  ~GameplayGame() {
    MenuModesController::matchMode = MatchMode::None;
    platform::PrefsStore::Instance().Close();
  }
  GameplayGame(const GameplayGame&) = delete;
  GameplayGame& operator=(const GameplayGame&) = delete;

  // A new single-player match of `overs` overs between the roster's sides `mine` and `theirs`
  // (both known), in a freshly loaded scene without its opening cut-scene (or, `asPlayed`, with it
  // and the line-up as a player meets them), the draws seeded with `seed`.
  MatchController& LoadMatch(MatchMode mode, int overs, const std::string& mine, const std::string& theirs,
                             std::uint64_t seed, bool asPlayed = false) {
    MenuModesController::matchMode = mode;
    MatchController& match = *MatchController::Instance();
    const PF_BackendData& roster = *PF_BackendData::GetSharedInstance();
    match.SelectMyTeam(mine, roster.GetTeamData(mine)->GetPlayersList(11));
    match.SelectEnemyTeam(theirs, roster.GetTeamData(theirs)->GetPlayersList(11));
    match._currentMatchType = MatchController::MatchTypes::SinglePlayerQuickMatch;
    match.totalOvers = overs;
    match.useTestRandomValue = false;
    // Enough gold balls that every autoplay a match buys is affordable.
    CurrencyManager::GetInstance()->myWallet.SetBalls(kPlentyOfGoldBalls);
    runtime.LoadScene(GameplayScene::kSceneName);
    runtime.Step();
    if (asPlayed) {
      platform::Random::Seed(seed);
      return match;
    }
    runtime.Step();
    CutSceneManager::Instance()->DisableAllCutScenes();
    // What opening the line-up does; the last frame of the previous scene may still have ended
    // its match.
    match.ResetCurrentMatchStats();
    platform::Random::Seed(seed);
    return match;
  }

  // A bought autoplay starts when its loading screen's animation ends: runs until it has (false
  // when it has not within a few seconds).
  bool RunBoughtAutoplay() {
    const platform::SceneObject* loading = runtime.Find("Canvas/AutoplayScreen/Loading");
    return !loading || runtime.RunUntil([loading] { return !loading->activeInHierarchy(); }, 5);
  }

  static constexpr int kPlentyOfGoldBalls = 1000000;
  platform::Runtime runtime;

 private:
  TempFolder temp_;
};

}  // namespace testing_support
