// The main menu's mode buttons, the resume of a saved match, the line-up handed to a match and
// the logout.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/GameSaveLoadSystem.h"
#include "data/PF_BackendData.h"
#include "economy/AnalyticsController.h"
#include "hud/ScreenParts.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "menus/GameMenuManager.h"
#include "menus/MatchHandOver.h"
#include "menus/MenuModesController.h"
#include "menus/MenuScene.h"
#include "menus/PopUpsManager.h"
#include "menus/QuickMatchOfflineController.h"
#include "menus/TestMatchScreenController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/PersistentFiles.h"
#include "platform/PlainPrefs.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"

namespace {

// The string keys a logout can keep, each with the value it reads as when absent.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kKeptStrings{
    {{"BowlingTutOnce", "False"}, {"BattingTutOnce", "False"}, {"BowlingTutorial", "On"}, {"BattingTutorial", "On"}}};

// Asks about the whole hierarchy, so a screen under a hidden parent counts as not showing.
bool Showing(const platform::SceneObject* screen) { return screen && screen->activeInHierarchy(); }

void OfferSavedMatch(MatchMode mode) {
  // Each mode has a file name of its own, so the offer appears only for a match saved in the mode
  // just chosen.
  if (!platform::PersistentFiles::Exists(GameSaveLoadSystem::SavedMatchFileName(mode))) return;
  if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->OpenSavedGamePopUpMenu();
}

}  // namespace

PlayerList GameMenuManager::LineUpOrder(const PlayerList& slots) {
  // The order of these values is the order of the line-up, so moving one changes who comes first.
  enum Group { PureBatsman, WicketKeeper, AllRounder, PureBowler, NoRole, Groups };
  const auto groupOf = [](const PF_Player& player) {
    // Tested before the batting and bowling flags, so a keeper who also bats stays in the keepers'
    // group.
    if (player.isWicketKeeper) return WicketKeeper;
    if (player.isBatsman && player.isBowler) return AllRounder;
    if (player.isBatsman) return PureBatsman;
    if (player.isBowler) return PureBowler;
    return NoRole;
  };
  PlayerList ordered;
  // One pass for each group keeps the slots' order inside it: bowler A, batsman B, keeper C,
  // batsman D become B, D, C, A. Empty slots are dropped, so the result can be shorter than the
  // input.
  for (int group = PureBatsman; group < Groups; ++group)
    for (const auto& player : slots)
      if (player && groupOf(*player) == group) ordered.push_back(player);
  return ordered;
}

void GameMenuManager::QuickOfflineMatch(MatchMode matchMode) {
  // Set before the saved match is offered, so the chosen mode is already in place when the pop-up
  // opens.
  MenuModesController::matchMode = matchMode;
  tempMatchMode = matchMode;
  CurrentMenuState = MenuState::OnQuickMatchScreen;
  ScreenParts::Show(homeScreen, false);
  ScreenParts::Show(QuickMatch_OflinePanel, true);
  OfferSavedMatch(matchMode);
}

void GameMenuManager::TestMatchClick() {
  MenuModesController::matchMode = MatchMode::TestMatch;
  CurrentMenuState = MenuState::TestMatchScreen;
  ScreenParts::Show(homeScreen, false);
  ScreenParts::Show(TestMatchPanel, true);
  OfferSavedMatch(MatchMode::TestMatch);
}

bool GameMenuManager::LoadSavedGameplay() {
  MatchController* match = MatchController::Instance();
  // On failure it leaves before the match or the network flags are changed.
  if (!match || !GameSaveLoadSystem::LoadMenuRelatedData()) return false;
  match->_currentMatchType = MatchTypes::SinglePlayerQuickMatch;
  match->isFakeMultiplayer = false;
  if (PF_NetworkController* network = PF_NetworkController::Instance()) network->isMultiplayerMatch = false;
  MatchHandOver::RequestTeamMatch();
  QuickMatchOfflineController* quick = QuickMatchOfflineController::GetInstance();
  // Only the screen in view shows its loading state, and the quick match is asked first. With
  // neither showing, the load goes on without one.
  TestMatchScreenController* test = TestMatchScreenController::GetInstance();
  if (quick && Showing(&quick->object()))
    quick->ShowLoading();
  else if (test && Showing(test->TestMatchScreen))
    test->ShowLoading();
  // Set before the gameplay scene is requested, so the scene finds it when it starts.
  match->savedMatchLoaded = true;
  platform::Runtime::Current().LoadScene(GameplayScene::kSceneName);
  return true;
}

void GameMenuManager::LogOutUser() {
  std::vector<std::pair<std::string, std::string>> strings;
  // Everything to be kept is read before DeleteAll and written back after it. A string key
  // survives only if it is also in kKeptStrings and has a stored value; the others are left out.
  for (const std::string& key : preferencesToRetainOnReset_string) {
    const auto kept = std::find_if(kKeptStrings.begin(), kKeptStrings.end(), [&key](const auto& entry) { return entry.first == key; });
    if (kept != kKeptStrings.end() && platform::SecurePrefs::HasKey(key))
      strings.emplace_back(key, platform::SecurePrefs::GetString(key, kept->second));
  }
  std::vector<std::pair<std::string, int>> integers;
  // Unlike the strings, an integer key that was absent is still kept, as 0, so it exists after the
  // logout.
  for (const std::string& key : preferencesToRetainOnReset_int)
    integers.emplace_back(key, platform::SecurePrefs::HasKey(key) ? platform::SecurePrefs::GetInt(key, 0) : 0);
  platform::PlainPrefs::DeleteAll();
  platform::PlainPrefs::Save();
  for (const auto& [key, value] : strings)
    if (!key.empty()) platform::SecurePrefs::SetString(key, value);
  for (const auto& [key, value] : integers)
    if (!key.empty()) platform::SecurePrefs::SetInt(key, value);
  // The restored values are saved here, as the save above covered only the wipe.
  platform::SecurePrefs::Save();
  if (PF_BackendData* roster = PF_BackendData::GetSharedInstance()) roster->Token("");
  ScreenParts::Show(logOutBtn, false);
  if (AnalyticsController* analytics = AnalyticsController::GetInstance()) analytics->RegistrationActionAnalytics("LogOut");
  // The menu is loaded again after a delay, through InvokeLoadMenu, which is called by its name.
  Invoke("InvokeLoadMenu", kLogoutReloadSeconds);
}

void GameMenuManager::InvokeLoadMenu() { LoadScene(MenuScene::kSceneName); }
