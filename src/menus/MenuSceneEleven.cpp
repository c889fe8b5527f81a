// The playing-eleven editor's screens: the country pick (the flag strip, the picked flag and the
// strength bars), the squad lists beside the eleven with its counts, the team grid of the teams
// panel and the customisation screen with its name pop-ups.
#include <algorithm>
#include <array>
#include <string>

#include "data/PF_BackendData.h"
#include "data/PlayerCharacteristics.h"
#include "data/PlayerEntryReferences.h"
#include "data/TeamFlags.h"
#include "hud/ScreenParts.h"
#include "menus/CollisionContollerOfFlags.h"
#include "menus/FlagStrip.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "menus/ScrollViewPositionSetter.h"
#include "menus/TeamStrengthIndicator.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using Object = platform::SceneObject;
namespace ui = platform::ui;
using Parts = ScreenParts;
using Menu = GameMenuManager;

// These names tie a row's builder in RegisterTemplates to the lists that instantiate it. Using the
// constants on both sides keeps the two from drifting apart.
constexpr const char* kSquadRow = "Eleven/SquadRow";
constexpr const char* kElevenRow = "Eleven/ElevenRow";
constexpr const char* kCustomizationEntry = "Eleven/CustomizationEntry";
constexpr const char* kStatsPlayerRow = "Eleven/StatsPlayerRow";
// Rows of the statistics table: the batting, bowling and fielding keys with their headings.
constexpr std::size_t kStatRows = 25;
// Star images to a bar. Code that turns a strength into filled stars has to reckon with this
// number.
constexpr std::size_t kStars = 5;
constexpr platform::Color kGold{242, 183, 5, 255}, kSilver{176, 190, 197, 255};

// special is passed straight on to Clicking. The three buttons that confirm a choice set it:
// SELECT on the country pick and the DONE buttons of the player panel and the customisation
// screen.
ui::Button& Action(Object& parent, const char* name, const char* caption, std::function<void()> action,
                   bool special = false) {
  ui::Button& button = Parts::Press(parent, name, caption);
  button.onClick.AddListener(std::move(action));
  Menu::Clicking(button, special);
  return button;
}

// A pressable row: its background, role icon and the texts its references name.
PlayerEntryReferences& EntryRow(Object& row) {
  auto& refs = row.AddComponent<PlayerEntryReferences>();
  refs.parentImage = &row.AddComponent<ui::Image>();
  row.AddComponent<ui::Button>();
  Parts::Picture(row, Menu::kRoleIconPart);
  refs.Type = &Parts::Label(row, "Type");
  refs.isCaptain = &Parts::Label(row, "Captain");
  refs.name = &Parts::Label(row, "Name");
  return refs;
}

// The strength label and bar take their names from GameMenuManager's constants because
// PlayerEntryReferences is given no pointer to them here, so they have to be found by name. The
// slider only displays a value and is closed to input.
void SquadRow(Object& row) {
  PlayerEntryReferences& refs = EntryRow(row);
  Parts::Label(row, Menu::kStrengthPart);
  row.CreateChild(Menu::kStrengthBarPart).AddComponent<ui::Slider>().SetInteractable(false);
  refs.Bowl = &Parts::Label(row, "Bowl");
}

// "Empty" is the text for a place without a player. It is not stored in the references, so code
// that fills the row must find it by this name.
void ElevenRow(Object& row) {
  EntryRow(row);
  Parts::Label(row, "Empty");
}

void CustomizationEntry(Object& entry) {
  EntryRow(entry);
  Parts::Label(entry, "Empty");
  Parts::Label(entry, Menu::kEditMarkPart, "EDIT");
}

// Like a squad row this one sets refs.Bowl, which the eleven and customisation rows do not, so
// shared filling code must not count on that text being there.
void StatsPlayerRow(Object& row) {
  PlayerEntryReferences& refs = EntryRow(row);
  Parts::Label(row, "Order");
  refs.Bowl = &Parts::Label(row, "Bowl");
}

void RegisterTemplates(platform::Runtime& runtime) {
  platform::SceneRegistry& registry = runtime.registry();
  // The squad row stands for the whole set: if it is registered, the other three are taken to be
  // so too. This lets the menu be built again in the same runtime without adding the templates
  // twice. A new template belongs below this test, with the others.
  if (registry.FindTemplate(kSquadRow)) return;
  registry.AddTemplate(kStatsPlayerRow, StatsPlayerRow);
  registry.AddTemplate(kSquadRow, SquadRow);
  registry.AddTemplate(kElevenRow, ElevenRow);
  registry.AddTemplate(kCustomizationEntry, CustomizationEntry);
}

