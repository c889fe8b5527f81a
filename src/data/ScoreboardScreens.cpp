/*
 * Creates the scoreboard's screens as a tree of objects and then gives one MatchData its pointers
 * into that tree. Each screen has a builder function that adds children in a fixed order, and
 * small helpers build the pieces that several screens share. Wire then runs over the finished
 * tree, taking some objects by child index and others by name, and attaches the click handlers.
 * The creation order is therefore part of the contract: a child inserted in the middle of a
 * builder shifts the later indices without any compile error. The screens must all exist before
 * Wire runs, since it dereferences what it looks up.
 */
#include "data/ScoreboardScreens.h"

#include <array>
#include <string>
#include <string_view>

#include "data/MatchCompleteScreens.h"
#include "data/MatchData.h"
#include "data/TopElevenPlayerDataSetter.h"
#include "hud/ScreenParts.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::SceneObject;
namespace ui = platform::ui;

namespace {

using Parts = ScreenParts;

// Rows of every sheet, one for each player of an eleven. The rows are made once here, and Wire
// loops over the actual child count rather than over this number.
constexpr int kRows = 11;
constexpr int kStars = 4;

// Counts from zero, so a sheet holds "Row0" to "Row10" and the number in the name equals the row's
// child index.
std::string RowName(int i) {
  return "Row" + std::to_string(i);
}

// A label and its value: child 0 label, child 1 value.
SceneObject& Line(SceneObject& parent, std::string name, std::string caption) {
  // The line is returned so that a caller can append more children after the value; Totals does
  // this to put its score box at child 2.
  SceneObject& line = Parts::Node(parent, std::move(name));
  Parts::Label(line, "Label", std::move(caption));
  Parts::Label(line, "Value");
  return line;
}

// A holder whose text is child 0.
void Holder(SceneObject& parent, std::string name) {
  Parts::Label(Parts::Node(parent, std::move(name)), "Text");
}

// A totals block: 0 extras line (0 label, 1 value); 1 overs line (0 label, 1 overs, 2 score box
// with child 0 the score).
void Totals(SceneObject& parent, std::string name) {
  SceneObject& totals = Parts::Node(parent, std::move(name));
  Line(totals, "Extras", "EXTRAS");
  SceneObject& overs = Line(totals, "Overs", "OVERS");
  // Line has already filled children 0 and 1 of the overs line, so the box lands at 2 and the
  // score text is one level deeper, at child 0 of the box.
  Parts::Label(Parts::Node(overs, "ScoreBox"), "Score");
}

// Header of a sheet: child 0 flag, child 1 team name.
void Header(SceneObject& parent) {
  SceneObject& header = Parts::Node(parent, "Header");
  Parts::Picture(header, "Flag");
  Parts::Label(header, "TeamName");
}

// Rows of eight texts on an image: scorecard and bowling rows.
void TextRows(SceneObject& list, const std::array<const char*, 8>& names, bool rowsActive) {
  // The position of a name in the array becomes the child index of its text: in the bowling sheet
  // "Wickets" is child 5, in the batting scorecard "StrikeRate" is. A list with fewer than eight
  // names would still compile and leave null pointers at its end, so a caller must give all eight;
  // the bowling sheet fills the last place with "Spare".
  for (int i = 0; i < kRows; ++i) {
    SceneObject& row = list.CreateChild(RowName(i));
    row.AddComponent<ui::Image>();
    row.AddComponent<ui::Button>();
    for (const char* name : names) Parts::Label(row, name);
    // Bowling rows start hidden and have to be switched on when they are needed, while scorecard
    // rows are on from the start and appear as soon as their card does.
    row.SetActive(rowsActive);
  }
}

// Heads of a table's columns, each named as the rows' text it stands over.
struct ColumnHead {
  // Both members point at text the struct does not own; the callers here pass string literals,
  // which last as long as the program.
  const char* column;
  const char* caption;
};

// A head is matched to its column by name, not by position: the batting scorecard lists
// "StrikeRate" as its last head although it is the sixth text of a row. Columns without a head,
// such as "Status" or "Spare", are simply left out of the list.
void ColumnHeads(SceneObject& heads, std::initializer_list<ColumnHead> columns) {
  for (const ColumnHead& head : columns) Parts::Label(heads, head.column, head.caption);
}

// Builds one team's list and is called once for each side, so both lists share one child order: 0
// name, 1 type, 2 role icon, 3 captain mark. Unlike the rows of the selection sheets, these carry
// no button.
void LineupRows(SceneObject& list) {
  for (int i = 0; i < kRows; ++i) {
    SceneObject& row = Parts::Node(list, RowName(i));
    Parts::Label(row, "Name");
    Parts::Label(row, "Type");
    Parts::Picture(row, "RoleIcon");
    Parts::Label(row, "Captain");
  }
}

// Two boxes of the line-up screen with the values at children 4 and 5.
void ValueBox(SceneObject& parent, std::string name, const char* first, const char* second) {
  // Labels and icons come in pairs before the values, which puts the values at 4 and 5. In the
  // "OversDifficulty" box the overs value is child 4 and the difficulty value child 5.
  SceneObject& box = Parts::Node(parent, std::move(name));
  Parts::Label(box, "FirstLabel", first);
  Parts::Label(box, "SecondLabel", second);
  Parts::Picture(box, "FirstIcon");
  Parts::Picture(box, "SecondIcon");
  Parts::Label(box, "FirstValue");
  Parts::Label(box, "SecondValue");
}

void LineupScreen(SceneObject& canvas) {
  // Wire reads this screen by position from child 0, the heading, to child 6, the overs and
  // difficulty box. New parts belong after those seven, where the continue button already stands.
  SceneObject& screen = Parts::Node(canvas, ScoreboardScreens::kLineupScreen);
  Parts::Label(screen, "Heading");
  SceneObject& bar = Parts::Node(screen, "TeamsBar");
  Parts::Picture(bar, "MyFlag");
  Parts::Label(bar, "MyName");
  Parts::Label(bar, "Versus", "VS");
  Parts::Picture(bar, "EnemyFlag");
  Parts::Label(bar, "EnemyName");
  LineupRows(Parts::Node(screen, "MyTeamLineup"));
  LineupRows(Parts::Node(screen, "OpponentLineup"));
  SceneObject& weather = Parts::Node(screen, "WeatherBox");
  Parts::Label(weather, "Label", "WEATHER");
  Parts::Picture(weather, "Logo");
  ValueBox(screen, "StadiumPitch", "STADIUM", "PITCH");
  ValueBox(screen, "OversDifficulty", "OVERS", "DIFFICULTY");
  Parts::Press(screen, "ContinueButton", "CONTINUE");
}

// A batting row: 0 name, 1 state, 2 batting type, 3 role icon holder, 4 divider, 5 strength bar
// holder, 6 card-level stars.
void BattingSheetRow(SceneObject& list, int i) {
  SceneObject& row = list.CreateChild(RowName(i));
  row.AddComponent<ui::Image>();
  row.AddComponent<ui::Button>();
  auto& name = Parts::Label(row, "Name");
  Parts::Label(row, "State");
  Parts::Label(row, "Type");
  Parts::Picture(Parts::Node(row, "Role"), "Icon");
  Parts::Node(row, "Divider");
  auto& bar = Parts::Picture(Parts::Node(row, "Strength"), "Bar");
  // A filled image shows only the given share of itself, so with an amount of 0 the bar stays
  // empty until a strength is written to it.
  bar.SetType(ui::Image::Type::Filled);
  bar.SetFillAmount(0);
  SceneObject& stars = Parts::Node(row, "Stars");
  auto& setter = row.AddComponent<TopElevenPlayerDataSetter>();
  // The setter gets pointers to objects of its own row, so it must not be used after the row's
  // children are gone. The stars are stored in creation order, which makes stars[0] "Star0" and
  // stars[3] "Star3".
  setter.playerName = &name;
  setter.starsParent = &stars;
  setter.isEditionOn = false;
  for (int s = 0; s < kStars; ++s)
    setter.stars.push_back(&Parts::Picture(stars, "Star" + std::to_string(s)).object());
}

// Parent: 0 sheet, 1 rows, 2 confirm button, 3-6 legend, 7 overlay that keeps the user from
// choosing.
void BatsmanSelection(SceneObject& canvas) {
  SceneObject& panel = Parts::Node(canvas, ScoreboardScreens::kBatsmanSelection, false);
  SceneObject& card = Parts::Node(panel, "BattingTeamCard");
  Header(card);
  Parts::Label(card, "Instruction");
  Parts::Label(card, "Columns", "BATSMAN");
  Parts::Label(card, "InningsLabel");
  SceneObject& rows = Parts::Node(panel, "BattingEntries");
  for (int i = 0; i < kRows; ++i) BattingSheetRow(rows, i);
  // The button is hidden, not left out, because hidden children keep their index: Wire finds it as
  // child 2 of the panel while it is still inactive.
  Parts::Press(panel, "ConfirmButton", "CONFIRM").object().SetActive(false);
  Parts::Label(panel, "StrengthLegend", "BATTING STRENGTH");
  Parts::Label(panel, "StarsLegend", "CARD LEVEL");
  Parts::Label(panel, "TypeLegend", "TYPE");
  Parts::Node(panel, "Divider");
  Parts::Node(panel, "ChooseBlocker", false);
}

// Parent: 0 sheet (0 header, 1 instruction, 2 rows, 3 totals, 4 innings label), 1 overlay,
// 2 column heads, 3 title, 4 selection controls with the confirm button (hidden on a full card),
// 5 full-card close button.
void BowlerSelection(SceneObject& canvas) {
  SceneObject& panel = Parts::Node(canvas, ScoreboardScreens::kBowlerSelection, false);
  SceneObject& card = Parts::Node(panel, "BowlingTeamCard");
  Header(card);
  Parts::Label(card, "Instruction", "Select Bowler");
  // Has to stay the third child of the card, after header and instruction, because Wire takes the
  // bowling rows from child 2.
  TextRows(Parts::Node(card, "BowlingEntries"),
           {"Name", "Type", "Overs", "Maidens", "Runs", "Wickets", "Economy", "Spare"}, false);
  Totals(card, "Totals");
  Parts::Label(card, "InningsLabel");
  Parts::Node(panel, "ChooseBlocker", false);
  ColumnHeads(Parts::Node(panel, "Legend"),
              {{"Overs", "O"}, {"Maidens", "M"}, {"Runs", "R"}, {"Wickets", "W"}, {"Economy", "ECON"}});
  Parts::Label(panel, "Title", "BOWLING");
  // The confirm button sits inside its own node so that hiding "SelectionControls" removes it from
  // the screen and, through the check in Wire, also stops the rows from picking a bowler. One
  // switch thus turns the sheet from a choice into a plain card.
  Parts::Press(Parts::Node(panel, "SelectionControls"), "ConfirmButton", "CONFIRM");
  Parts::Press(panel, "CloseCardButton", "CLOSE").object().SetActive(false);
}

// 0 team block (0 header: flag, name, innings label; 1 rows; 2 totals; 3 column heads), 1 close
// button.
void BattingScoreCard(SceneObject& canvas) {
  SceneObject& card = Parts::Node(canvas, ScoreboardScreens::kBattingScoreCard, false);
  // The whole sheet is nested one level down, so the rows are child 1 of child 0 of the card, and
  // the close button stays child 1 of the card itself.
  SceneObject& block = Parts::Node(card, "TeamBlock");
  SceneObject& header = Parts::Node(block, "Header");
  Parts::Picture(header, "Flag");
  Parts::Label(header, "TeamName");
  Parts::Label(header, "InningsLabel");
  TextRows(Parts::Node(block, "ScorecardEntries"),
           {"Name", "Status", "Dismissal", "Runs", "Balls", "StrikeRate", "Fours", "Sixes"}, true);
  Totals(block, "Totals");
  ColumnHeads(Parts::Node(block, "Columns"), {{"Name", "BATSMAN"},
                                               {"Dismissal", "HOW OUT"},
                                               {"Runs", "R"},
                                               {"Balls", "B"},
                                               {"Fours", "4s"},
                                               {"Sixes", "6s"},
                                               {"StrikeRate", "SR"}});
  Parts::Press(card, "CloseButton", "CLOSE");
}

// A batsman line of the over-complete panel: name, runs, balls, fours, sixes, strike rate.
void CreaseLine(SceneObject& parent, std::string name) {
  SceneObject& line = Parts::Node(parent, std::move(name));
  // Both crease lines come from this list, so striker and non-striker have equal child order: runs
  // at 1, strike rate at 5.
  for (const char* text : {"Name", "Runs", "Balls", "Fours", "Sixes", "StrikeRate"}) Parts::Label(line, text);
}

void OverComplete(SceneObject& canvas, platform::Runtime& runtime) {
  SceneObject& panel = Parts::Node(canvas, ScoreboardScreens::kOverComplete, false);
  SceneObject& content = Parts::Node(panel, "Content");
  SceneObject& top = Parts::Node(content, "Top");
  Parts::Label(top, "Title", "OVER COMPLETE");
  for (const char* side : {"BattingSide", "BowlingSide"}) {
    SceneObject& box = Parts::Node(top, side);
    Parts::Label(box, "Name");
    Parts::Picture(box, "Flag");
  }
  SceneObject& body = Parts::Node(content, "Body");
  SceneObject& score = Parts::Node(body, "Score");
  Parts::Picture(score, "Flag");
  Parts::Label(score, "Runs");
  Parts::Label(score, "Overs");
  Parts::Label(score, "Target");
  Line(body, "OversLeft", "OVERS LEFT");
  Line(body, "RunRate", "RUN RATE");
  SceneObject& extras = Parts::Node(body, "Extras");
  Parts::Label(extras, "Label", "EXTRAS");
  Parts::Node(extras, "Divider");
  // The box is child 2 of the extras node, after label and divider. Its value is a holder, so the
  // text itself is child 0 of the box's child 1.
  SceneObject& extrasBox = Parts::Node(extras, "Box");
  Parts::Label(extrasBox, "Caption");
  Holder(extrasBox, "Value");
  SceneObject& batsmen = Parts::Node(body, "Batsmen");
  // The rows are created before the column heads and so stay child 0 of the batsmen node, with the
  // striker at 0 and the non-striker at 1.
  SceneObject& rows = Parts::Node(batsmen, "Rows");
  CreaseLine(rows, "Striker");
  CreaseLine(rows, "NonStriker");
  ColumnHeads(Parts::Node(batsmen, "Columns"), {{"Name", "BATSMEN"},
                                                 {"Runs", "R"},
                                                 {"Balls", "B"},
                                                 {"Fours", "4s"},
                                                 {"Sixes", "6s"},
                                                 {"StrikeRate", "SR"}});
  SceneObject& strip = Parts::Node(panel, "OverDetails");
  // Puts a first, hidden chip into the strip, so the strip's child count is 1 before any ball is
  // shown. The template must be registered by then, since the result is dereferenced at once;
  // Build does that before it calls the screen builders.
  runtime.Instantiate(ScoreboardScreens::kBallChipTemplate, &strip)->SetActive(false);
  // This button must stay child 2, right after content and strip, because Wire takes it by
  // position. The bowling card button below is looked up by name and may move.
  Parts::Press(panel, "ScorecardButton", "SCORECARD");
  Parts::Press(panel, "ContinueButton", "CONTINUE");
  Parts::Press(panel, "BowlingCardButton", "BOWLING CARD");
}

void PauseScreen(SceneObject& canvas) {
  // Wire finds the parts of this screen by name, so their order is free, but a renamed part leaves
  // its MatchData field null until the name in Wire is changed too.
  SceneObject& screen = Parts::Node(canvas, ScoreboardScreens::kPauseScreen, false);
  Parts::Label(screen, "HeadingText", "PAUSED");
  Parts::Picture(screen, "FlagBatFirst");
  Parts::Label(screen, "TeamNameBatFirst");
  Parts::Label(screen, "TeamScoreBatFirst");
  Parts::Picture(screen, "FlagBatSecond");
  Parts::Label(screen, "TeamNameBatSecond");
  Parts::Label(screen, "TeamScoreBatSecond");
  Parts::Label(screen, "DifficultyHeading", "DIFFICULTY");
  Parts::Label(screen, "DifficultyState");
  Parts::Picture(screen, "FlagBattingTeam");
  Parts::Picture(screen, "FlagBowlingTeam");
  Parts::Press(screen, "RematchButton", "REMATCH");
  Parts::Picture(screen, "InfoLogo");
  // The innings line, a five-day match's only.
  Parts::Label(Parts::Node(screen, "InningBasicDetail", false), "Text");
  Parts::Press(screen, "BattingCardButton", "SCORECARD");
  Parts::Press(screen, "BowlingCardButton", "BOWLING CARD");
}

// 0 head (0 name, 1 caption, 2 flag), 1 value rows (0 label, 1 value).
void CareerCard(SceneObject& canvas, const char* name, std::initializer_list<const char*> rows) {
  SceneObject& card = Parts::Node(canvas, name, false);
  SceneObject& head = Parts::Node(Parts::Node(card, "Content"), "Head");
  Parts::Label(head, "Name");
  Parts::Label(head, "Caption", "CAREER");
  Parts::Picture(head, "Flag");
  // The content node was not kept above, so it is fetched again as the card's first child; the
  // rows then stand beside the head, as child 1 of the content.
  SceneObject& values = Parts::Node(*card.GetChild(0), "Rows");
  int i = 0;
  // The order of the captions fixes where each number goes: on the bowler card "ECONOMY" is the
  // fourth caption, so its figure belongs in child 1 of "Row3". Reordering the list in Build
  // without the code that fills the values would put figures under the wrong captions.
  for (const char* caption : rows) Line(values, RowName(i++), caption);
}

void WicketDownCard(SceneObject& canvas) {
  SceneObject& card = Parts::Node(canvas, ScoreboardScreens::kWicketDownStats, false);
  // These names are repeated letter for letter in Wire, "BoundryDetails" included, so a changed
  // spelling has to change in both places.
  for (const char* name :
       {"PlayerName", "RunsScored", "BallsFaced", "WicketDetails", "BoundryDetails", "StrikeRate"})
    Parts::Label(card, name);
  Parts::Picture(card, "FlagLogo");
}

// 0 teams (0 flags: mine, theirs; 1 names: two holders), 1 target (0 the need, 1 the required
// rate, each a holder), 2 title, 3 divider, 4 continue button.
void InningsComplete(SceneObject& canvas) {
  SceneObject& panel = Parts::Node(canvas, ScoreboardScreens::kInningsComplete, false);
  SceneObject& teams = Parts::Node(panel, "Teams");
  SceneObject& flags = Parts::Node(teams, "Flags");
  Parts::Picture(flags, "MyFlag");
  Parts::Picture(flags, "EnemyFlag");
  SceneObject& names = Parts::Node(teams, "Names");
  Holder(names, "MyName");
  Holder(names, "EnemyName");
  SceneObject& target = Parts::Node(panel, "Target");
  // Wire stores only the root of this panel, so its texts are reached through it. The text of the
  // need is three levels down: child 1 of the panel, then child 0, then child 0 of that holder.
  Holder(target, "Need");
  Holder(target, "RequiredRate");
  Parts::Label(panel, "Title", "INNINGS BREAK");
  Parts::Node(panel, "Divider");
  Parts::Press(panel, "ContinueButton", "CONTINUE");
}

// A side of the result: its flag and name.
void ResultSide(SceneObject& parent, std::string name) {
  SceneObject& side = Parts::Node(parent, std::move(name));
  Parts::Picture(side, "Flag");
  Parts::Label(side, "Name");
}

void MatchComplete(SceneObject& canvas) {
  SceneObject& panel = Parts::Node(canvas, ScoreboardScreens::kMatchComplete, false);
  Parts::Label(panel, "Result");
  SceneObject& teams = Parts::Node(panel, "Teams");
  ResultSide(teams, "Left");
  Parts::Label(teams, "Versus", "VS");
  ResultSide(teams, "Right");
  Parts::Label(panel, "Summary");
  SceneObject& rewards = Parts::Node(panel, "Rewards");
  // The caption and the amount come from Line, which is why Wire reads the amount under the path
  // "Rewards/GoldBalls/Value".
  Line(rewards, "GoldBalls", "GOLD BALLS");
  Line(rewards, "Trophies", "TROPHIES");
  Parts::Press(panel, "ContinueButton", "CONTINUE");
  Parts::Label(Parts::Node(panel, "RateUsPanel", false), "Prompt", "ENJOYING THE GAME? RATE US!");
}

void MatchButtons(SceneObject& canvas) {
  SceneObject& buttons = Parts::Node(canvas, ScoreboardScreens::kMatchButtons);
  // The root of this group is not created hidden; its two buttons are switched off one by one
  // instead, so each can be shown without the other.
  Parts::Press(buttons, "AutoplayButton", "AUTOPLAY").object().SetActive(false);
  Parts::Press(buttons, "DeclareButton", "DECLARE").object().SetActive(false);
}

// Runs on an object made from the chip template and gives it its background image and the text as
// child 0.
void BallChip(SceneObject& chip) {
  chip.AddComponent<ui::Image>();
  Parts::Label(chip, "Text");
}

// Yields null both when the path leads nowhere and when the object lacks the component, so a wrong
// name shows up as a null field and not as a failure here. Steps of a path are parted by a slash,
// as in "Teams/Left/Flag".
template <class T>
T* Get(SceneObject& root, std::string_view path) {
  SceneObject* found = root.Find(path);
  return found ? found->GetComponent<T>() : nullptr;
}

void Wire(MatchData& m, SceneObject& canvas) {
  // The screen roots looked up on the canvas are mostly dereferenced without a null check, so the
  // builders must have run on this same canvas before.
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
    // The row pointer is copied into the handler because the loop variable ends with each pass,
    // while the scoreboard is captured by reference and must live as long as the button can be
    // clicked. Clicking a row only reports the row; the confirm button below makes a separate
    // call.
    Parts::OnClick(row, [&m, row] { m.SelectBatsman(row); });
  }
  Parts::OnClick(batting.GetChild(2), [&m] { m.BatsmanSelected(); });

