// The match set-ups of the menu: the mode buttons of the home screen, the quick-match set-up with
// its stadium page, the test-match set-up with its carousel, strengths and stadium pager, and the
// confirmation dialog of the pop-up hub.
#include <functional>
#include <string>
#include <vector>

#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MainMenuAudioController.h"
#include "menus/MenuScene.h"
#include "menus/PopUpsManager.h"
#include "menus/QuickMatchOfflineController.h"
#include "menus/SetUpParts.h"
#include "menus/StadiumButtonManager.h"
#include "menus/StadiumSelectionManager.h"
#include "menus/TestMatchScreenController.h"
#include "multiplayer/ChallengeMultiplayerSettings.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Object = platform::SceneObject;
using Quick = QuickMatchOfflineController;
using Buttons = std::vector<platform::ui::Button*>;

// Every stadium tile is given this same picture when it is built.
constexpr const char* kStadiumPicture = "Backgrounds/Stadium";
// Used for the quick match's tiles and for the test match's pager. The numbers 0 to 13 are cast to
// Stadium to get each label, so the count has to stay within that enum.
constexpr int kStadiums = 14;
constexpr std::size_t kFlagsPerRow = 8;

// The button helper for these screens: it attaches the action, then passes the button and the
// `special` flag to GameMenuManager::Clicking. Stadium tiles call Press and Clicking themselves,
// because their click is wired by the caller.
platform::ui::Button& Action(Object& parent, std::string name, std::string caption, std::function<void()> action,
                             bool special = false) {
  platform::ui::Button& button = ScreenParts::Press(parent, std::move(name), std::move(caption));
  button.onClick.AddListener(std::move(action));
  GameMenuManager::Clicking(button, special);
  return button;
}

// A labelled row of choice buttons, each calling `choose` with its value.
Buttons ChoiceRow(Object& parent, const char* name, const char* label, const std::vector<std::string>& captions,
                  const std::vector<int>& values, const std::function<void(int)>& choose) {
  // `captions` and `values` pair by position, and `values` must be at least as long, as it is
  // indexed without a check. With kDifficulties and kFour, the third button is Option2, reads HARD
  // and calls choose(2). Each listener holds its own copy of `choose`, so callers may pass a
  // temporary lambda.
  Object& row = ScreenParts::Node(parent, name);
  ScreenParts::Label(row, "Label", label);
  Object& options = ScreenParts::Node(row, "Options");
  Buttons buttons;
  for (std::size_t i = 0; i < captions.size(); ++i)
    buttons.push_back(&Action(options, "Option" + std::to_string(i), captions[i], [choose, value = values[i]] { choose(value); }));
  // The buttons are in caption order, so an index into this list is a position and not necessarily
  // the value that the button sends.
  return buttons;
}

std::vector<std::string> Words(const std::vector<int>& numbers) {
  std::vector<std::string> words;
  for (int number : numbers) words.push_back(std::to_string(number));
  return words;
}

// A difficulty's position here is the number sent to the controllers, through kFour. Adding or
// moving an entry changes what the numbers mean and needs a matching value list; the same holds
// for kPitches with kThree.
const std::vector<std::string> kDifficulties{"EASY", "MEDIUM", "HARD", "EXPERT"};
const std::vector<std::string> kPitches{"DRY", "DUSTY", "GREEN"};
const std::vector<int> kThree{0, 1, 2};
const std::vector<int> kFour{0, 1, 2, 3};

// A list of eleven rows, each a name and a role.
Object& ElevenList(Object& parent, const char* name, const char* heading) {
  // The "Rows" node is returned, not the list around it. The heading stays outside, so child i of
  // the result is row i, with the name as its first child and the role as its second.
  Object& list = ScreenParts::Node(parent, name);
  ScreenParts::Label(list, "Heading", heading);
  Object& rows = ScreenParts::Node(list, "Rows");
  for (std::size_t i = 0; i < SetUpParts::kListRows; ++i) {
    Object& row = ScreenParts::Node(rows, "Row" + std::to_string(i));
    ScreenParts::Label(row, "Name");
    ScreenParts::Label(row, "Role");
  }
  return rows;
}

// The three out parameters are references to pointers, so one builder can fill the fields of
// either controller. The `slider` is an image of the Filled type, whose fill amount can show
// progress, and not a Slider component. The overlay starts hidden.
Object& LoadingOverlay(Object& screen, Object*& overlay, platform::ui::Text*& text, platform::ui::Image*& slider) {
  Object& loading = ScreenParts::Node(screen, "Loading", false);
  overlay = &loading;
  text = &ScreenParts::Label(loading, "Text", "Loading ...");
  Object& bar = ScreenParts::Node(loading, "Bar");
  slider = &ScreenParts::Picture(bar, "Fill");
  slider->SetType(platform::ui::Image::Type::Filled);
  return loading;
}

