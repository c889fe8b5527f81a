/*
 * Assembles the statistics screen in code and stores its objects in the controller's fields, where
 * the button actions later find them. Build registers the row templates, then creates the hidden
 * root with its controller, the tabs, the category buttons, the panels and the sample rows. The
 * controller's lists are filled by push_back, so the order in which the helpers run decides the
 * indices that the button listeners pass back. The name arrays below set the loop order and the
 * names of the objects.
 */
#include "data/PlayerStatsScreen.h"

#include <array>
#include <string>

#include "data/MatchStatsRowModel.h"
#include "data/PlayerStatsController.h"
#include "hud/ScreenParts.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using platform::SceneObject;
namespace ui = platform::ui;

namespace {

using Parts = ScreenParts;

// Paired by position with kModeValues: tab 1 is labelled "T20" and sets MatchMode::T20. A new mode
// needs an entry at the same place in both arrays.
constexpr std::array<const char*, 3> kModes{"ODI", "T20", "TestMatch"};
constexpr std::array<MatchMode, 3> kModeValues{MatchMode::ODI, MatchMode::T20, MatchMode::TestMatch};
// Must keep the order in which Build adds the panels, because a button's position is also the
// position of its panel in statsPanel.
constexpr std::array<const char*, 3> kCategories{"Career", "Players", "Matches"};
constexpr std::array<const char*, 4> kCareerTables{"Batting", "Bowling", "Fielding", "Teams"};
constexpr std::array<const char*, 6> kMatchColumns{"Country", "Played", "Won", "Lost", "NetRate", "WinRate"};

void MatchRow(SceneObject& row) {
  auto& model = row.AddComponent<MatchStatsRowModel>();
  // Addresses of the model's pointer fields, in the order of kMatchColumns. At i = 4 the loop
  // creates the "NetRate" label and stores it in netRateTxt. Reordering only one of the two lists
  // would put figures under the wrong heading.
  std::array<ui::Text**, 6> texts{&model.countryNameTxt, &model.matchesPlayedTxt, &model.matchesWonTxt,
                                  &model.matchesLostTxt, &model.netRateTxt,       &model.winRateTxt};
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = &Parts::Label(row, kMatchColumns[i]);
}

// 0 shown name, 1 roster name, 2 frame, 3 role icon; the row is a button.
void PlayerRow(SceneObject& row) {
  row.AddComponent<ui::Image>();
  row.AddComponent<ui::Button>();
  // The controller finds these children by number, so an added child belongs after the four.
  Parts::Label(row, "Name");
  Parts::Label(row, "RosterName");
  Parts::Picture(row, "Frame");
  Parts::Picture(row, "RoleIcon");
}

void CareerCell(SceneObject& cell) {
  Parts::Label(cell, "Key");
  Parts::Label(cell, "Value");
}

void RegisterTemplates(platform::Runtime& runtime) {
  platform::SceneRegistry& registry = runtime.registry();
  // The three templates are added together, so finding the first means the others are registered
  // too. This lets Build run again on the same runtime.
  if (registry.FindTemplate(PlayerStatsScreen::kMatchRowTemplate)) return;
  registry.AddTemplate(PlayerStatsScreen::kMatchRowTemplate, MatchRow);
  registry.AddTemplate(PlayerStatsScreen::kPlayerRowTemplate, PlayerRow);
  registry.AddTemplate(PlayerStatsScreen::kCareerCellTemplate, CareerCell);
}

// A scrolled view whose content is its child "Content".
SceneObject& ScrolledContent(SceneObject& parent, std::string name) {
  SceneObject& view = Parts::Node(parent, std::move(name));
  auto& scroll = view.AddComponent<ui::ScrollView>();
  SceneObject& content = Parts::Node(view, "Content");
  scroll.SetContent(&content);
  // Callers fill the content and never see the view; MatchTable gets back to it through parent().
  return content;
}

// A label and its value text (child 1), which is returned.
ui::Text& Summary(SceneObject& parent, std::string name, std::string caption) {
  SceneObject& line = Parts::Node(parent, std::move(name));
  Parts::Label(line, "Label", std::move(caption));
  return Parts::Label(line, "Value", "-");
}

void ModeTabs(SceneObject& screen, PlayerStatsController& c) {
  SceneObject& tabs = Parts::Node(screen, "ModeTabs");
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    ui::Button& tab = Parts::Press(tabs, kModes[i], kModes[i]);
    c.modesBtns.push_back(&tab);
    const MatchMode mode = kModeValues[i];
    const int index = static_cast<int>(i);
    // The mode and the index are captured by value, since both end with the loop pass. They travel
    // separately, so the numeric values of MatchMode need not follow the tab order.
    tab.onClick.AddListener([&c, mode, index] {
      c.SetMode(mode);
      c.SelectModeBtn(index);
    });
  }
}

void Categories(SceneObject& screen, PlayerStatsController& c) {
  SceneObject& buttons = Parts::Node(screen, "Categories");
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    ui::Button& button = Parts::Press(buttons, kCategories[i], kCategories[i]);
    c.selectionBtns.push_back(&button);
    const int index = static_cast<int>(i);
    // The panels do not exist yet at this point. The listener carries only the index and reaches
    // them through the controller when tapped.
    button.onClick.AddListener([&c, index] { c.ShowStats(index); });
  }
}

