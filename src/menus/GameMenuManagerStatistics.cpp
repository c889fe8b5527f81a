// The editor's statistics screens: the team choice, a team's stored figures with its players, and
// one player's batting, bowling and fielding figures, each read from the career store.
#include <algorithm>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/FeilderData.h"
#include "data/PF_BackendData.h"
#include "data/PlayerEntryReferences.h"
#include "data/PlayerStatsController.h"
#include "data/Player_Stats.h"
#include "hud/ScreenParts.h"
#include "match/UtilityMethods.h"
#include "menus/GameMenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/ScrollView.h"

namespace {

using Object = platform::SceneObject;

// Gives null when the row, the named child or its text component is missing.
platform::ui::Text* Part(Object* row, const char* name) {
  Object* part = row ? row->Find(name) : nullptr;
  return part ? part->GetComponent<platform::ui::Text>() : nullptr;
}

void ShowRow(Object* row, const std::string& label, const std::string& value) {
  // Callers may pass null for a row beyond the end of the list, and the figure is then left out.
  if (!row) return;
  ScreenParts::Write(Part(row, "Label"), label);
  ScreenParts::Write(Part(row, "Value"), value);
  row->SetActive(true);
}

void ToTop(Object* viewChild) {
  // The search starts at the object itself and climbs to the nearest scroll view. Position 1 is
  // the top; without a scroll view nothing moves.
  for (Object* at = viewChild; at; at = at->parent())
    if (auto* view = at->GetComponent<platform::ui::ScrollView>()) {
      view->SetVerticalNormalizedPosition(1);
      return;
    }
}

}  // namespace

void GameMenuManager::ShowTeamStatsTeamSeletcion() {
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const auto* row = roster ? roster->gameConfigurations.Current() : nullptr;
  // In the team grid's order.
  std::vector<std::string> teams = row ? row->availableTeams : std::vector<std::string>{};
  // The names are sorted in a copy, so the configuration keeps its own order. Without a roster the
  // copy is empty and every button is hidden.
  std::sort(teams.begin(), teams.end());
  for (std::size_t i = 0; i < statsTeamButtons.size(); ++i) {
    Object& button = statsTeamButtons[i]->object();
    const bool used = i < teams.size();
    button.SetActive(used);
    if (used) {
      // A button set active under an inactive parent would still not be seen, so the parent is
      // shown as well.
      ScreenParts::Show(button.parent(), true);
      ScreenParts::Write(Part(&button, "Caption"), teams[i]);
    }
  }
  ScreenParts::Show(teamStatsScreen, true);
  ScreenParts::Show(PlayerSelectionTeamPanel, false);
  ScreenParts::Show(playerStatsTeamPanel, true);
}

void GameMenuManager::ShowTeamStats(const platform::ui::Text& team) {
  const std::string name = team.text();
  // The team is remembered because PlayerSelectedForStats later looks for the player in this
  // team's list.
  statsTeamName = name;
  ScreenParts::Write(statsHeadingTxt, name);
  ToTop(PlayerStatList.empty() ? nullptr : PlayerStatList.front());
  // The same rows serve team and player figures. All are hidden first, so that a shorter list does
  // not leave old rows showing below it.
  for (Object* row : PlayerStatList) ScreenParts::Show(row, false);
  for (std::size_t i = 0; i < Player_Stats::catogory4.size() && i < PlayerStatList.size(); ++i) {
    const std::string_view key = Player_Stats::catogory4[i];
    ShowRow(PlayerStatList[i], PlayerStatsController::RemoveUnderScore(std::string(key) + name),
            std::to_string(Player_Stats::GetKeyValue<int>(key, name)));
  }
  Object* content = PlayerForStatsPanelContent;
  if (content && content->GetChild(0)) {
    while (content->childCount() > 1) runtime().Destroy(*content->GetChild(content->childCount() - 1));
    PF_BackendData* roster = PF_BackendData::GetSharedInstance();
    if (auto data = roster ? roster->GetTeamData(name) : nullptr)
      for (const auto& player : data->allPlayersList) {
        Object* row = runtime().Instantiate(*content->GetChild(0), content);
        if (!row) continue;
        row->SetName("Row_" + player->playerName);
        FillElevenEntry(*row, *player);
        PlayerEntryReferences* refs = row->GetComponent<PlayerEntryReferences>();
        if (refs) {
          // These texts replace the role that FillElevenEntry has just written. Anyone who bats or
          // bowls gets both a batting and a bowling type here; a player who does neither gets two
          // empty texts.
          const bool hasRole = player->isBatsman || player->isBowler;
          ScreenParts::Write(refs->Type, hasRole ? std::string(EnumNames<PF_PlayerBattingData::BatsmanType>::Name(
                                                       player->playerBattingData.batsmanType))
                                                 : std::string());
          ScreenParts::Write(refs->Bowl, hasRole ? UtilityMethods::ReturnBasicBowlerType(player->playerBowlingData.bowlerType)
                                                 : std::string());
        }
        ScreenParts::Write(Part(row, "Order"), std::to_string(player->battingOrder));
        platform::ui::Text* shown = refs ? refs->name : nullptr;
        // The handler reads the name from the row's text when it is pressed. A row without entry
        // references has no such text, and pressing it does nothing.
        ScreenParts::OnClick(row, [this, shown] {
          if (shown) PlayerSelectedForStats(*shown);
        });
        row->SetActive(true);
      }
    std::vector<Object*> rows;
    // Starting at 1 keeps the template out of the rows that get the list's outlook.
    for (std::size_t i = 1; i < content->childCount(); ++i) rows.push_back(content->GetChild(i));
    UpdateActiveSquadChildsOutlook(rows);
    LayOutInTwoColumns(content);
  }
  ScreenParts::Show(playerStatsTeamPanel, false);
  ScreenParts::Show(PlayerSelectionTeamPanel, true);
}