// A stadium tile: its picture (the button), its name, its lock and its fee badge.
Quick::StadiumUIBlockIVew StadiumTile(Object& parent, int stadium, platform::ui::Button*& button) {
  // The button goes back through the out parameter because the tile structure has no place for it.
  // Its choice listener is left to the caller: the quick match calls its controller directly,
  // while the test match goes through a StadiumButtonManager.
  button = &ScreenParts::Press(parent, "Stadium" + std::to_string(stadium),
                               SetUpParts::StadiumLabel(static_cast<Stadium>(stadium)));
  GameMenuManager::Clicking(*button);
  Quick::StadiumUIBlockIVew tile;
  tile.stadiumImg = button->object().GetComponent<platform::ui::Image>();
  tile.stadiumImg->SetSprite(kStadiumPicture);
  // The lock and the fee badge are both created for every stadium, and the fee text is left empty.
  // Showing the right one is up to the controller that gets the tile.
  tile.lockedObj = &ScreenParts::Label(button->object(), "Lock", "LOCKED").object();
  tile.priceObj = &ScreenParts::Node(button->object(), "Price");
  tile.priceTxt = &ScreenParts::Label(*tile.priceObj, "Fee");
  return tile;
}

void BuildOpponentFlags(Object& page, Quick& quick) {
  Object& opponents = ScreenParts::Node(page, "Opponents");
  quick.OpponentTeamName = &ScreenParts::Label(opponents, "Chosen");
  const std::vector<std::string> teams = SetUpParts::AvailableTeams();
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // Integer division spreads the teams over rows of eight: teams 0 to 7 go to Row0 and team 8
    // starts Row1. A row is created when its first team arrives, so no empty row is left over.
    const std::string rowName = "Row" + std::to_string(i / kFlagsPerRow);
    Object* row = opponents.Find(rowName);
    if (!row) row = &ScreenParts::Node(opponents, rowName);
    // The listener captures its own copy of the name, since the `teams` vector is gone when this
    // function returns.
    const std::string team = teams[i];
    platform::ui::Button& entry = Action(*row, "Team_" + team, team, [&quick, team] {
      quick.FillTeamData(team);
      // The audio controller is looked up at the click, not at build time. Without one the team is
      // still filled in, just with no sound.
      if (MainMenuAudioController* audio = MainMenuAudioController::instance()) audio->ScollerSound();
    });
    entry.object().GetComponent<platform::ui::Image>()->SetSprite("Flags/" + team);
    // Each flag carries its own hidden marker, so a selection can be shown by switching on the
    // child of one entry.
    ScreenParts::Node(entry.object(), "Selected", false);
    quick.enemy_TeamButtonPanelChildren.push_back(&entry.object());
  }
}

void BuildQuickMainPage(Object& panel, Quick& quick) {
  Object& page = ScreenParts::Node(panel, "MainPage");
  // This has to be set before the `overs` lambda below runs, because the lambda finds "Choices"
  // through this field.
  quick.QuickMatchScreenGO = &page;
  Object& mine = ScreenParts::Node(page, "MyTeam");
  quick.MyTeamFlag = &ScreenParts::Picture(mine, "Flag");
  quick.MyTeamName = &ScreenParts::Label(mine, "Name");
  Action(mine, "ChangeButton", "CHANGE", [&quick] { quick.ChangeDefaultTeam(); });
  quick.playerPanelContent = &ElevenList(page, "MyEleven", "YOUR ELEVEN");
  quick.EnemyPanelContent = &ElevenList(page, "TheirEleven", "OPPONENT");
  BuildOpponentFlags(page, quick);
  Object& choices = ScreenParts::Node(page, "Choices");
  // Builds one row of overs for a mode. Captions and values both come from OversOffered, so the
  // number on a button is the number its click sends. The mode is copied into the click listener,
  // which outlives this lambda.
  const auto overs = [&quick](MatchMode mode, const char* name) {
    const std::vector<int> offered = Quick::OversOffered(mode);
    Buttons buttons = ChoiceRow(*quick.QuickMatchScreenGO->Find("Choices"), name, "OVERS", Words(offered), offered,
                                [&quick, mode](int n) {
                                  // The two modes keep separate choices, so the click goes to the
                                  // handler of the row's own mode.
                                  if (mode == MatchMode::T20) quick.ChooseOverClicked_T20(n);
                                  else quick.ChooseOverClicked(n);
                                  // The fee follows the overs in both modes, so it is set again
                                  // after each choice.
                                  quick.SetMatchPrice(Quick::PriceForOvers(n));
                                });
    return buttons;
  };
  quick.OversButtons = overs(MatchMode::ODI, "OversOneDay");
  quick.OversButtons_t20 = overs(MatchMode::T20, "OversTwenty");
  // The one-day row comes first and the T20 row second. Both are found by name, so they must have
  // been built by the two calls above.
  quick.chooseOvers_GO = {choices.Find("OversOneDay"), choices.Find("OversTwenty")};
  quick.DifficultyButtons = ChoiceRow(choices, "Difficulty", "DIFFICULTY", kDifficulties, kFour,
                                      [&quick](int d) { quick.ChooseDifficultyClicked(d); });
  quick.PitchButtons = ChoiceRow(choices, "Pitch", "PITCH", kPitches, kThree, [&quick](int p) { quick.ChoosePitchConditionClicked(p); });
  quick.DayTimeButtons = ChoiceRow(choices, "DayTime", "TIME", {"DAY", "NIGHT", "DAY/NIGHT"}, kThree,
                                   [&quick](int t) { quick.ChooseDayTimeClicked(t); });
}