void CareerPanel(SceneObject& panels, PlayerStatsController& c) {
  SceneObject& panel = Parts::Node(panels, "CareerPanel");
  c.statsPanel.push_back(&panel);
  SceneObject& buttons = Parts::Node(panel, "Buttons");
  SceneObject& boxes = Parts::Node(panel, "BoxButtons");
  SceneObject& pictures = Parts::Node(panel, "Pictures");
  SceneObject& tables = ScrolledContent(panel, "CareerView");
  // Each pass adds one entry to four controller lists, so index 2 finds the button, box button,
  // picture and row parent of "Fielding" alike.
  for (std::size_t i = 0; i < kCareerTables.size(); ++i) {
    const int index = static_cast<int>(i);
    ui::Button& button = Parts::Press(buttons, kCareerTables[i], kCareerTables[i]);
    ui::Button& box = Parts::Press(boxes, kCareerTables[i], "");
    for (ui::Button* b : {&button, &box}) b->onClick.AddListener([&c, index] { c.ShowCareerStats(index); });
    c.careerStatsBtns.push_back(&button);
    c.careerStatsBoxBtns.push_back(&box);
    c.careerStatsImg.push_back(&Parts::Picture(pictures, kCareerTables[i]));
    c.careerCellParent.push_back(&Parts::Node(tables, kCareerTables[i]));
  }
}

void PlayersPanel(SceneObject& panels, PlayerStatsController& c) {
  SceneObject& panel = Parts::Node(panels, "PlayersPanel");
  c.statsPanel.push_back(&panel);
  c.playerCellParent = &ScrolledContent(panel, "PlayerList");
  // The header has to be in place before any row: the controller keeps the list's first child when
  // it clears the rest.
  Parts::Label(Parts::Node(*c.playerCellParent, "Header"), "Title", "PLAYERS");
  c.playerCareerCellParent = &ScrolledContent(panel, "PlayerCareer");
  SceneObject& summary = Parts::Node(panel, "Summary");
  c.strikeRateTxt = &Summary(summary, "StrikeRate", "STRIKE RATE");
  c.batAvgTxt = &Summary(summary, "BattingAverage", "BATTING AVERAGE");
  c.bowlAvgTxt = &Summary(summary, "BowlingAverage", "BOWLING AVERAGE");
  c.economyTxt = &Summary(summary, "Economy", "ECONOMY");
  c.batImage = PlayerStatsScreen::kBatIcon;
  c.ballImage = PlayerStatsScreen::kBallIcon;
  c.allRounderImage = PlayerStatsScreen::kAllRounderIcon;
}

// Rows below a header that names the columns.
SceneObject& MatchTable(SceneObject& panel, std::string name, PlayerStatsController& c) {
  SceneObject& rows = ScrolledContent(panel, std::move(name));
  // The view is stored, not its rows, so a tab can show or hide the whole scrolled table.
  c.matchScrollViews.push_back(rows.parent());
  SceneObject& header = Parts::Node(rows, "Header");
  for (const char* column : kMatchColumns) Parts::Label(header, column, column);
  return rows;
}

void MatchesPanel(SceneObject& panels, PlayerStatsController& c) {
  SceneObject& panel = Parts::Node(panels, "MatchesPanel");
  c.statsPanel.push_back(&panel);
  SceneObject& tabs = Parts::Node(panel, "Tabs");
  const std::array<const char*, 2> names{"SinglePlayer", "Multiplayer"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    SceneObject& tab = tabs.CreateChild(names[i]);
    auto& button = tab.AddComponent<ui::Button>();
    ui::Image& picture = Parts::Picture(tab, "Picture");
    ui::Text& caption = Parts::Label(tab, "Caption", names[i]);
    // The controller recolours the picture and the caption and blocks the button of the selected
    // tab, so it needs a pointer to each.
    c.matchStatSelectionBtns.push_back({&picture, &caption, &button});
    const int index = static_cast<int>(i);
    button.onClick.AddListener([&c, index] { c.SelectMatchStats(index); });
  }
  // Single player goes first: MatchTable appends to matchScrollViews, whose positions must match
  // the tabs.
  c.matchRowParentForSinglePlayer = &MatchTable(panel, "SinglePlayerView", c);
  c.matchRowParentForMultiPlayer = &MatchTable(panel, "MultiplayerView", c);
}

void Templates(SceneObject& screen, PlayerStatsController& c) {
  platform::Runtime& runtime = screen.runtime();
  // Hidden by the same flag as the screen's root, so the sample rows below it are not displayed.
  SceneObject& templates = Parts::Node(screen, "Templates", false);
  c.matchRowCell = runtime.Instantiate(PlayerStatsScreen::kMatchRowTemplate, &templates);
  c.playerCell = runtime.Instantiate(PlayerStatsScreen::kPlayerRowTemplate, &templates);
  c.careerCell = runtime.Instantiate(PlayerStatsScreen::kCareerCellTemplate, &templates);
  c.playerCareerCell = runtime.Instantiate(PlayerStatsScreen::kCareerCellTemplate, &templates);
}

}  // namespace

// Templates are registered before the tree is built, because the Templates helper instantiates
// them by name.
PlayerStatsController& PlayerStatsScreen::Build(SceneObject& canvas) {
  platform::Runtime& runtime = canvas.runtime();
  RegisterTemplates(runtime);
  PlayerStatsController* controller = nullptr;
  runtime.Build([&] {
    // The root stays hidden while the fields are wired; the controller fills the screen from them
    // when it is first shown.
    SceneObject& screen = Parts::Node(canvas, kScreen, false);
    PlayerStatsController& c = screen.AddComponent<PlayerStatsController>();
    ModeTabs(screen, c);
    Categories(screen, c);
    SceneObject& panels = Parts::Node(screen, "Panels");
    CareerPanel(panels, c);
    PlayersPanel(panels, c);
    MatchesPanel(panels, c);
    Templates(screen, c);
    controller = &c;
  });
  // Relies on runtime.Build having run the block before it returns, since the block is what sets
  // the pointer.
  return *controller;
}
