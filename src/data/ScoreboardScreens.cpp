#include "data/ScoreboardScreens.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "data/MatchData.h"
#include "data/TopElevenPlayerDataSetter.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

using platform::SceneObject;
namespace ui = platform::ui;

namespace {

constexpr int kRows = 11;
constexpr int kStars = 4;

SceneObject& Node(SceneObject& parent, std::string name, bool active = true) {
  SceneObject& node = parent.CreateChild(std::move(name));
  node.AddComponent<ui::Panel>();
  node.SetActive(active);
  return node;
}

ui::Text& Label(SceneObject& parent, std::string name, std::string text = {}) {
  auto& label = parent.CreateChild(std::move(name)).AddComponent<ui::Text>();
  label.SetText(std::move(text));
  return label;
}

ui::Image& Picture(SceneObject& parent, std::string name) {
  return parent.CreateChild(std::move(name)).AddComponent<ui::Image>();
}

ui::Button& Press(SceneObject& parent, std::string name, std::string caption) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.AddComponent<ui::Image>();
  auto& button = object.AddComponent<ui::Button>();
  Label(object, "Caption", std::move(caption));
  return button;
}

std::string RowName(int i) {
  return "Row" + std::to_string(i);
}

// A label and its value: child 0 label, child 1 value.
SceneObject& Line(SceneObject& parent, std::string name, std::string caption) {
  SceneObject& line = Node(parent, std::move(name));
  Label(line, "Label", std::move(caption));
  Label(line, "Value");
  return line;
}

// A totals block: 0 extras line (0 label, 1 value); 1 overs line (0 label, 1 overs, 2 score box
// with child 0 the score).
void Totals(SceneObject& parent, std::string name) {
  SceneObject& totals = Node(parent, std::move(name));
  Line(totals, "Extras", "EXTRAS");
  SceneObject& overs = Line(totals, "Overs", "OVERS");
  Label(Node(overs, "ScoreBox"), "Score");
}

// Header of a sheet: child 0 flag, child 1 team name.
void Header(SceneObject& parent) {
  SceneObject& header = Node(parent, "Header");
  Picture(header, "Flag");
  Label(header, "TeamName");
}

// Rows of eight texts on an image: scorecard and bowling rows.
void TextRows(SceneObject& list, const std::array<const char*, 8>& names, bool rowsActive) {
  for (int i = 0; i < kRows; ++i) {
    SceneObject& row = list.CreateChild(RowName(i));
    row.AddComponent<ui::Image>();
    row.AddComponent<ui::Button>();
    for (const char* name : names) Label(row, name);
    row.SetActive(rowsActive);
  }
}

void LineupRows(SceneObject& list) {
  for (int i = 0; i < kRows; ++i) {
    SceneObject& row = Node(list, RowName(i));
    Label(row, "Name");
    Label(row, "Type");
    Picture(row, "RoleIcon");
    Label(row, "Captain");
  }
}

// Two boxes of the line-up screen with the values at children 4 and 5.
void ValueBox(SceneObject& parent, std::string name, const char* first, const char* second) {
  SceneObject& box = Node(parent, std::move(name));
  Label(box, "FirstLabel", first);
  Label(box, "SecondLabel", second);
  Picture(box, "FirstIcon");
  Picture(box, "SecondIcon");
  Label(box, "FirstValue");
  Label(box, "SecondValue");
}

void LineupScreen(SceneObject& canvas) {
  SceneObject& screen = Node(canvas, ScoreboardScreens::kLineupScreen);
  Label(screen, "Heading");
  SceneObject& bar = Node(screen, "TeamsBar");
  Picture(bar, "MyFlag");
  Label(bar, "MyName");
  Label(bar, "Versus", "VS");
  Picture(bar, "EnemyFlag");
  Label(bar, "EnemyName");
  LineupRows(Node(screen, "MyTeamLineup"));
  LineupRows(Node(screen, "OpponentLineup"));
  SceneObject& weather = Node(screen, "WeatherBox");
  Label(weather, "Label", "WEATHER");
  Picture(weather, "Logo");
  ValueBox(screen, "StadiumPitch", "STADIUM", "PITCH");
  ValueBox(screen, "OversDifficulty", "OVERS", "DIFFICULTY");
  Press(screen, "ContinueButton", "CONTINUE");
}