// A list's rows under a content object whose child 0 is the hidden template.
Object& RowList(platform::Runtime& runtime, Object& parent, const std::string& name, const char* rowTemplate) {
  Object& list = Parts::Node(parent, name);
  // The row is made while the list is still empty, which is what makes it child 0. Real rows start
  // at child 1, and clearing a list must leave this first child in place. The template has to be
  // registered beforehand.
  runtime.Instantiate(rowTemplate, &list)->SetActive(false);
  return list;
}

// Gives an empty list when there is no shared backend data or no current configuration, so the
// screens are still built, just without teams. It sorts a copy and leaves the configuration's own
// order alone. The comparison is by character code, so capitals come before small letters.
std::vector<std::string> SortedTeams() {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const auto* configuration = roster ? roster->gameConfigurations.Current() : nullptr;
  std::vector<std::string> teams = configuration ? configuration->availableTeams : std::vector<std::string>{};
  std::sort(teams.begin(), teams.end());
  return teams;
}

TeamStrengthIndicator::Stars StarBar(Object& parent, const char* name, platform::Color colour) {
  Object& bar = Parts::Node(parent, name);
  TeamStrengthIndicator::Stars stars;
  for (std::size_t i = 0; i < kStars; ++i) {
    ui::Image& star = Parts::Picture(bar, "Star" + std::to_string(i));
    // The Filled type lets a star be drawn in part, so a bar can show fractions of a star.
    star.SetType(ui::Image::Type::Filled);
    star.SetColor(colour);
    stars.push_back(&star);
  }
  return stars;
}

// Builds four lines of the same shape, each with the present stars in gold, the percentage, and
// the fully upgraded stars in silver. The table holds addresses of the indicator's fields, and the
// loop writes the finished widgets through them.
void StrengthBars(Object& pick) {
  Object& panel = Parts::Node(pick, "Strength");
  auto& bars = panel.AddComponent<TeamStrengthIndicator>();
  Parts::Label(panel, "NowHeading", "NOW");
  Parts::Label(panel, "FullHeading", "FULLY UPGRADED");
  struct Row {
    const char* name;
    const char* caption;
    TeamStrengthIndicator::Stars* now;
    TeamStrengthIndicator::Stars* full;
    ui::Text** percentage;
  };
  // To add a line, extend the array's size and give it all three targets, since the loop writes
  // through each pointer without testing it.
  const std::array<Row, 4> rows{{{"Batting", "BATTING", &bars.battingObjects, &bars.battingFullObjects, &bars.battingPercentageTxt},
                                 {"Bowling", "BOWLING", &bars.bowlingObjects, &bars.bowlingFullObjects, &bars.bowlingPercentageTxt},
                                 {"Fielding", "FIELDING", &bars.fieldingObjects, &bars.fieldingFullObjects, &bars.fieldingPercentageTxt},
                                 {"Overall", "OVERALL", &bars.CombineObjects, &bars.CombineFullObjects, &bars.combinePercentageTxt}}};
  Object& lines = Parts::Node(panel, "Rows");
  for (const Row& row : rows) {
    Object& line = Parts::Node(lines, row.name);
    Parts::Label(line, "Label", row.caption);
    *row.now = StarBar(line, "Stars", kGold);
    *row.percentage = &Parts::Label(line, "Percent", "0%");
    *row.full = StarBar(line, "FullStars", kSilver);
  }
}