void BuildQuickStadiumPage(Object& panel, Quick& quick) {
  Object& page = ScreenParts::Node(panel, "StadiumPage", false);
  quick.SelectStadiumScreenGO = &page;
  ScreenParts::Label(page, "Heading", "CHOOSE A STADIUM");
  Object& tiles = ScreenParts::Node(page, "Tiles");
  constexpr int kPerRow = 7;
  for (int stadium = 0; stadium < kStadiums; ++stadium) {
    // With seven tiles a row, stadiums 0 to 6 fill Row0 and 7 to 13 fill Row1.
    const std::string rowName = "Row" + std::to_string(stadium / kPerRow);
    Object* row = tiles.Find(rowName);
    if (!row) row = &ScreenParts::Node(tiles, rowName);
    platform::ui::Button* button = nullptr;
    // stadiumBlocks and StadiumButtons each grow by one per pass, so the stadium number indexes
    // both. StadiumTile also sets `button`, which the next line dereferences.
    quick.stadiumBlocks.push_back(StadiumTile(*row, stadium, button));
    button->onClick.AddListener([&quick, stadium] { quick.ChooseStadiumClicked(stadium); });
    quick.StadiumButtons.push_back(button);
  }
}

// Hands the new controller back through `built`, because the test match and the confirmation
// dialog are wired to it afterwards.
void BuildQuickMatch(Object& canvas, GameMenuManager& menu, Quick*& built) {
  Object& panel = ScreenParts::Node(canvas, "QuickMatchPanel", false);
  menu.QuickMatch_OflinePanel = &panel;
  Quick& quick = panel.AddComponent<Quick>();
  built = &quick;
  // The menu's default stadium must be set before the scene is built, as it is read here once. It
  // serves both as the default and as the first selection.
  quick.DefaultStadium = menu.DefaultStadium;
  quick.StadiumSelected = menu.DefaultStadium;
  quick.HeadingText = &ScreenParts::Label(panel, "Heading", "QUICK MATCH");
  BuildQuickMainPage(panel, quick);
  BuildQuickStadiumPage(panel, quick);
  quick.balanceText = &ScreenParts::Label(panel, "Fee");
  Action(panel, "BackButton", "BACK", [&quick] { quick.BackToMainMenu(); });
  Action(panel, "PlayButton", "PLAY", [&quick] { quick.CreateQuickOfflineMatch(); }, true);
  LoadingOverlay(panel, quick.loadingScreen, quick.loadingText, quick.loadingSlider);
}

// One side of the strength comparison: its flag, name, stars and four values.
struct Side {
  // These pointers refer to parts owned by the scene; a Side just carries them from StrengthSide
  // to the controller's fields.
  platform::ui::Text* name;
  platform::ui::Image* flag;
  std::vector<platform::ui::Image*> stars;
  // The order is overall, batting, bowling, fielding. BuildTestTeamPage reads the entries by these
  // positions.
  std::array<platform::ui::Text*, 4> values;
};

