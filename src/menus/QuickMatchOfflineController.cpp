/*
 * Runs the quick-match screen, from the default choices to the press that starts the match.
 * OnEnable rebuilds both sides, the heading, the overs and the fee, while the Choose methods each
 * store one choice and mark its button. Every press of play enters CreateQuickOfflineMatch, which
 * reads what is on screen into a PlayState and lets NextPlayStep decide the action. Choices then
 * packs the selected fields for MatchHandOver. The fee lives in matchPrice, which the tiles, the
 * balance line, the confirmation and the payment all read.
 */
#include "menus/QuickMatchOfflineController.h"

#include "data/PF_Player.h"
#include "economy/CurrencyManager.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuModesController.h"
#include "menus/PopUpsManager.h"
#include "menus/SetUpParts.h"
#include "menus/TestMatchScreenController.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Prices = QuickMatchOfflineController::MatchPrices;

}  // namespace

// SetUpParts::PayAndStart schedules this method by its text name, so the string here has to stay
// equal to the one it passes to Invoke.
void QuickMatchOfflineController::RegisterMethods(platform::MethodTable& table) const {
  table.Add("LoadNextScene", &QuickMatchOfflineController::LoadNextScene);
}

// The order of the tests is the order of the presses: each page is asked for only once the earlier
// one is showing, and the fee counts only on the confirmation. A balance equal to the fee is
// enough: 100 balls against a fee of 100 gives StartMatch, 99 gives RefuseFee.
QuickMatchOfflineController::PlayStep QuickMatchOfflineController::NextPlayStep(const PlayState& state) {
  if (state.testMatchShowing) return PlayStep::TestMatchPlays;
  if (!state.stadiumPageShowing) return PlayStep::OpenStadiumPage;
  if (!state.confirmationShowing) return PlayStep::OpenConfirmation;
  return state.balls < state.fee ? PlayStep::RefuseFee : PlayStep::StartMatch;
}

int QuickMatchOfflineController::PriceForOvers(int overs) {
  struct Entry {
    int overs;
    Prices price;
  };
  // Keep the entries in ascending overs, because the search below takes the first one that is
  // large enough.
  static constexpr Entry kPrices[] = {{2, Prices::OverTwo},  {5, Prices::OverFive}, {10, Prices::OverTen},
                                      {15, Prices::over15},  {20, Prices::Over20},   {30, Prices::Over30},
                                      {50, Prices::Over50},  {60, Prices::Over60},   {90, Prices::Over90}};
  // Overs between two entries cost the higher one: 3 skips the entry for 2, stops at 5 and returns
  // 100.
  for (const Entry& entry : kPrices)
    if (entry.overs >= overs) return static_cast<int>(entry.price);
  // More than 90 overs cost the same as 90, which is 750.
  return static_cast<int>(Prices::Over90);
}

// Has to agree with PriceForOvers for the default overs: 2 overs give 50 for T20 and 5 overs give
// 100 for one-day, the fallback for other modes too.
int QuickMatchOfflineController::OpeningFee(MatchMode mode) {
  return static_cast<int>(mode == MatchMode::T20 ? Prices::OverTwo : Prices::OverFive);
}

// The position of a number here is the index of its button, since the ChooseOver methods look it
// up with IndexOf. In the T20 list 10 overs is button 2.
std::vector<int> QuickMatchOfflineController::OversOffered(MatchMode mode) {
  if (mode == MatchMode::T20) return {2, 5, 10, 15, 20};
  return {2, 5, 10, 15, 20, 30, 50};
}

void QuickMatchOfflineController::OnEnable() {
  // The user's side comes first, because its first player supplies the team name used for the flag
  // and for the opponent check below.
  FillTeamData({});
  FillOpponentButtons();
  const std::string own = myTeam.empty() ? std::string() : myTeam.front()->teamName;
  ScreenParts::Write(MyTeamName, own);
  if (MyTeamFlag) MyTeamFlag->SetSprite("Flags/" + own);
  const MatchMode mode = MenuModesController::matchMode;
  ScreenParts::Write(HeadingText, SetUpParts::UpperCase(std::string(EnumNames<MatchMode>::Name(mode))) + " MATCH");
  // Each showing puts the overs and the fee back to the mode's defaults together, so the two
  // agree. Another mode leaves both as they were.
  if (mode == MatchMode::T20) {
    ChooseOverClicked_T20(DefaultNumOfOvers_t20);
    matchPrice = OpeningFee(mode);
  } else if (mode == MatchMode::ODI) {
    ChooseOverClicked(DefaultNumOfOvers);
    matchPrice = OpeningFee(mode);
  }
  // Runs after the fee is set, since the tiles write matchPrice.
  RefreshStadiumTiles();
  // Both groups are hidden before one is shown, so a change of mode does not leave two rows of
  // over buttons. The mode's value less one is the group's index, which is why other modes are
  // kept out.
  for (Object* group : chooseOvers_GO) ScreenParts::Show(group, false);
  if (mode == MatchMode::ODI || mode == MatchMode::T20)
    ScreenParts::Show(chooseOvers_GO[static_cast<std::size_t>(mode) - 1], true);
  // The first showing, or back from a change of team that made the opponent the user's own side.
  if (enemyTeam.empty() || enemyTeam.front()->teamName == own)
    FillTeamData(SetUpParts::FirstOpponent(own, DefaultOpponentTeam));
  ShowBalance();
}