// The strip's entries: 0 flag, 1 name, 2 the selection frame.
void FlagEntries(Object& strip, GameMenuManager& menu, Object& picked) {
  auto& flags = strip.AddComponent<FlagStrip>();
  auto& setter = strip.AddComponent<ScrollViewPositionSetter>();
  setter.contentPanel = &flags;
  Object& content = Parts::Node(strip, "Content");
  // One large flag and one name are made for the whole strip, and every entry gets pointers to the
  // same two. Whichever entry is picked can then write itself there.
  ui::Image& boldFlag = Parts::Picture(picked, "BoldFlag");
  ui::Text& boldName = Parts::Label(picked, "BoldName");
  for (const std::string& team : SortedTeams()) {
    Object& entry = Parts::Node(content, "Flag_" + team);
    // The size comes from FlagStrip's own constants, so the entries as laid out agree with the
    // measures the strip works with.
    entry.GetComponent<ui::Panel>()->SetSize({FlagStrip::kEntryWidth, FlagStrip::kEntryHeight});
    auto& flag = entry.AddComponent<CollisionContollerOfFlags>();
    flag.childFlagImg = &Parts::Picture(entry, "Flag");
    flag.childFlagImg->SetSprite(TeamFlags::Rectangular(team));
    flag.childFlagTxt = &Parts::Label(entry, "Name", team);
    flag.selectedImg = &Parts::Node(entry, "Selected", false);
    flag.boldFlagImg = &boldFlag;
    flag.boldFlagTxt = &boldName;
    // The entries follow the sorted team order, so an index into this list matches the same index
    // in SortedTeams as long as the configuration stays the same.
    flags.elements.push_back(&flag);
  }
  flags.centre = &Parts::Node(strip, "RectangleFlagCentre");
  // Both lists are taken after the loop. Taken earlier they would lack entries, and the strip, the
  // setter and the menu would no longer agree on which flag an index means.
  setter.elements = flags.elements;
  menu.flagEntries = flags.elements;
}

// The order of the first three children is fixed: heading 0, strip 1, SELECT button 2. PlayerPanel
// also fetches child 2 for TeamSelectedDoneGO, so anything new has to be added after the button.
void CountryPick(Object& screen, GameMenuManager& menu) {
  Object& pick = Parts::Node(screen, "CountryPick");
  menu.def_TeamButtonPanel = &pick;
  Parts::Label(pick, "Heading", "CHOOSE YOUR COUNTRY");
  Object& strip = Parts::Node(pick, "Strip");
  // Child 2: the confirmation a pick shows.
  Action(pick, "TickButton", "SELECT", [&menu] { menu.CountrySelectedTickClicked(); }, true);
  // SELECT stays hidden until a country has been picked.
  pick.GetChild(2)->SetActive(false);
  Object& picked = Parts::Node(pick, "Picked");
  FlagEntries(strip, menu, picked);
  // FlagEntries adds the FlagStrip, so fetching it before that call would give null to both step
  // buttons.
  auto* flags = strip.GetComponent<FlagStrip>();
  Action(pick, "PreviousButton", "<", [flags] { flags->Step(-1); });
  Action(pick, "NextButton", ">", [flags] { flags->Step(1); });
  StrengthBars(pick);
  // With no team chosen yet, BACK does nothing, which keeps the player on this pick until there is
  // a country. Otherwise it selects the team already stored, dropping whatever flag was only being
  // looked at.
  menu.countryPickBack = &Action(pick, "BackButton", "BACK", [&menu] {
    if (!menu.SelectedTeamName.empty()) menu.SelectDefTeam(menu.SelectedTeamName);
  }).object();
}

void SquadTabs(Object& panel, GameMenuManager& menu) {
  Object& tabs = Parts::Node(panel, "Tabs");
  using Show = void (GameMenuManager::*)(ui::Button*);
  // Each tab carries the menu method that shows its list, so one loop can wire all five. The
  // button is passed along because those methods take the pressed tab as their argument.
  struct Tab {
    const char* name;
    const char* caption;
    Show show;
  };
  const std::array<Tab, 5> all{{{"AllTab", "ALL", &Menu::ShowSquadAllPlayers},
                                {"BatsmenTab", "BAT", &Menu::ShowSquadBatsman},
                                {"BowlersTab", "BOWL", &Menu::ShowSquadBowlers},
                                {"AllRoundersTab", "ALL-R", &Menu::ShowSquadAllrounders},
                                {"KeepersTab", "WK", &Menu::ShowSquadWicketKeepers}}};
  for (const Tab& tab : all) {
    ui::Button& button = Parts::Press(tabs, tab.name, tab.caption);
    // show is copied into the listener because the table is local to this function. The button may
    // be held by reference, since it lives on in the scene.
    button.onClick.AddListener([&menu, &button, show = tab.show] { (menu.*show)(&button); });
    Menu::Clicking(button);
    // The first tab, ALL, becomes the selected one and cannot be pressed, matching SquadLists,
    // which shows AllPlayers alone at the start. If a tab is already stored from before, none is
    // marked here.
    if (!menu.SelectedButton_TS) {
      menu.SelectedButton_TS = &button;
      button.SetInteractable(false);
    }
  }
}

