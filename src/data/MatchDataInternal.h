#pragma once
// Helpers the match data's sources share: scene paths and texts, the selection prompts, and the
// figures and totals of a scorecard row.

#include <initializer_list>

#include "data/MatchData.h"
#include "data/ScoreFormat.h"
#include "data/TeamFlags.h"
#include "hud/GUIMenuBlockers.h"
#include "match/MatchController.h"
#include "menus/MenuModesController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace match_data_internal {

using platform::SceneObject;
using platform::ui::Image;
using platform::ui::Text;

inline constexpr int kRows = 11;
inline constexpr const char* kSelectStriker = "Select Striker";
inline constexpr const char* kSelectBatsman = "Select Batsman";

inline MatchController* Match() {
  return MatchController::Get();
}

inline SceneObject* At(SceneObject* root, std::initializer_list<int> path) {
  for (int i : path) {
    if (!root || i < 0 || static_cast<std::size_t>(i) >= root->childCount()) return nullptr;
    root = root->GetChild(static_cast<std::size_t>(i));
  }
  return root;
}

inline Text* TextAt(SceneObject* root, std::initializer_list<int> path = {}) {
  SceneObject* o = At(root, path);
  return o ? o->GetComponent<Text>() : nullptr;
}

inline Image* ImageAt(SceneObject* root, std::initializer_list<int> path = {}) {
  SceneObject* o = At(root, path);
  return o ? o->GetComponent<Image>() : nullptr;
}

inline void Write(Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

inline void Write(SceneObject* root, std::initializer_list<int> path, const std::string& value) {
  Write(TextAt(root, path), value);
}

inline std::string Read(SceneObject* root, std::initializer_list<int> path) {
  const Text* text = TextAt(root, path);
  return text ? text->text() : std::string();
}

inline void Paint(Image* image, const std::string& sprite) {
  if (image) image->SetSprite(sprite);
}

inline void Show(SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}

inline GUIMenuBlockers::BlockerMenus OpenBlocker() {
  const GUIMenuBlockers* blockers = GUIMenuBlockers::Instance();
  return blockers ? blockers->currentBlocker : GUIMenuBlockers::BlockerMenus::bm_None;
}

inline std::string InningsLabel(bool first) {
  return first ? "[1st INNINGS]" : "[2nd INNINGS]";
}

inline bool EarlyInnings() {
  const MatchController* match = Match();
  return !match || match->CurrentInning == MatchController::InningNumber::FirstInning ||
         match->CurrentInning == MatchController::InningNumber::SecondInning;
}

// A player slot that holds somebody: result screens skip the empty ones.
inline bool Named(const MatchData::PlayerRef& player) {
  return player && !player->playerName.empty();
}

// A bowler's overs on a result screen, "(3.2)".
inline std::string BowlerOvers(int balls) {
  return "(" + ScoreFormat::Overs(balls) + ")";
}

inline std::string Score(int runs, int wickets) {
  return ScoreFormat::Whole(runs) + "/" + ScoreFormat::Whole(wickets);
}

inline std::string StrikeRate(const CM_BattingStats& s) {
  return ScoreFormat::GeneralRate(s.runScored, s.BallsFaced, 100.0f);
}

inline std::string Economy(const CM_BowlingStats& s) {
  return ScoreFormat::GeneralRate(s.runsGiven, s.Ballsdelivered, 6.0f);
}

inline std::string TeamOvers(int balls) {
  const MatchController* match = Match();
  std::string text = ScoreFormat::Overs(balls);
  if (MenuModesController::LimitedOvers() && match) text += "(" + ScoreFormat::Whole(match->totalOvers) + ")";
  return text;
}

// Columns 3-7 of a scorecard row: runs, balls, strike rate, fours, sixes.
inline void WriteBattingFigures(SceneObject* row, const CM_BattingStats& s) {
  Write(row, {3}, ScoreFormat::Whole(s.runScored));
  Write(row, {4}, ScoreFormat::Whole(s.BallsFaced));
  Write(row, {5}, StrikeRate(s));
  Write(row, {6}, ScoreFormat::Whole(s.foursHit));
  Write(row, {7}, ScoreFormat::Whole(s.sixesHit));
}

// Columns 2-6 of a bowling row: overs, maidens, runs, wickets, economy.
inline void WriteBowlingFigures(SceneObject* row, const CM_BowlingStats& s) {
  Write(row, {2}, ScoreFormat::Overs(s.Ballsdelivered));
  Write(row, {3}, ScoreFormat::Whole(s.maidenOvers));
  Write(row, {4}, ScoreFormat::Whole(s.runsGiven));
  Write(row, {5}, ScoreFormat::Whole(s.wicketsScored));
  Write(row, {6}, Economy(s));
}

// A side's extras, overs and score, of the innings in progress or of its first-innings snapshot.
struct TeamTotals {
  std::string extras, overs, score;
};

inline TeamTotals TotalsOf(const CurrentMatchTeam& team, bool snapshot) {
  if (snapshot)
    return {ScoreFormat::Whole(team.Extras_I1), ScoreFormat::Overs(team.BallsFaced_I1),
            Score(team.RunsScored_I1, team.WicketsLost_I1)};
  return {ScoreFormat::Whole(team.Extras), TeamOvers(team.BallsFaced),
          Score(team.RunsScored, team.WicketsLost)};
}

// A totals block: 0 extras line, 1 overs line with the score box at child 2.
inline void WriteTotals(SceneObject* totals, const TeamTotals& t) {
  Write(totals, {0, 1}, t.extras);
  Write(totals, {1, 1}, t.overs);
  Write(totals, {1, 2, 0}, t.score);
}

// The batting scorecard's team block: the side's flag, its name and its totals.
inline void WriteBattingCardTeam(SceneObject* card, const CurrentMatchTeam& team, bool snapshot) {
  Paint(ImageAt(card, {0, 0, 0}), TeamFlags::Square(team.TeamName));
  Write(card, {0, 0, 1}, ScoreFormat::Upper(team.TeamName));
  WriteTotals(At(card, {0, 2}), TotalsOf(team, snapshot));
}

// The first row below `rows` whose name text (child 0) reads `name`.
inline SceneObject* RowShowing(SceneObject* rows, const std::string& name) {
  if (!rows) return nullptr;
  for (std::size_t i = 0; i < rows->childCount(); ++i)
    if (Read(rows, {static_cast<int>(i), 0}) == name) return rows->GetChild(i);
  return nullptr;
}

}  // namespace match_data_internal