// Heading rows stand between the three groups. The career keys carry the roster name, so the name
// the row shows is taken back to the listed team's player who shows it.
void GameMenuManager::PlayerSelectedForStats(const platform::ui::Text& name) {
  std::string player = name.text();
  ScreenParts::Write(statsHeadingTxt, player);
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  // If no player of the team shows this name, the name itself serves as the career key.
  if (auto data = roster ? roster->GetTeamData(statsTeamName) : nullptr)
    for (const auto& member : data->allPlayersList)
      if (member->DisplayThisName == name.text()) player = member->playerName;
  ToTop(PlayerStatList.empty() ? nullptr : PlayerStatList.front());
  for (Object* row : PlayerStatList) ScreenParts::Show(row, false);
  const std::size_t batting = BatsmanData::allKeys.size(), bowling = BowlerData::allKeys.size(),
                    fielding = FeilderData::allKeys.size();
  // An index past the last row gives null, which ShowRow ignores, so a short row list cuts off the
  // end of the figures.
  auto row = [this](std::size_t i) { return i < PlayerStatList.size() ? PlayerStatList[i] : nullptr; };
  auto show = [&](std::size_t i, std::string_view key, std::string value) {
    ShowRow(row(i), PlayerStatsController::RemoveUnderScore(key), std::move(value));
  };
  for (std::size_t i = 0; i < batting; ++i)
    show(i, BatsmanData::allKeys[i], PlayerStatsController::PlayerCareerText(BatsmanData::allKeys[i], player));
  // One row stays hidden before each heading. With 10 batting, 8 bowling and 4 fielding keys,
  // batting takes rows 0 to 9, the bowling heading row 11 and its figures 12 to 19, the fielding
  // heading row 21 and its figures 22 to 25. The blank closing row is 27.
  ShowRow(row(batting + 1), "BOWLING", " ");
  for (std::size_t i = 0; i < bowling; ++i)
    show(batting + 2 + i, BowlerData::allKeys[i], PlayerStatsController::PlayerCareerText(BowlerData::allKeys[i], player));
  ShowRow(row(batting + bowling + 3), "FIELDING", " ");
  for (std::size_t i = 0; i < fielding; ++i)
    show(batting + bowling + 4 + i, FeilderData::allKeys[i],
         std::to_string(FeilderData::GetKeyValue<int>(FeilderData::allKeys[i], player)));
  ShowRow(row(batting + bowling + fielding + 5), " ", " ");
}

void GameMenuManager::BackFromPlayerStats() {
  ScreenParts::Write(statsHeadingTxt, "");
  // The scroll position is reset on the way out as well, so the list does not stay where the last
  // player's figures were left.
  ToTop(PlayerStatList.empty() ? nullptr : PlayerStatList.front());
  ScreenParts::Show(PlayerSelectionTeamPanel, false);
  ShowTeamStatsTeamSeletcion();
}

// Sets the state directly and does not call OnMenuStateChanged, so hiding the statistics screen is
// the only visible change made here.
void GameMenuManager::BackToMaineMenu() {
  ScreenParts::Show(teamStatsScreen, false);
  CurrentMenuState = MenuState::OnMainMenuScreen;
}