void SquadLists(platform::Runtime& runtime, Object& panel, GameMenuManager& menu) {
  Object& squad = Parts::Node(panel, "Squad");
  // panel and list point at the menu's own fields. The loop fills the first with the scrolling
  // view that is shown or hidden, and the second with the content that holds the rows.
  struct List {
    const char* name;
    Object** panel;
    Object** list;
  };
  const std::array<List, 5> lists{{{"AllPlayers", &menu.Panel_SquadAllPlayers, &menu.List_SquadAllPlayers},
                                   {"Batsmen", &menu.Panel_SquadBatsmen, &menu.List_SquadBatsmen},
                                   {"Bowlers", &menu.Panel_SquadBowlers, &menu.List_SquadBowlers},
                                   {"AllRounders", &menu.Panel_SquadAllrounders, &menu.List_SquadAllrounders},
                                   {"Keepers", &menu.Panel_SquadWicketKeepers, &menu.List_SquadWicketKeepers}}};
  for (const List& entry : lists) {
    // Comparing addresses picks out one entry, so AllPlayers starts visible and the other four
    // hidden.
    Object& view = Parts::Node(squad, entry.name, entry.list == &menu.List_SquadAllPlayers);
    auto& scroll = view.AddComponent<ui::ScrollView>();
    *entry.panel = &view;
    *entry.list = &RowList(runtime, view, "Content", kSquadRow);
    scroll.SetContent(*entry.list);
  }
  // This has to follow the loop, which is what sets List_SquadAllPlayers. It names the list that
  // goes with the visible view.
  menu.parentOfListOfActiveChilds = menu.List_SquadAllPlayers;
}

void ElevenColumn(platform::Runtime& runtime, Object& panel, GameMenuManager& menu) {
  Object& eleven = Parts::Node(panel, "Eleven");
  Parts::Label(eleven, "Heading", "YOUR ELEVEN");
  // A starting text only; it does not follow the eleven until the menu rewrites it.
  menu.playerCounterTxt = &Parts::Label(eleven, "Counter", "Playing 0/11");
  menu.playerListStrengthPercentageTxt = &Parts::Label(eleven, "StrengthText", "0%");
  menu.playerListStrengthPercentageSlider = &eleven.CreateChild("StrengthBar").AddComponent<ui::Slider>();
  menu.playerListStrengthPercentageSlider->SetInteractable(false);
  menu.roleCountsTxt = &Parts::Label(eleven, "Roles");
  // Two menu fields name this same object, so rows added through one are seen through the other.
  // Its child 0 is the hidden template, which must not be counted as a player.
  menu.def_MyTopElevenDataRoot = &RowList(runtime, eleven, "Rows", kElevenRow);
  menu.parentOfSelectedEleven = menu.def_MyTopElevenDataRoot;
}

// Must run after CountryPick, because the last line reads a child of def_TeamButtonPanel. The
// panel starts hidden, so when the screen opens the country pick is what shows.
void PlayerPanel(platform::Runtime& runtime, Object& screen, GameMenuManager& menu) {
  Object& panel = Parts::Node(screen, "PlayerPanel", false);
  menu.def_PlayerPanel = &panel;
  menu.selectedFlagImage = &Parts::Picture(panel, "TeamFlag");
  menu.selectedTeamText = &Parts::Label(panel, "TeamName");
  SquadTabs(panel, menu);
  SquadLists(runtime, panel, menu);
  ElevenColumn(runtime, panel, menu);
  Object& buttons = Parts::Node(panel, "Buttons");
  Action(buttons, "CountryButton", "COUNTRY", [&menu] { menu.BackToAllTeams(); });
  Action(buttons, "BestElevenButton", "BEST XI", [&menu] { menu.BestElevenButtonClick(); });
  Action(buttons, "ClearButton", "CLEAR", [&menu] { menu.ClearSelectedTeam(); });
  // The player panel is hidden before the statistics open over the menu. The BACK button in
  // TeamStatistics shows it again, so the two must be changed together.
  Action(buttons, "StatsButton", "STATS", [&menu] {
    ScreenParts::Show(menu.def_PlayerPanel, false);
    menu.ShowTeamStatsTeamSeletcion();
  });
  menu.EditTeamBtn = &Action(buttons, "CustomizeButton", "NAMES", [&menu] { menu.PlayerCustomizationScreenActive(); }).object();
  menu.bestElevenSelectedBtn = &Action(buttons, "DoneButton", "DONE", [&menu] { menu.Def_TeamSelectionDone(); }, true).object();
  // The same object as the SELECT button that CountryPick hid, kept under a second name.
  menu.TeamSelectedDoneGO = menu.def_TeamButtonPanel->GetChild(2);
}