// These defaults go through the same methods as a press, so field and button mark agree. A default
// stadium that is not bought is refused there, leaving StadiumSelected at its initial value with
// no tile button marked by this call.
void QuickMatchOfflineController::OnStart() {
  ChooseDifficultyClicked(static_cast<int>(DefaultDifficulty));
  ChooseStadiumClicked(static_cast<int>(DefaultStadium));
  ChoosePitchConditionClicked(static_cast<int>(DefaultPitch));
  ChooseDayTimeClicked(static_cast<int>(DefaultDayTime));
}

// Hides the user's own team among the opponents by comparing object names, so an entry has to be
// named "Team_" plus the team name. Without a menu the name to hide is empty, and the named
// entries all show.
void QuickMatchOfflineController::FillOpponentButtons() {
  const GameMenuManager* menu = GameMenuManager::instance();
  const std::string own = menu ? "Team_" + menu->SelectedTeamName : std::string();
  for (Object* entry : enemy_TeamButtonPanelChildren) ScreenParts::Show(entry, entry && entry->name() != own);
}

// One routine fills either side: an empty name takes the menu's eleven into myTeam, any other name
// takes that team's default slots into enemyTeam.
void QuickMatchOfflineController::FillTeamData(const std::string& teamName) {
  PlayerList slots;
  Object* container = nullptr;
  if (!teamName.empty()) {
    slots = MatchHandOver::DefaultSlots(teamName);
    // Returning before anything is changed keeps the previous opponent, its mark and its list
    // together when the name is unknown.
    if (slots.empty()) {
      platform::Log::Warning("quick match: no team \"{}\" to play", teamName);
      return;
    }
    // The old mark is hidden before the pointer is replaced, as afterwards nothing here would
    // remember which one was lit.
    ScreenParts::Show(ActivatedOpTeamSelector, false);
    ScreenParts::Write(OpponentTeamName, teamName);
    ActivatedOpTeamSelector = SetUpParts::SelectorMark(enemy_TeamButtonPanelChildren, teamName);
    ScreenParts::Show(ActivatedOpTeamSelector, true);
    container = EnemyPanelContent;
  } else if (const GameMenuManager* menu = GameMenuManager::instance()) {
    slots = menu->myTopEleven;
    container = playerPanelContent;
  }
  PlayerList& side = teamName.empty() ? myTeam : enemyTeam;
  side = GameMenuManager::LineUpOrder(slots);
  SetUpParts::ListPlayers(container, side);
}

// Stores the overs and marks the button only; the fee is changed separately through SetMatchPrice.
void QuickMatchOfflineController::ChooseOverClicked(int overs) {
  OversSelected = overs;
  SetUpParts::MarkChosen(OversButtons, SetUpParts::IndexOf(OversOffered(MatchMode::ODI), overs));
}

void QuickMatchOfflineController::ChooseOverClicked_T20(int overs) {
  OversSelected = overs;
  SetUpParts::MarkChosen(OversButtons_t20, SetUpParts::IndexOf(OversOffered(MatchMode::T20), overs));
}

void QuickMatchOfflineController::ChooseDifficultyClicked(int difficulty) {
  DifficultySelected = static_cast<MatchDifficulty>(difficulty);
  SetUpParts::MarkChosen(DifficultyButtons, difficulty);
}

// The number is both the Stadium value and the button index. An unbought stadium returns before
// either is touched, so the earlier choice stands.
void QuickMatchOfflineController::ChooseStadiumClicked(int stadium) {
  if (!SetUpParts::StadiumBought(stadium)) return;
  StadiumSelected = static_cast<Stadium>(stadium);
  SetUpParts::MarkChosen(StadiumButtons, stadium);
}

void QuickMatchOfflineController::ChoosePitchConditionClicked(int pitch) {
  PitchSelected = static_cast<PitchCondition>(pitch);
  SetUpParts::MarkChosen(PitchButtons, pitch);
}

void QuickMatchOfflineController::ChooseDayTimeClicked(int dayTime) {
  DayTimeSelected = static_cast<DayTime>(dayTime);
  SetUpParts::MarkChosen(DayTimeButtons, dayTime);
}

// The fee appears on the tiles and in the balance line, so both are rewritten whenever it changes.
void QuickMatchOfflineController::SetMatchPrice(int price) {
  matchPrice = price;
  RefreshStadiumTiles();
  ShowBalance();
}

// The tile's position is its stadium number. Bought tiles show the price object and the others the
// lock, and all of them carry the same match fee.
void QuickMatchOfflineController::RefreshStadiumTiles() {
  for (std::size_t i = 0; i < stadiumBlocks.size(); ++i) {
    const StadiumUIBlockIVew& tile = stadiumBlocks[i];
    const bool bought = SetUpParts::StadiumBought(static_cast<int>(i));
    ScreenParts::Show(tile.priceObj, bought);
    ScreenParts::Show(tile.lockedObj, !bought);
    ScreenParts::Write(tile.priceTxt, std::to_string(matchPrice));
  }
}