// A batting row: 0 name, 1 state, 2 batting type, 3 role icon holder, 4 divider, 5 strength bar
// holder, 6 card-level stars.
void BattingSheetRow(SceneObject& list, int i) {
  SceneObject& row = list.CreateChild(RowName(i));
  row.AddComponent<ui::Image>();
  row.AddComponent<ui::Button>();
  auto& name = Label(row, "Name");
  Label(row, "State");
  Label(row, "Type");
  Picture(Node(row, "Role"), "Icon");
  Node(row, "Divider");
  auto& bar = Picture(Node(row, "Strength"), "Bar");
  bar.SetType(ui::Image::Type::Filled);
  bar.SetFillAmount(0);
  SceneObject& stars = Node(row, "Stars");
  auto& setter = row.AddComponent<TopElevenPlayerDataSetter>();
  setter.playerName = &name;
  setter.starsParent = &stars;
  setter.isEditionOn = false;
  for (int s = 0; s < kStars; ++s)
    setter.stars.push_back(&Picture(stars, "Star" + std::to_string(s)).object());
}

// Parent: 0 sheet, 1 rows, 2 confirm button, 3-6 legend, 7 overlay that keeps the user from
// choosing.
void BatsmanSelection(SceneObject& canvas) {
  SceneObject& panel = Node(canvas, ScoreboardScreens::kBatsmanSelection, false);
  SceneObject& card = Node(panel, "BattingTeamCard");
  Header(card);
  Label(card, "Instruction");
  Label(card, "Columns", "BATSMAN");
  Label(card, "InningsLabel");
  SceneObject& rows = Node(panel, "BattingEntries");
  for (int i = 0; i < kRows; ++i) BattingSheetRow(rows, i);
  Press(panel, "ConfirmButton", "CONFIRM").object().SetActive(false);
  Label(panel, "StrengthLegend", "BATTING STRENGTH");
  Label(panel, "StarsLegend", "CARD LEVEL");
  Label(panel, "TypeLegend", "TYPE");
  Node(panel, "Divider");
  Node(panel, "ChooseBlocker", false);
}

// Parent: 0 sheet (0 header, 1 instruction, 2 rows, 3 totals, 4 innings label), 1 overlay,
// 2 legend, 3 title, 4 selection controls with the confirm button (hidden on a full card),
// 5 full-card close button.
void BowlerSelection(SceneObject& canvas) {
  SceneObject& panel = Node(canvas, ScoreboardScreens::kBowlerSelection, false);
  SceneObject& card = Node(panel, "BowlingTeamCard");
  Header(card);
  Label(card, "Instruction", "Select Bowler");
  TextRows(Node(card, "BowlingEntries"),
           {"Name", "Type", "Overs", "Maidens", "Runs", "Wickets", "Economy", "Spare"}, false);
  Totals(card, "Totals");
  Label(card, "InningsLabel");
  Node(panel, "ChooseBlocker", false);
  Label(panel, "Legend", "O  M  R  W  ECON");
  Label(panel, "Title", "BOWLING");
  Press(Node(panel, "SelectionControls"), "ConfirmButton", "CONFIRM");
  Press(panel, "CloseCardButton", "CLOSE").object().SetActive(false);
}

// 0 team block (0 header: flag, name, innings label; 1 rows; 2 totals), 1 close button.
void BattingScoreCard(SceneObject& canvas) {
  SceneObject& card = Node(canvas, ScoreboardScreens::kBattingScoreCard, false);
  SceneObject& block = Node(card, "TeamBlock");
  SceneObject& header = Node(block, "Header");
  Picture(header, "Flag");
  Label(header, "TeamName");
  Label(header, "InningsLabel");
  TextRows(Node(block, "ScorecardEntries"),
           {"Name", "Status", "Dismissal", "Runs", "Balls", "StrikeRate", "Fours", "Sixes"}, true);
  Totals(block, "Totals");
  Press(card, "CloseButton", "CLOSE");
}