// Three team buttons to a grid row, each with its strength.
void TeamGrid(Object& teamsPanel, GameMenuManager& menu) {
  Object& grid = Parts::Node(teamsPanel, "Grid");
  const std::vector<std::string> teams = SortedTeams();
  // Integer division gives the row: team 7 goes to 7 / 3 = Row2, beside teams 6 and 8. The row is
  // made when its first team arrives and found by name for the next two.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const std::string rowName = "Row" + std::to_string(i / 3);
    Object* row = grid.Find(rowName);
    if (!row) row = &Parts::Node(grid, rowName, false);
    ui::Button& button = Parts::Press(*row, "Team" + std::to_string(i), teams[i]);
    Object& object = button.object();
    // The record keeps the object's name, such as "Team7", and not the country. The country is in
    // the caption.
    GameMenuManager::TeamSelectionUIData data{object.name(), &button,
                                              object.Find("Caption")->GetComponent<ui::Text>(),
                                              &Parts::Label(object, "Strength")};
    button.onClick.AddListener([&menu, &object] { menu.Def_TeamBtnClick(object); });
    Menu::Clicking(button);
    // Both the button and its row start hidden, so showing a team means switching on the two of
    // them. This allows a last row that is only partly filled.
    object.SetActive(false);
    menu.AllTeamButtons.push_back(data);
  }
}

void NamePopUps(Object& screen, GameMenuManager& menu) {
  Object& popUp = Parts::Node(screen, "NamePopUp", false);
  menu.CustomizeplayerNamePopUp = &popUp;
  Parts::Label(popUp, "Heading", "NEW NAME");
  menu.PlayerCustomizedNameInputField = &popUp.CreateChild("Input").AddComponent<ui::InputField>();
  // The field itself stops a name at 20 characters, before it gets to SaveCustomizedPlayerDetails.
  menu.PlayerCustomizedNameInputField->SetCharacterLimit(20);
  Action(popUp, "SaveButton", "SAVE", [&menu] { menu.SaveCustomizedPlayerDetails(); });
  Action(popUp, "CancelButton", "CANCEL", [&menu] { menu.DiscardCustomizedPlayerDetails(); });
  struct Refusal {
    const char* name;
    const char* message;
    Object** field;
  };
  // The refusals are siblings of the name pop-up and not its children, so they can be shown while
  // it is hidden. Their descriptions last only as long as the loop, so the listener captures the
  // scene object and not refusal.
  for (const Refusal& refusal : {Refusal{"NameTakenPopUp", "Another player of your eleven has this name.", &menu.NameAlreadyExistPopup},
                                 Refusal{"EnterNamePopUp", "Please enter a name.", &menu.PleaseEnterNamePopup}}) {
    Object& shown = Parts::Node(screen, refusal.name, false);
    Parts::Label(shown, "Message", refusal.message);
    // The refusal goes away first and the name pop-up is then opened again, so the player returns
    // to the input instead of losing the renaming.
    Action(shown, "OkButton", "OK", [&shown, &menu] {
      shown.SetActive(false);
      menu.OpenCustomizeplayerNamePopUpScreen();
    });
    *refusal.field = &shown;
  }
}

void Customization(platform::Runtime& runtime, Object& canvas, GameMenuManager& menu) {
  Object& screen = Parts::Node(canvas, "PlayerCustomizationScreen", false);
  menu.PlayerCustomizationScreen_GO = &screen;
  menu.CustomizePlayerScreenSelectedCountryImg = &Parts::Picture(screen, "Flag");
  menu.CustomizePlayerScreenSelectedCountryText = &Parts::Label(screen, "TeamName");
  Parts::Label(screen, "Heading", "NAME YOUR PLAYERS");
  menu.customizationPerPlayerParent = &RowList(runtime, screen, "Entries", kCustomizationEntry);
  Object& chosen = Parts::Node(screen, "Chosen");
  menu.playerCustomizeNameText = &Parts::Label(chosen, "Name");
  Action(chosen, "RenameButton", "RENAME", [&menu] { menu.OpenCustomizeplayerNamePopUpScreen(); });
  // The model and its camera are created in the runtime and not under the canvas, so hiding this
  // screen does not hide them. The camera starts switched off and has to be turned on and off
  // along with the screen.
  Object& preview = runtime.CreateObject("PlayerCustomizationModel");
  menu.playerTobeDisplayed = &preview.AddComponent<PlayerCharacteristics>();
  menu.PlayerCustomizationCam = &runtime.CreateObject("PlayerCustomizationCam");
  menu.PlayerCustomizationCam->SetActive(false);
  Action(screen, "DoneButton", "DONE", [&menu] { menu.PlayerCustomizationDone(); }, true);
  NamePopUps(screen, menu);
}