void QuickMatchOfflineController::ShowBalance() {
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  ScreenParts::Write(balanceText, SetUpParts::FeeLine(matchPrice, wallet ? wallet->myWallet.GetBalls() : 0));
}

// A side's name is read from its first player, so an empty side hands over an empty name. The
// casts turn this class's own enums into the match's by number, so the values of the two sets have
// to stay equal.
MatchHandOver::Choices QuickMatchOfflineController::Choices() const {
  const GameMenuManager* menu = GameMenuManager::instance();
  MatchHandOver::Choices choices;
  choices.mode = menu ? menu->tempMatchMode : MenuModesController::matchMode;
  choices.myTeamName = myTeam.empty() ? std::string() : myTeam.front()->teamName;
  choices.myTeam = myTeam;
  choices.enemyTeamName = enemyTeam.empty() ? std::string() : enemyTeam.front()->teamName;
  choices.enemyTeam = enemyTeam;
  choices.overs = OversSelected;
  choices.difficulty = static_cast<::MatchDifficulty>(DifficultySelected);
  choices.stadium = StadiumSelected;
  choices.pitch = static_cast<::PitchCondition>(PitchSelected);
  choices.dayTime = static_cast<::DayTime>(DayTimeSelected);
  return choices;
}

void QuickMatchOfflineController::CreateQuickOfflineMatch() {
  PopUpsManager* popUps = PopUpsManager::Instance();
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  // Missing objects count as not showing and a missing wallet as 0 balls, so a positive fee is
  // then refused.
  PlayState state;
  state.testMatchShowing = testMatch && testMatch->TestMatchScreen && testMatch->TestMatchScreen->activeInHierarchy();
  state.stadiumPageShowing = SelectStadiumScreenGO && SelectStadiumScreenGO->activeInHierarchy();
  state.confirmationShowing = popUps && popUps->matchInfoPopUpPanel && popUps->matchInfoPopUpPanel->activeInHierarchy();
  state.balls = wallet ? wallet->myWallet.GetBalls() : 0;
  state.fee = matchPrice;
  switch (NextPlayStep(state)) {
    case PlayStep::TestMatchPlays:
      // testMatch needs no null check here, as this step is reached only when the test above found
      // it.
      testMatch->CreatTestMatch();
      return;
    case PlayStep::OpenStadiumPage:
      ScreenParts::Show(SelectStadiumScreenGO, true);
      ScreenParts::Show(QuickMatchScreenGO, false);
      return;
    case PlayStep::OpenConfirmation:
      // The confirmation opens only if the hand-over accepts the choices.
      if (MatchHandOver::Write(Choices())) OpenConfirmation();
      return;
    case PlayStep::RefuseFee:
      MatchHandOver::Write(Choices());
      SetUpParts::RefuseFee();
      return;
    case PlayStep::StartMatch:
      // The choices are written again before payment, and a refused hand-over means no fee is
      // taken.
      if (MatchHandOver::Write(Choices())) StartMatch();
      return;
  }
}

void QuickMatchOfflineController::OpenConfirmation() {
  SetUpParts::OpenConfirmation({"OVERS", &stadiumBlocks, StadiumSelected, OversSelected,
                                std::string(EnumNames<MatchDifficulty>::Name(DifficultySelected)),
                                std::string(EnumNames<PitchCondition>::Name(PitchSelected)),
                                static_cast<::DayTime>(DayTimeSelected), matchPrice});
}

void QuickMatchOfflineController::StartMatch() {
  SetUpParts::PayAndStart(*this, matchPrice, {loadingScreen, loadingText, loadingSlider});
}

void QuickMatchOfflineController::ShowLoading() {
  SetUpParts::ShowLoading(loadingScreen, loadingText, loadingSlider);
}

// Called by name after the delay set in PayAndStart; the overlay is put up again before the load
// begins.
void QuickMatchOfflineController::LoadNextScene() {
  ShowLoading();
  MatchHandOver::LoadGameplay();
}

// Goes back one step at a time: from the stadium page to the set-up page, and only from there to
// the main menu.
void QuickMatchOfflineController::BackToMainMenu() {
  if (SelectStadiumScreenGO && SelectStadiumScreenGO->activeInHierarchy()) {
    ScreenParts::Show(SelectStadiumScreenGO, false);
    ScreenParts::Show(QuickMatchScreenGO, true);
    return;
  }
  if (GameMenuManager* menu = GameMenuManager::instance()) menu->BackToMainMenu();
  ScreenParts::Show(&object(), false);
}

// Hiding this screen means the next showing runs OnEnable, which picks another opponent if the new
// team is the current one.
void QuickMatchOfflineController::ChangeDefaultTeam() {
  SetUpParts::ChangeTeam(GameMenuManager::MenuState::OnQuickMatchScreen);
  ScreenParts::Show(&object(), false);
}