Side StrengthSide(Object& parent, const char* name) {
  Object& side = ScreenParts::Node(parent, name);
  Side built{};
  built.flag = &ScreenParts::Picture(side, "Flag");
  built.name = &ScreenParts::Label(side, "Name");
  Object& stars = ScreenParts::Node(side, "Stars");
  for (int i = 0; i < TestMatchScreenController::kStarsPerRow; ++i) {
    platform::ui::Image& star = ScreenParts::Picture(stars, "Star" + std::to_string(i));
    star.SetSprite("Stars/On");
    // The Filled type lets a star be drawn in part, so a rating need not be a whole number of
    // stars.
    star.SetType(platform::ui::Image::Type::Filled);
    built.stars.push_back(&star);
  }
  Object& values = ScreenParts::Node(side, "Values");
  // These names must stay as many as the entries of Side::values and in the same order, since the
  // loop below indexes both with one counter.
  const char* names[] = {"Overall", "Batting", "Bowling", "Fielding"};
  for (std::size_t i = 0; i < built.values.size(); ++i) built.values[i] = &ScreenParts::Label(values, names[i]);
  return built;
}

void BuildTestTeamPage(Object& screen, TestMatchScreenController& test) {
  Object& page = ScreenParts::Node(screen, "TeamPage");
  test.chooseTeamPanel = &page;
  // Both sides come from one helper, and their parts are then copied into the controller's
  // separate fields. For the opponent, the name and flag are left out on purpose, as the carousel
  // supplies them.
  const Side mine = StrengthSide(page, "MySide");
  test.MyTeamName = mine.name;
  test.MyTeamFlag = mine.flag;
  test.myStars = mine.stars;
  test.overallPower = mine.values[0];
  test.batingPower = mine.values[1];
  test.bowlingPower = mine.values[2];
  test.fieldingPower = mine.values[3];
  Action(*page.Find("MySide"), "ChangeButton", "CHANGE", [&test] { test.ChangeDefaultTeam(); });
  Object& labels = ScreenParts::Node(page, "Labels");
  for (const char* label : {"OVERALL", "BATTING", "BOWLING", "FIELDING"}) ScreenParts::Label(labels, label, label);
  const Side theirs = StrengthSide(page, "TheirSide");
  test.enemyStars = theirs.stars;
  test.enemyOverallPower = theirs.values[0];
  test.enemyBatingPower = theirs.values[1];
  test.enemybowlingPower = theirs.values[2];
  test.enemyfieldingPower = theirs.values[3];
  // The carousel takes the opponent side's flag and name: one entry per team, one shown.
  Object& their = *page.Find("TheirSide");
  // Hidden, not removed, because StrengthSide builds them for either side. The opponent's stars
  // and values stay visible.
  their.Find("Flag")->SetActive(false);
  their.Find("Name")->SetActive(false);
  Object& carousel = ScreenParts::Node(their, "Carousel");
  for (const std::string& team : SetUpParts::AvailableTeams()) {
    // Every entry starts hidden, so nothing shows in the carousel until the controller switches
    // one on. The list keeps the order of AvailableTeams, which is the order the entries are
    // stored in for the arrows below.
    Object& entry = ScreenParts::Node(carousel, "Team_" + team, false);
    ScreenParts::Label(entry, "Name", team);
    ScreenParts::Picture(entry, "Flag").SetSprite("RectangularFlags/" + team);
    test.enemy_TeamButtonPanelChildren.push_back(&entry);
  }
  Action(their, "PreviousButton", "<", [&test] { test.SelectPreviousTeam(); });
  Action(their, "NextButton", ">", [&test] { test.SelectNextTeam(); });
  // The settings page is built after this one. That is fine because the listener reaches it
  // through the controller, and not before a click.
  Action(page, "NextPageButton", "NEXT", [&test] { test.ShowOtherSettingsPanel(); }, true);
}