// A batsman line of the over-complete panel: name, runs, balls, fours, sixes, strike rate.
void CreaseLine(SceneObject& parent, std::string name) {
  SceneObject& line = Node(parent, std::move(name));
  for (const char* text : {"Name", "Runs", "Balls", "Fours", "Sixes", "StrikeRate"}) Label(line, text);
}

void OverComplete(SceneObject& canvas, platform::Runtime& runtime) {
  SceneObject& panel = Node(canvas, ScoreboardScreens::kOverComplete, false);
  SceneObject& content = Node(panel, "Content");
  SceneObject& top = Node(content, "Top");
  Label(top, "Title", "OVER COMPLETE");
  for (const char* side : {"BattingSide", "BowlingSide"}) {
    SceneObject& box = Node(top, side);
    Label(box, "Name");
    Picture(box, "Flag");
  }
  SceneObject& body = Node(content, "Body");
  SceneObject& score = Node(body, "Score");
  Picture(score, "Flag");
  Label(score, "Runs");
  Label(score, "Overs");
  Label(score, "Target");
  Line(body, "OversLeft", "OVERS LEFT");
  Line(body, "RunRate", "RUN RATE");
  SceneObject& extras = Node(body, "Extras");
  Label(extras, "Label", "EXTRAS");
  Node(extras, "Divider");
  SceneObject& extrasBox = Node(extras, "Box");
  Label(extrasBox, "Caption");
  Label(Node(extrasBox, "Value"), "Text");
  SceneObject& rows = Node(Node(body, "Batsmen"), "Rows");
  CreaseLine(rows, "Striker");
  CreaseLine(rows, "NonStriker");
  SceneObject& strip = Node(panel, "OverDetails");
  runtime.Instantiate(ScoreboardScreens::kBallChipTemplate, &strip)->SetActive(false);
  Press(panel, "ScorecardButton", "SCORECARD");
  Press(panel, "ContinueButton", "CONTINUE");
}

void PauseScreen(SceneObject& canvas) {
  SceneObject& screen = Node(canvas, ScoreboardScreens::kPauseScreen, false);
  Label(screen, "HeadingText", "PAUSED");
  Picture(screen, "FlagBatFirst");
  Label(screen, "TeamNameBatFirst");
  Label(screen, "TeamScoreBatFirst");
  Picture(screen, "FlagBatSecond");
  Label(screen, "TeamNameBatSecond");
  Label(screen, "TeamScoreBatSecond");
  Label(screen, "DifficultyHeading", "DIFFICULTY");
  Label(screen, "DifficultyState");
  Picture(screen, "FlagBattingTeam");
  Picture(screen, "FlagBowlingTeam");
  Press(screen, "RematchButton", "REMATCH");
  Picture(screen, "InfoLogo");
  Label(screen, "InningBasicDetailText");
}

// 0 head (0 name, 1 caption, 2 flag), 1 value rows (0 label, 1 value).
void CareerCard(SceneObject& canvas, const char* name, std::initializer_list<const char*> rows) {
  SceneObject& card = Node(canvas, name, false);
  SceneObject& head = Node(Node(card, "Content"), "Head");
  Label(head, "Name");
  Label(head, "Caption", "CAREER");
  Picture(head, "Flag");
  SceneObject& values = Node(*card.GetChild(0), "Rows");
  int i = 0;
  for (const char* caption : rows) Line(values, RowName(i++), caption);
}