  SceneObject& bowling = *canvas.Find(ScoreboardScreens::kBowlerSelection);
  m.BowlingTeamCard = bowling.GetChild(0);
  m.BowlingteamEntriesGO = m.BowlingTeamCard->GetChild(2);
  // A row picks a bowler only while the sheet is open for the choice, not shown as a card.
  SceneObject* choosing = bowling.GetChild(4);
  for (std::size_t i = 0; i < m.BowlingteamEntriesGO->childCount(); ++i) {
    SceneObject* row = m.BowlingteamEntriesGO->GetChild(i);
    Parts::OnClick(row, [&m, row, choosing] {
      // Tested at each click, not once while wiring, so hiding or showing the controls takes
      // effect without attaching the handlers again.
      if (choosing->activeSelf()) m.SelectBowler(row);
    });
  }
  Parts::OnClick(choosing->GetChild(0), [&m] { m.BowlerSelected(); });
  Parts::OnClick(bowling.GetChild(5), [&m] { m.ShowBowlingCard(false); });

  m.BattingTeamScoreCardGO = canvas.Find(ScoreboardScreens::kBattingScoreCard);
  m.BattingScorecardEntriesGO = m.BattingTeamScoreCardGO->GetChild(0)->GetChild(1);
  Parts::OnClick(m.BattingTeamScoreCardGO->GetChild(1), [&m] { m.ShowBattingCard(false); });