void BuildPager(Object& page, TestMatchScreenController& test) {
  Object& pager = ScreenParts::Node(page, "Stadiums");
  StadiumSelectionManager& manager = pager.AddComponent<StadiumSelectionManager>();
  manager.testMatchMainUI_Controller = &test;
  // A division that rounds up, so a last group that is not full still counts. If a group held 6
  // tiles, 14 stadiums would give (14 + 5) / 6 = 3 groups, where plain division would give 2 and
  // leave two stadiums out of reach.
  manager.totalStadiumUIGroups = (kStadiums + StadiumSelectionManager::kButtonsPerGroup - 1) / StadiumSelectionManager::kButtonsPerGroup;
  manager.leftArrowBtn = &Action(pager, "LeftButton", "<", [&manager] { manager.NavigateLeft(); });
  Object& buttons = ScreenParts::Node(pager, "Buttons");
  for (int stadium = 0; stadium < kStadiums; ++stadium) {
    platform::ui::Button* button = nullptr;
    // The tiles of all groups are created together under one node, in stadium order; splitting
    // them into pages is left to the manager.
    test.stadiumBlocks.push_back(StadiumTile(buttons, stadium, button));
    StadiumButtonManager* pick = &button->object().AddComponent<StadiumButtonManager>();
    pick->stadiumIndex = stadium;
    // The picker shares the lock object with the tile just added, so both refer to the same lock.
    // back() is that tile only while nothing else is pushed in between.
    pick->lockedImageObj = test.stadiumBlocks.back().lockedObj;
    // The component pointer is captured by value, since the local variable ends with this pass of
    // the loop.
    button->onClick.AddListener([pick] { pick->OnClick(); });
    manager.allStadiumButtonObjs.push_back(&button->object());
  }
  manager.rightArrowBtn = &Action(pager, "RightButton", ">", [&manager] { manager.NavigateRight(); });
  // The outline begins on the first stadium's tile. It needs the loop above to have filled the
  // list, as front() of an empty vector is undefined.
  manager.selectionOutlineObj = &ScreenParts::Node(*manager.allStadiumButtonObjs.front(), "Outline");
}

void BuildTestSettingsPage(Object& screen, TestMatchScreenController& test) {
  Object& page = ScreenParts::Node(screen, "SettingsPage", false);
  test.otherSettingsPanel = &page;
  Object& choices = ScreenParts::Node(page, "Choices");
  const std::vector<int>& overs = TestMatchScreenController::OversOffered();
  // The row sends positions instead of overs, because the click needs both: the position marks the
  // button, and the number of overs is looked up from it. A click on the third button gives at =
  // 2, which passes OversOffered()[2] to ChooseOverClicked and 2 to SelectOverBtn.
  std::vector<int> positions;
  for (std::size_t i = 0; i < overs.size(); ++i) positions.push_back(static_cast<int>(i));
  test.OversButtons = ChoiceRow(choices, "Overs", "OVERS / DAY", Words(overs), positions, [&test](int at) {
    test.ChooseOverClicked(TestMatchScreenController::OversOffered()[static_cast<std::size_t>(at)]);
    test.SelectOverBtn(at);
  });
  test.DifficultyButtons = ChoiceRow(choices, "Difficulty", "DIFFICULTY", kDifficulties, kFour,
                                     [&test](int d) { test.ChooseDifficultyClicked(d); });
  test.PitchButtons = ChoiceRow(choices, "Pitch", "PITCH", kPitches, kThree, [&test](int p) { test.ChoosePitchConditionClicked(p); });
  BuildPager(page, test);
  test.priceTxt = &ScreenParts::Label(page, "Fee");
  // The controller keeps the button's object and not the Button component, so it can act on the
  // button as a whole.
  test.tickBtn = &Action(page, "PlayButton", "PLAY", [&test] { test.CreatTestMatch(); }, true).object();
}

void BuildTestMatch(Object& canvas, GameMenuManager& menu, Quick& quick) {
  Object& screen = ScreenParts::Node(canvas, "TestMatchPanel", false);
  menu.TestMatchPanel = &screen;
  TestMatchScreenController& test = screen.AddComponent<TestMatchScreenController>();
  // This link lets the quick match controller reach the test match, so the quick match has to be
  // built first.
  quick.testMatch = &test;
  test.TestMatchScreen = &screen;
  test.DefaultStadium = menu.DefaultStadium;
  // As in the quick match, the menu's default stadium is also the first selection.
  test.StadiumSelected = menu.DefaultStadium;
  ScreenParts::Label(screen, "Heading", "TEST MATCH");
  BuildTestTeamPage(screen, test);
  BuildTestSettingsPage(screen, test);
  Action(screen, "BackButton", "BACK", [&test] { test.BackToMainMenu(); });
  LoadingOverlay(screen, test.loadingScreen, test.loadingText, test.loadingSlider);
}