void TeamStatistics(platform::Runtime& runtime, Object& canvas, GameMenuManager& menu) {
  Object& screen = Parts::Node(canvas, "TeamStatsScreen", false);
  menu.teamStatsScreen = &screen;
  Object& choice = Parts::Node(screen, "TeamChoice");
  menu.playerStatsTeamPanel = &choice;
  Parts::Label(choice, "Heading", "TEAM STATISTICS");
  Object& grid = Parts::Node(choice, "Grid");
  // The grid has a button for each team but no names yet. The menu fills the captions through
  // statsTeamButtons, and here just the rows start hidden, not the buttons as in TeamGrid.
  for (std::size_t i = 0; i < SortedTeams().size(); ++i) {
    const std::string rowName = "Row" + std::to_string(i / 3);
    Object* row = grid.Find(rowName);
    if (!row) row = &Parts::Node(grid, rowName, false);
    ui::Button& button = Parts::Press(*row, "Team" + std::to_string(i), "");
    ui::Text* caption = button.object().Find("Caption")->GetComponent<ui::Text>();
    // The caption object is captured and not its text, so a press asks for whichever team the
    // button names at that moment.
    button.onClick.AddListener([&menu, caption] { menu.ShowTeamStats(*caption); });
    Menu::Clicking(button);
    menu.statsTeamButtons.push_back(&button);
  }
  // The counterpart of STATS in the player panel: it leaves the statistics and then shows the
  // panel that button had hidden.
  Action(choice, "BackButton", "BACK", [&menu] {
    menu.BackToMaineMenu();
    ScreenParts::Show(menu.def_PlayerPanel, true);
  });
  Object& view = Parts::Node(screen, "TeamView", false);
  menu.PlayerSelectionTeamPanel = &view;
  menu.statsHeadingTxt = &Parts::Label(view, "Heading");
  Object& table = Parts::Node(view, "Table");
  auto& scroll = table.AddComponent<ui::ScrollView>();
  Object& rows = Parts::Node(table, "Content");
  scroll.SetContent(&rows);
  // All the rows are made in advance and hidden, to be shown as they are filled. A team or player
  // with more values than kStatRows needs a higher constant. Unlike a RowList, this content has no
  // template, so row 0 is a real one.
  for (std::size_t i = 0; i < kStatRows; ++i) {
    Object& row = Parts::Node(rows, "Stat" + std::to_string(i), false);
    Parts::Label(row, "Label");
    Parts::Label(row, "Value");
    menu.PlayerStatList.push_back(&row);
  }
  menu.PlayerForStatsPanelContent = &RowList(runtime, view, "Players", kStatsPlayerRow);
  // Goes back from one team's view, while the BACK button above leaves the statistics altogether.
  Action(view, "BackButton", "BACK", [&menu] { menu.BackFromPlayerStats(); });
}

}  // namespace

// The home screen must exist before this runs, and teamsPanel must be set by then if the team grid
// is wanted. Within the method the order counts too: each step uses what the ones before it have
// stored in the menu.
void MenuScene::BuildEleven(Object& canvas, GameMenuManager& menu) {
  platform::Runtime& runtime = canvas.runtime();
  // Every RowList below instantiates one of these templates, so they have to be registered before
  // any list is made.
  RegisterTemplates(runtime);
  Object& screen = Parts::Node(canvas, "DefaultTeamSelection", false);
  menu.defalutTeamSelectionScreen = &screen;
  CountryPick(screen, menu);
  PlayerPanel(runtime, screen, menu);
  // Without a teams panel the grid is left out and AllTeamButtons gains no entries, while the rest
  // of the editor is still built.
  if (menu.teamsPanel) TeamGrid(*menu.teamsPanel, menu);
  Customization(runtime, canvas, menu);
  TeamStatistics(runtime, canvas, menu);
  menu.selectedFlagImageOnMainMenu = canvas.Find("HomeScreen/Country/Flag")->GetComponent<ui::Image>();
  // Comes last, when the texts, bars and lists it may draw on have been stored in the menu.
  menu.Def_TeamStrength();
}