  m.OverCompleteGO = canvas.Find(ScoreboardScreens::kOverComplete);
  m.OverDetailsGO = m.OverCompleteGO->GetChild(1);
  Parts::OnClick(m.OverCompleteGO->GetChild(2), [&m] {
    // The flag is set before the card is opened, so it already holds while ShowBattingCard runs.
    // The pause screen's buttons open the same two cards and leave the flag alone.
    m.CardIsShownFromOverComplete = true;
    m.ShowBattingCard(true);
  });
  Parts::OnClick(m.OverCompleteGO->Find("BowlingCardButton"), [&m] {
    m.CardIsShownFromOverComplete = true;
    m.ShowBowlingCard(true);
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
  m.pauseScreen_InningBasicDetailText = Get<ui::Text>(pause, "InningBasicDetail/Text");
  Parts::OnClick(pause.Find("BattingCardButton"), [&m] { m.ShowBattingCard(true); });
  Parts::OnClick(pause.Find("BowlingCardButton"), [&m] { m.ShowBowlingCard(true); });

  // For the two career cards only the roots are kept; their texts are then reached by child
  // position, in the order CareerCard created them.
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

  m.InningsCompleteGO = canvas.Find(ScoreboardScreens::kInningsComplete);
  SceneObject& result = *canvas.Find(ScoreboardScreens::kMatchComplete);
  m.VicOrLoss = Get<ui::Text>(result, "Result");
  m.LeftFlag = Get<ui::Image>(result, "Teams/Left/Flag");
  m.LeftTeamName = Get<ui::Text>(result, "Teams/Left/Name");
  m.RightFlag = Get<ui::Image>(result, "Teams/Right/Flag");
  m.RightTeamName = Get<ui::Text>(result, "Teams/Right/Name");
  m.SummaryText = Get<ui::Text>(result, "Summary");
  m.GoldballsText_MCS = Get<ui::Text>(result, "Rewards/GoldBalls/Value");
  m.GoldTrophiesText_MCS = Get<ui::Text>(result, "Rewards/Trophies/Value");
  m.RateUsPanelGO = result.Find("RateUsPanel");
  SceneObject& buttons = *canvas.Find(ScoreboardScreens::kMatchButtons);
  // Autoplay is child 0 and declare child 1, taken by position, so swapping the two lines in
  // MatchButtons would swap the two fields.
  m.AutoplayBtnGO = buttons.GetChild(0);
  m.DeclareBtnGO = buttons.GetChild(1);
}

}  // namespace

MatchData& ScoreboardScreens::Build(SceneObject& canvas) {
  platform::Runtime& runtime = canvas.runtime();
  // Lets Build run again in the same runtime, for example for a new canvas, without adding the
  // chip template twice.
  if (!runtime.registry().FindTemplate(kBallChipTemplate))
    runtime.registry().AddTemplate(kBallChipTemplate, BallChip);
  MatchData* data = nullptr;
  // The callback has to finish before this call returns, because the reference handed back at the
  // end comes from the pointer set inside it.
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
    InningsComplete(canvas);
    MatchComplete(canvas);
    MatchButtons(canvas);

    MatchData& scoreboard = canvas.CreateChild("Scoreboard").AddComponent<MatchData>();
    // Comes after all screen builders, whose objects it looks up, and before
    // MatchCompleteScreens::Build, which thus receives a scoreboard whose fields are already
    // filled.
    Wire(scoreboard, canvas);
    MatchCompleteScreens::Build(canvas, scoreboard);
    data = &scoreboard;
  });
  return *data;
}