void WicketDownCard(SceneObject& canvas) {
  SceneObject& card = Node(canvas, ScoreboardScreens::kWicketDownStats, false);
  for (const char* name :
       {"PlayerName", "RunsScored", "BallsFaced", "WicketDetails", "BoundryDetails", "StrikeRate"})
    Label(card, name);
  Picture(card, "FlagLogo");
}

void MatchButtons(SceneObject& canvas) {
  SceneObject& buttons = Node(canvas, ScoreboardScreens::kMatchButtons);
  Press(buttons, "AutoplayButton", "AUTOPLAY").object().SetActive(false);
  Press(buttons, "DeclareButton", "DECLARE").object().SetActive(false);
}

void BallChip(SceneObject& chip) {
  chip.AddComponent<ui::Image>();
  Label(chip, "Text");
}

template <class T>
T* Get(SceneObject& root, std::string_view path) {
  SceneObject* found = root.Find(path);
  return found ? found->GetComponent<T>() : nullptr;
}

void OnClick(SceneObject* object, std::function<void()> action) {
  if (!object) return;
  if (auto* button = object->GetComponent<ui::Button>()) button->onClick.AddListener(std::move(action));
}

void Wire(MatchData& m, SceneObject& canvas) {
  SceneObject& lineup = *canvas.Find(ScoreboardScreens::kLineupScreen);
  m.HeadingText = lineup.GetChild(0)->GetComponent<ui::Text>();
  m.TeamsBarGO = lineup.GetChild(1);
  m.myTeamStartLineup = lineup.GetChild(2);
  m.OpponentTeamStartLineup = lineup.GetChild(3);
  m.WeatherBoxGO = lineup.GetChild(4);
  m.StadiumsnPitchGO = lineup.GetChild(5);
  m.OversnDifficultyGO = lineup.GetChild(6);

  SceneObject& batting = *canvas.Find(ScoreboardScreens::kBatsmanSelection);
  m.BattingTeamCard = batting.GetChild(0);
  m.BattingteamEntriesGO = batting.GetChild(1);
  for (std::size_t i = 0; i < m.BattingteamEntriesGO->childCount(); ++i) {
    SceneObject* row = m.BattingteamEntriesGO->GetChild(i);
    OnClick(row, [&m, row] { m.SelectBatsman(row); });
  }
  OnClick(batting.GetChild(2), [&m] { m.BatsmanSelected(); });

  SceneObject& bowling = *canvas.Find(ScoreboardScreens::kBowlerSelection);
  m.BowlingTeamCard = bowling.GetChild(0);
  m.BowlingteamEntriesGO = m.BowlingTeamCard->GetChild(2);
  for (std::size_t i = 0; i < m.BowlingteamEntriesGO->childCount(); ++i) {
    SceneObject* row = m.BowlingteamEntriesGO->GetChild(i);
    OnClick(row, [&m, row] { m.SelectBowler(row); });
  }
  OnClick(bowling.GetChild(4)->GetChild(0), [&m] { m.BowlerSelected(); });
  OnClick(bowling.GetChild(5), [&m] { m.ShowBowlingCard(false); });

  m.BattingTeamScoreCardGO = canvas.Find(ScoreboardScreens::kBattingScoreCard);
  m.BattingScorecardEntriesGO = m.BattingTeamScoreCardGO->GetChild(0)->GetChild(1);
  OnClick(m.BattingTeamScoreCardGO->GetChild(1), [&m] { m.ShowBattingCard(false); });

  m.OverCompleteGO = canvas.Find(ScoreboardScreens::kOverComplete);
  m.OverDetailsGO = m.OverCompleteGO->GetChild(1);
  OnClick(m.OverCompleteGO->GetChild(2), [&m] {
    m.CardIsShownFromOverComplete = true;
    m.ShowBattingCard(true);
  });

  SceneObject& pause = *canvas.Find(ScoreboardScreens::kPauseScreen);
  m.PauseScreenGO = &pause;
  m.PauseScreen_HeadingText = Get<ui::Text>(pause, "HeadingText");
  m.PauseScreen_FlagBatFirst = Get<ui::Image>(pause, "FlagBatFirst");
  m.PauseScreen_TeamNameBatFirst = Get<ui::Text>(pause, "TeamNameBatFirst");
  m.PauseScreen_TeamScoreBatFirst = Get<ui::Text>(pause, "TeamScoreBatFirst");
  m.PauseScreen_FlagBatSecond = Get<ui::Image>(pause, "FlagBatSecond");
  m.PauseScreen_TeamNameBatSecond = Get<ui::Text>(pause, "TeamNameBatSecond");
  m.PauseScreen_TeamScoreBatSecond = Get<ui::Text>(pause, "TeamScoreBatSecond");
  m.PauseScreen_DifficultyHeading = Get<ui::Text>(pause, "DifficultyHeading");
  m.PauseScreen_DifficultyState = Get<ui::Text>(pause, "DifficultyState");
  m.PauseScreen_FlagBattingTeam = Get<ui::Image>(pause, "FlagBattingTeam");
  m.PauseScreen_FlagBowlingTeam = Get<ui::Image>(pause, "FlagBowlingTeam");
  m.PauseScreen_RematchButton = Get<ui::Button>(pause, "RematchButton");
  m.pauseScreen_infologo = Get<ui::Image>(pause, "InfoLogo");
  m.pauseScreen_InningBasicDetailText = Get<ui::Text>(pause, "InningBasicDetailText");

  m.BatsmanStatsGO = canvas.Find(ScoreboardScreens::kBatsmanStats);
  m.BowlerStatsGO = canvas.Find(ScoreboardScreens::kBowlerStats);
  SceneObject& out = *canvas.Find(ScoreboardScreens::kWicketDownStats);
  m.WicketDownBatsmanStatsGO = &out;
  m.WDBS_playerName = Get<ui::Text>(out, "PlayerName");
  m.WDBS_flagLogo = Get<ui::Image>(out, "FlagLogo");
  m.WDBS_runsScored = Get<ui::Text>(out, "RunsScored");
  m.WDBS_ballsFaced = Get<ui::Text>(out, "BallsFaced");
  m.WDBS_wicketDetails = Get<ui::Text>(out, "WicketDetails");
  m.WDBS_boundryDetails = Get<ui::Text>(out, "BoundryDetails");
  m.WDBS_strikeRate = Get<ui::Text>(out, "StrikeRate");

  m.MatchCompleteGO = canvas.Find(ScoreboardScreens::kMatchComplete);
  SceneObject& buttons = *canvas.Find(ScoreboardScreens::kMatchButtons);
  m.AutoplayBtnGO = buttons.GetChild(0);
  m.DeclareBtnGO = buttons.GetChild(1);
}

}  // namespace

MatchData& ScoreboardScreens::Build(SceneObject& canvas) {
  platform::Runtime& runtime = canvas.runtime();
  if (!runtime.registry().FindTemplate(kBallChipTemplate))
    runtime.registry().AddTemplate(kBallChipTemplate, BallChip);
  MatchData* data = nullptr;
  runtime.Build([&] {
    LineupScreen(canvas);
    BatsmanSelection(canvas);
    BowlerSelection(canvas);
    BattingScoreCard(canvas);
    OverComplete(canvas, runtime);
    PauseScreen(canvas);
    CareerCard(canvas, kBatsmanStats,
               {"INNINGS", "RUNS", "AVERAGE", "STRIKE RATE", "30s", "50s", "100s", "BEST SCORE"});
    CareerCard(canvas, kBowlerStats,
               {"MATCHES", "WICKETS", "AVERAGE", "ECONOMY", "5 WICKETS", "BEST FIGURES"});
    WicketDownCard(canvas);
    Node(canvas, kMatchComplete, false);
    MatchButtons(canvas);

    MatchData& scoreboard = canvas.CreateChild("Scoreboard").AddComponent<MatchData>();
    Wire(scoreboard, canvas);
    data = &scoreboard;
  });
  return *data;
}