// Its "play" is the quick match's, which the test match takes while it shows, and the challenge's
// while that shows.
void BuildConfirmation(Object& canvas, Quick& quick) {
  Object* root = canvas.Find("PopUps");
  PopUpsManager* hub = root ? root->GetComponent<PopUpsManager>() : nullptr;
  Object* parent = canvas.Find("PopUps/Parent");
  // Without the pop-up hub, its component or its parent node, no dialog is built and the hub's
  // fields are left as they were.
  if (!hub || !parent) return;
  Object& dialog = ScreenParts::Node(*parent, "MatchInfoPanel", false);
  hub->matchInfoPopUpPanel = &dialog;
  ScreenParts::Label(dialog, "Heading", "MATCH DETAILS");
  hub->stadiumImg = &ScreenParts::Picture(dialog, "Stadium");
  hub->stadiumNameTxt = &ScreenParts::Label(dialog, "StadiumName");
  Object& lines = ScreenParts::Node(dialog, "Lines");
  // Adds a caption and value pair and returns both texts. The lambda holds `lines` by reference
  // and is used only while the dialog is being built.
  const auto line = [&lines](const char* name, const char* caption) {
    Object& row = ScreenParts::Node(lines, name);
    platform::ui::Text& label = ScreenParts::Label(row, "Label", caption);
    return std::pair{&label, &ScreenParts::Label(row, "Value")};
  };
  // The overs line is the one whose caption is kept as well, so the hub can reword it; for the
  // other lines only the value text is stored.
  auto [heading, overs] = line("Overs", "OVERS");
  hub->oversHeading = heading;
  hub->oversTxt = overs;
  hub->difficultyTxt = line("Difficulty", "DIFFICULTY").second;
  hub->pitchConditionTxt = line("Pitch", "PITCH").second;
  hub->matchTimeTxt = line("Time", "TIME").second;
  hub->entryFeesTxt = line("Fee", "ENTRY FEE").second;
  // Both match type captions are created and neither is hidden here, so the hub has to choose
  // which one shows.
  hub->SP_Match = &ScreenParts::Label(dialog, "SinglePlayer", "SINGLE PLAYER").object();
  hub->MP_Match = &ScreenParts::Label(dialog, "Multiplayer", "ONLINE").object();
  Action(dialog, "CloseButton", "X", [hub] { hub->ClosePopUpManager(); });
  Action(dialog, "PlayButton", "PLAY", [&quick] {
    // The challenge is looked up at each click because what is on screen changes after the build.
    // If there is no instance, or it is not active in the hierarchy, the click goes to the quick
    // match controller.
    ChallengeMultiplayerSettings* challenge = ChallengeMultiplayerSettings::Instance();
    if (challenge && challenge->object().activeInHierarchy()) challenge->CreateChallengeAFriendMatch();
    else quick.CreateQuickOfflineMatch();
  }, true);
}

// The home screen's mode buttons, first among its offline modes.
void BuildModeButtons(Object& canvas, GameMenuManager& menu) {
  Object* modes = canvas.Find("HomeScreen/ModeScreens/OfflineModes");
  if (!modes) return;
  // New buttons are added at the end, so each is moved to its fixed place, and modes already there
  // shift back. If the node held A and B, the order becomes ONE-DAY, T20, TEST MATCH, A, B.
  Action(*modes, "OneDayButton", "ONE-DAY", [&menu] { menu.QuickOfflineMatch(MatchMode::ODI); }, true).object().SetSiblingIndex(0);
  Action(*modes, "TwentyButton", "T20", [&menu] { menu.QuickOfflineMatch(MatchMode::T20); }, true).object().SetSiblingIndex(1);
  Action(*modes, "TestMatchButton", "TEST MATCH", [&menu] { menu.TestMatchClick(); }, true).object().SetSiblingIndex(2);
}

}  // namespace

void MenuScene::BuildSetups(Object& canvas, GameMenuManager& menu) {
  Quick* quick = nullptr;
  // Fills `quick`, which the calls below dereference, so this has to come first.
  BuildQuickMatch(canvas, menu, quick);
  BuildTestMatch(canvas, menu, *quick);
  // Drawn under the dialogs, which are built before them.
  if (const Object* popUps = canvas.Find("PopUps")) {
    // Read once, before the moves change it. If PopUps is at 4, moving the test match there pushes
    // PopUps to 5, and moving the quick match there pushes the test match to 5 and PopUps to 6.
    // Both panels end up before the dialogs. This relies on the panels having been added after
    // PopUps.
    const std::size_t under = popUps->siblingIndex();
    menu.TestMatchPanel->SetSiblingIndex(under);
    menu.QuickMatch_OflinePanel->SetSiblingIndex(under);
  }
  // Comes after the set-ups because its PLAY button captures the quick match controller.
  BuildConfirmation(canvas, *quick);
  BuildModeButtons(canvas, menu);
}
