#include "data/MatchData.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/EnumNames.h"
#include "data/Player_Stats.h"
#include "data/ScoreFormat.h"
#include "data/TeamStrength.h"
#include "data/TopElevenPlayerDataSetter.h"
#include "data/TopPerformers.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/PerBallData.h"
#include "match/TestMatchPerday.h"
#include "menus/MenuModesController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Log.h"
#include "platform/PlainPrefs.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"

using platform::Color;
using platform::SceneObject;
using platform::ui::Image;
using platform::ui::Text;
using Wicket = MatchController::WicketType;

namespace {

constexpr int kRows = 11;
constexpr const char* kSelectStriker = "Select Striker";
constexpr const char* kSelectNonStriker = "Select Non-Striker";
constexpr const char* kSelectBatsman = "Select Batsman";

MatchController* Match() {
  return MatchController::Get();
}

SceneObject* At(SceneObject* root, std::initializer_list<int> path) {
  for (int i : path) {
    if (!root || i < 0 || static_cast<std::size_t>(i) >= root->childCount()) return nullptr;
    root = root->GetChild(static_cast<std::size_t>(i));
  }
  return root;
}

Text* TextAt(SceneObject* root, std::initializer_list<int> path = {}) {
  SceneObject* o = At(root, path);
  return o ? o->GetComponent<Text>() : nullptr;
}

Image* ImageAt(SceneObject* root, std::initializer_list<int> path = {}) {
  SceneObject* o = At(root, path);
  return o ? o->GetComponent<Image>() : nullptr;
}

void Write(Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void Write(SceneObject* root, std::initializer_list<int> path, const std::string& value) {
  Write(TextAt(root, path), value);
}

std::string Read(SceneObject* root, std::initializer_list<int> path) {
  const Text* text = TextAt(root, path);
  return text ? text->text() : std::string();
}

void Paint(Image* image, const std::string& sprite) {
  if (image) image->SetSprite(sprite);
}

void Show(SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}

bool Blank(const MatchData::PlayerRef& player) {
  return !player || (player->playerName.empty() && player->DisplayThisName.empty());
}

bool SamePlayer(const MatchData::PlayerRef& a, const MatchData::PlayerRef& b) {
  return a && b && a->playerName == b->playerName && a->teamName == b->teamName;
}

bool MultiplayerBowling() {
  const PF_NetworkController* net = PF_NetworkController::Instance();
  return net && net->IsMultiplayerAndBowling();
}

bool UserBowls() {
  const MatchController* match = Match();
  return match && match->myInningType == MatchController::InningType::Bowling;
}

bool UserBats() {
  const MatchController* match = Match();
  return match && match->myInningType == MatchController::InningType::Batting;
}

bool Restoring() {
  const MatchController* match = Match();
  return match && match->savedMatchLoaded;
}

GUIMenuBlockers::BlockerMenus OpenBlocker() {
  const GUIMenuBlockers* blockers = GUIMenuBlockers::Instance();
  return blockers ? blockers->currentBlocker : GUIMenuBlockers::BlockerMenus::bm_None;
}

// The four passes of the line-up and the batting sheet.
enum class Role { Batsman, WicketKeeper, AllRounder, Bowler };

std::vector<std::pair<MatchData::PlayerRef, Role>> SheetOrder(const PlayerList& eleven) {
  std::vector<std::pair<MatchData::PlayerRef, Role>> order;
  const auto pass = [&](Role role, auto&& belongs) {
    for (const auto& p : eleven)
      if (p && belongs(*p)) order.emplace_back(p, role);
  };
  pass(Role::Batsman, [](const PF_Player& p) { return p.isBatsman && !p.isBowler && !p.isWicketKeeper; });
  pass(Role::WicketKeeper, [](const PF_Player& p) { return p.isWicketKeeper && !p.isBowler; });
  pass(Role::AllRounder, [](const PF_Player& p) { return p.IsAllRounder(); });
  pass(Role::Bowler, [](const PF_Player& p) { return p.isBowler && !p.isBatsman; });
  return order;
}

Role RoleOf(const PF_Player& p) {
  if (p.IsAllRounder()) return Role::AllRounder;
  if (p.isBowler) return Role::Bowler;
  if (p.isWicketKeeper) return Role::WicketKeeper;
  return Role::Batsman;
}

std::string BattingTypeName(const PF_Player& p) {
  return std::string(EnumNames<PF_PlayerBattingData::BatsmanType>::Name(p.playerBattingData.batsmanType));
}

std::string BowlingTypeName(const PF_Player& p) {
  return std::string(EnumNames<PF_PlayerBowlingData::BowlerType>::Name(p.playerBowlingData.bowlerType));
}

std::string InningsLabel(bool first) {
  return first ? "[1st INNINGS]" : "[2nd INNINGS]";
}

bool EarlyInnings() {
  const MatchController* match = Match();
  return !match || match->CurrentInning == MatchController::InningNumber::FirstInning ||
         match->CurrentInning == MatchController::InningNumber::SecondInning;
}

std::string Score(int runs, int wickets) {
  return ScoreFormat::Whole(runs) + "/" + ScoreFormat::Whole(wickets);
}

std::string PauseLine(const CurrentMatchTeam& team, int totalOvers) {
  return Score(team.RunsScored, team.WicketsLost) + " IN " + ScoreFormat::Overs(team.BallsFaced) +
         " OVERS (" + ScoreFormat::Whole(totalOvers) + ")";
}

std::string StrikeRate(const CM_BattingStats& s) {
  return ScoreFormat::GeneralRate(s.runScored, s.BallsFaced, 100.0f);
}

std::string Economy(const CM_BowlingStats& s) {
  return ScoreFormat::GeneralRate(s.runsGiven, s.Ballsdelivered, 6.0f);
}

std::string TeamOvers(int balls) {
  const MatchController* match = Match();
  std::string text = ScoreFormat::Overs(balls);
  if (MenuModesController::LimitedOvers() && match) text += "(" + ScoreFormat::Whole(match->totalOvers) + ")";
  return text;
}

// Columns 3-7 of a scorecard row: runs, balls, strike rate, fours, sixes.
void WriteBattingFigures(SceneObject* row, const CM_BattingStats& s) {
  Write(row, {3}, ScoreFormat::Whole(s.runScored));
  Write(row, {4}, ScoreFormat::Whole(s.BallsFaced));
  Write(row, {5}, StrikeRate(s));
  Write(row, {6}, ScoreFormat::Whole(s.foursHit));
  Write(row, {7}, ScoreFormat::Whole(s.sixesHit));
}

// Columns 2-6 of a bowling row: overs, maidens, runs, wickets, economy.
void WriteBowlingFigures(SceneObject* row, const CM_BowlingStats& s) {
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

TeamTotals TotalsOf(const CurrentMatchTeam& team, bool snapshot) {
  if (snapshot)
    return {ScoreFormat::Whole(team.Extras_I1), ScoreFormat::Overs(team.BallsFaced_I1),
            Score(team.RunsScored_I1, team.WicketsLost_I1)};
  return {ScoreFormat::Whole(team.Extras), TeamOvers(team.BallsFaced),
          Score(team.RunsScored, team.WicketsLost)};
}

// A totals block: 0 extras line, 1 overs line with the score box at child 2.
void WriteTotals(SceneObject* totals, const TeamTotals& t) {
  Write(totals, {0, 1}, t.extras);
  Write(totals, {1, 1}, t.overs);
  Write(totals, {1, 2, 0}, t.score);
}

std::string DifficultyName(MatchController::MatchDifficulty difficulty) {
  switch (difficulty) {
    case MatchController::MatchDifficulty::Easy:
      return "EASY";
    case MatchController::MatchDifficulty::Medium:
      return "MEDIUM";
    case MatchController::MatchDifficulty::Hard:
      return "HARD";
    case MatchController::MatchDifficulty::Expert:
      return "EXPERT";
  }
  return {};
}

std::string PitchName(MatchController::PitchCondition pitch) {
  switch (pitch) {
    case MatchController::PitchCondition::Dry:
      return "DRY";
    case MatchController::PitchCondition::Dusty:
      return "DUSTY";
    case MatchController::PitchCondition::Green:
      return "GREEN";
  }
  return {};
}

bool FastType(PF_PlayerBowlingData::BowlerType type) {
  using T = PF_PlayerBowlingData::BowlerType;
  return type == T::RAF || type == T::LAF;
}

bool SpinOrMediumType(PF_PlayerBowlingData::BowlerType type) {
  using T = PF_PlayerBowlingData::BowlerType;
  return type == T::RAMF || type == T::LAMF || type == T::RAOS || type == T::LAOS || type == T::RALS ||
         type == T::LALS;
}

void AddCareerInnings(const PF_Player& player) {
  const int played = BatsmanData::GetKeyValue<int>(BatsmanData::key_inningsPlayed, player.playerName);
  BatsmanData::SetKeyValue(BatsmanData::key_inningsPlayed, player.playerName, played + 1);
}

// The dismissal text; the keeper is the one of the side that bowled to the batsman.
std::string WicketText(Wicket type, const CM_BattingStats& stats, const MatchData::PlayerRef& keeper) {
  const std::string& bowler = stats.BowledBy;
  const std::string& fielder = stats.FielderInvolved;
  switch (type) {
    case Wicket::Bowled:
      return "b " + bowler;
    case Wicket::CatchOut:
      return fielder == bowler ? "c & b " + bowler : "c " + fielder + " b " + bowler;
    case Wicket::RunOut:
      return "run out " + fielder;
    case Wicket::LBW:
      return "lbw b " + bowler;
    default:
      return "St. " + (keeper ? keeper->DisplayThisName : std::string()) + " b " + bowler;
  }
}

// The side that bowled to this batsman: the other side of the match.
MatchData::PlayerRef KeeperAgainst(const MatchData::PlayerRef& batsman) {
  const MatchController* match = Match();
  if (!match || !batsman) return nullptr;
  const auto holds = [&](const MatchData::TeamRef& team) {
    return team && std::any_of(team->Playing11.begin(), team->Playing11.end(),
                               [&](const auto& p) { return p == batsman || SamePlayer(p, batsman); });
  };
  if (holds(match->myTeam)) return match->enemyTeam ? match->enemyTeam->WicketKeeper : nullptr;
  if (holds(match->enemyTeam)) return match->myTeam ? match->myTeam->WicketKeeper : nullptr;
  const auto bowling = match->BowlingTeam();
  return bowling ? bowling->WicketKeeper : nullptr;
}

// Points a (restored) reference at the eleven's own player of the same name.
void TieBack(MatchData::PlayerRef& player, const CurrentMatchTeam& team) {
  if (player)
    if (auto same = team.GetPlayerFromName(player->playerName)) player = same;
}

void TieBack(PlayerList& list, const CurrentMatchTeam& team) {
  for (auto& entry : list) TieBack(entry, team);
}

// The player of the side's eleven whose shown name this is.
MatchData::PlayerRef ByDisplayName(const MatchData::TeamRef& team, const std::string& name) {
  if (!team) return nullptr;
  for (const auto& p : team->Playing11)
    if (p && p->DisplayThisName == name) return p;
  return nullptr;
}

// The first row below `rows` whose name text (child 0) reads `name`.
SceneObject* RowShowing(SceneObject* rows, const std::string& name) {
  if (!rows) return nullptr;
  for (std::size_t i = 0; i < rows->childCount(); ++i)
    if (Read(rows, {static_cast<int>(i), 0}) == name) return rows->GetChild(i);
  return nullptr;
}

const std::string& RoleIcon(const MatchData& board, Role role) {
  switch (role) {
    case Role::WicketKeeper:
      return board.LogoWicketKeeper;
    case Role::AllRounder:
      return board.LogoAllRounder;
    case Role::Bowler:
      return board.LogoBowler;
    default:
      return board.LogoBatsman;
  }
}

int WholeOversBowled(const PF_Player& bowler) {
  return bowler._currentMatchBowlingStats ? bowler._currentMatchBowlingStats->Ballsdelivered / 6 : 0;
}

}  // namespace

// ---- Start-up and line-ups ----

void MatchData::OnStart() {
  MatchController* match = Match();
  if (!match) return;
  FillTeamStartLineups(match->myTeam, myTeamStartLineup, TextAt(TeamsBarGO, {1}), ImageAt(TeamsBarGO, {0}));
  FillTeamStartLineups(match->enemyTeam, OpponentTeamStartLineup, TextAt(TeamsBarGO, {4}),
                       ImageAt(TeamsBarGO, {3}));
  Write(StadiumsnPitchGO, {4}, "STADIUM " + std::to_string(static_cast<int>(match->matchStadium)));
  Write(StadiumsnPitchGO, {5}, PitchName(match->matchPitchCondition));
  std::string overs = ScoreFormat::Whole(match->totalOvers);
  if (MenuModesController::FiveDayMatch()) overs += " PER DAY";
  Write(OversnDifficultyGO, {4}, overs);
  Write(OversnDifficultyGO, {5}, DifficultyName(match->matchDifficulty));
  Write(PauseScreen_DifficultyState, DifficultyName(match->matchDifficulty));
  const auto dayTime = static_cast<std::size_t>(match->matchDayTime);
  if (dayTime < WeatherLogos.size()) Paint(ImageAt(WeatherBoxGO, {1}), WeatherLogos[dayTime]);
  if (!match->savedMatchLoaded) FindNumberOfOversPatch();
  Show(AutoplayBtnGO, !PF_NetworkController::MultiplayerMatch());
  if (MenuModesController::FiveDayMatch()) Show(DeclareBtnGO, true);
}

void MatchData::FillTeamStartLineups(const TeamRef& Team, Object* EntryParent, Text* TeamName,
                                     Image* TeamFlag) {
  if (!Team) return;
  Write(TeamName, Team->TeamName);
  Paint(TeamFlag, "RectangularFlags/" + Team->TeamName);
  std::size_t row = 0;
  for (const auto& [player, role] : SheetOrder(Team->Playing11)) {
    SceneObject* entry = At(EntryParent, {static_cast<int>(row++)});
    if (!entry) break;
    std::string type = BattingTypeName(*player);
    if (role == Role::AllRounder) type += "/" + BowlingTypeName(*player);
    if (role == Role::Bowler) type = BowlingTypeName(*player);
    Write(entry, {0}, player->DisplayThisName);
    Write(entry, {1}, type);
    Paint(ImageAt(entry, {2}), RoleIcon(*this, role));
    if (player->isCaptain) Write(entry, {3}, player->DisplayThisName + " (C)");
  }
  if (PF_NetworkController::MultiplayerMatch()) {
    Write(HeadingText, "MULTIPLAYER");
    return;
  }
  switch (MenuModesController::matchMode) {
    case MatchMode::ODI:
      Write(HeadingText, "ODI MATCH");
      break;
    case MatchMode::T20:
      Write(HeadingText, "T20 MATCH");
      break;
    case MatchMode::TestMatch:
      Write(HeadingText, "TEST MATCH");
      break;
    default:
      break;
  }
}

void MatchData::FindNumberOfOversPatch() {
  const MatchController* match = Match();
  if (!match) return;
  const int total = match->totalOvers;
  OversPerBowler = static_cast<int>(static_cast<float>(total) * 0.2f);
  if (total == 2 || OversPerBowler == 0) {
    PercentageOversOfFirstPatch = 50;
    PercentageOversOfSecondPatch = 50;
    PercentageOversofThirdPatch = 0;
    OversPerBowler = 1;
  }
  const auto patch = [total](int percent) {
    return static_cast<int>(static_cast<float>(percent) / 100.0f * static_cast<float>(total));
  };
  OversOfFirstPatch = patch(PercentageOversOfFirstPatch);
  OversOfSecondPatch = patch(PercentageOversOfSecondPatch);
  OversofThirdPatch = patch(PercentageOversofThirdPatch);
}

void MatchData::GiveSpriteToImage(Image* Im, const std::string& Sp) {
  Paint(Im, Sp);
}

void MatchData::GiveColorToText(Text* Tx, Color Clr) {
  if (Tx) Tx->SetColor(Clr);
}

// ---- Team sheets ----

void MatchData::HighlightBattingRow(Object* row, bool on) {
  if (!row) return;
  if (Image* image = row->GetComponent<Image>()) {
    image->SetSprite(on ? BatsmanSelectionHighlightingSprite : BatsmanSelectionNormalSprite);
    image->SetColor(Color::White());
  }
  for (int i = 0; i < 3; ++i) GiveColorToText(TextAt(row, {i}), on ? Color::White() : Color::Black());
}

void MatchData::HighlightTextRow(Object* row, bool on, int texts) {
  if (!row) return;
  Paint(row->GetComponent<Image>(), on ? BatsmanScoreCardHighlightingSprite : BatsmanScoreCardNormalSprite);
  for (int i = 0; i < texts; ++i) GiveColorToText(TextAt(row, {i}), on ? Color::White() : Color::Black());
}

void MatchData::ResetBatsmanSelectionCard() {
  for (int i = 0; i < kRows; ++i) {
    SceneObject* row = At(BattingteamEntriesGO, {i});
    if (!row) continue;
    for (int t = 0; t < 3; ++t) Write(row, {t}, "");
    Paint(ImageAt(row, {3, 0}), LogoBatsman);
    if (auto* button = row->GetComponent<platform::ui::Button>()) button->SetInteractable(true);
    HighlightBattingRow(row, false);
  }
}

void MatchData::ResetBattingCard() {
  for (int i = 0; i < kRows; ++i) {
    SceneObject* row = At(BattingScorecardEntriesGO, {i});
    if (!row) continue;
    for (int t = 0; t < 8; ++t) Write(row, {t}, "");
    HighlightTextRow(row, false, 8);
  }
}

void MatchData::ResetBowlingCard() {
  if (Bowler) HighlightTextRow(Bowler, false, 8);
  static const std::array<const char*, 8> kCleared{"", "", "0.0", "0", "0", "0", "0", ""};
  for (int i = 0; i < kRows; ++i) {
    SceneObject* row = At(BowlingteamEntriesGO, {i});
    if (!row) continue;
    for (int t = 0; t < 8; ++t) Write(row, {t}, kCleared[static_cast<std::size_t>(t)]);
    row->SetActive(false);
  }
  WriteTotals(At(BowlingTeamCard, {3}), {"0", "0.0", "0/0"});
}

std::string MatchData::ReturnBatsmanTypeAbbrev(PF_PlayerBattingData::BatsmanType B_Type) {
  switch (B_Type) {
    case PF_PlayerBattingData::BatsmanType::LHB:
      return "LEFT HAND BATSMAN";
    case PF_PlayerBattingData::BatsmanType::RHB:
      return "RIGHT HAND BATSMAN";
    default:
      return "";
  }
}

std::string MatchData::ReturnBowlerTypeAbbrev(PF_PlayerBowlingData::BowlerType B_Type) {
  using T = PF_PlayerBowlingData::BowlerType;
  switch (B_Type) {
    case T::RAF:
      return "RIGHT ARM FAST";
    case T::LAF:
      return "LEFT ARM FAST";
    case T::RAMF:
      return "RIGHT ARM MEDIUM FAST";
    case T::LAMF:
      return "LEFT ARM MEDIUM FAST";
    case T::RAOS:
      return "RIGHT ARM OFF SPIN";
    case T::LAOS:
      return "LEFT ARM OFF SPIN";
    case T::RALS:
      return "RIGHT ARM LEG SPIN";
    case T::LALS:
      return "LEFT ARM LEG SPIN";
    default:
      return "";
  }
}

std::string MatchData::BatsmanScoreCard_WicketDetail(Wicket type, const PlayerRef& batsman) const {
  if (!batsman || !batsman->_currentMatchBattingStats) return {};
  return WicketText(type, *batsman->_currentMatchBattingStats, KeeperAgainst(batsman));
}

std::string MatchData::BatsmanScoreCard_WicketDetail_I1(Wicket type, const PlayerRef& batsman) const {
  if (!batsman || !batsman->_currentMatchBattingStats_I1) return {};
  return WicketText(type, *batsman->_currentMatchBattingStats_I1, KeeperAgainst(batsman));
}

void MatchData::FillPlayerBattingTeam(const TeamRef& Team, Object* TeamCard, Object* TeamEntries) {
  ResetBatsmanSelectionCard();
  ResetBattingCard();
  PlayerOnCrease1 = nullptr;
  PlayerOnCrease2 = nullptr;
  const bool restoring = Restoring();
  if (!restoring) BattingCardEntryPos = 0;
  if (!Team) return;
  Paint(ImageAt(TeamCard, {0, 0}), "Flags/" + Team->TeamName);
  Write(TeamCard, {0, 1}, Team->TeamName);
  if (MenuModesController::FiveDayMatch()) Write(TeamCard, {3}, InningsLabel(EarlyInnings()));
  Write(TeamCard, {1}, kSelectStriker);

  const auto fillRow = [&](int i, const PlayerRef& player, Role role) {
    SceneObject* row = At(TeamEntries, {i});
    if (!row) return row;
    Write(row, {0}, player->DisplayThisName);
    Paint(ImageAt(row, {3, 0}), RoleIcon(*this, role));
    Write(row, {2}, ReturnBatsmanTypeAbbrev(player->playerBattingData.batsmanType));
    if (Image* bar = ImageAt(row, {5, 0}))
      bar->SetFillAmount(TeamStrength::PlayerBattingStrength(*player, player->_playerAttributes.playerLevel) /
                         100.0f);
    if (auto* stars = row->GetComponent<TopElevenPlayerDataSetter>())
      stars->SetPlayerElementMP(player->playerName);
    Write(At(BattingScorecardEntriesGO, {i}), {0}, player->DisplayThisName);
    return row;
  };

  int i = 0;
  for (const auto& [player, role] : SheetOrder(Team->Playing11)) fillRow(i++, player, role);
  PauseScreen_UpdateOneTime();
  if (!restoring) return;

  i = 0;
  for (const auto& player : Team->SaveBattingOrderofBattingTeam) {
    const int at = i++;
    if (!player) continue;
    SceneObject* row = fillRow(at, player, RoleOf(*player));
    SceneObject* card = At(BattingScorecardEntriesGO, {at});
    const CM_BattingStats& stats = *player->_currentMatchBattingStats;
    if (stats.hasDismissed) {
      HighlightBattingRow(row, true);
      if (row)
        if (auto* button = row->GetComponent<platform::ui::Button>()) button->SetInteractable(false);
      Write(row, {1}, "(Out)");
      WriteBattingFigures(card, stats);
      Write(card, {1}, "OUT");
      Write(card, {2}, BatsmanScoreCard_WicketDetail(stats.WicketType, player));
    } else if (stats.isOnCrease) {
      Write(row, {1}, "(Not Out)");
      HighlightBattingRow(row, true);
      WriteBattingFigures(card, stats);
      Write(card, {1}, "NOT OUT");
      HighlightTextRow(card, true, 8);
      (PlayerOnCrease1 ? PlayerOnCrease2 : PlayerOnCrease1) = card;
    }
  }
  MatchController* match = Match();
  if (!match) return;
  if (const auto batting = match->BattingTeam();
      batting && (batting->WicketsLost > 0 || batting->BallsFaced > 0 || batting->RunsScored > 0))
    Write(BattingTeamCard, {1}, kSelectBatsman);
  TieBack(match->striker, *Team);
  TieBack(match->nonStriker, *Team);
  TieBack(Team->PlayersBattingOrder, *Team);
  TieBack(match->batsmenUsedinInning, *Team);
}

void MatchData::FillPlayerBowlingTeam(const TeamRef& Team, Object* TeamCard, Object* TeamEntries) {
  MatchController* match = Match();
  const bool newInnings = match && match->allowToResetNewInningValues;
  const bool restoring = Restoring();
  if (Team && newInnings) Team->BowlersList.clear();
  ResetBowlingCard();
  if (newInnings) {
    // The rows now hold the other side: last innings' rows mean nothing.
    PreviousBowler = nullptr;
    Bowler = nullptr;
  }
  if (!Team) return;
  Paint(ImageAt(TeamCard, {0, 0}), "Flags/" + Team->TeamName);
  Write(TeamCard, {0, 1}, Team->TeamName);
  if (MenuModesController::FiveDayMatch()) Write(TeamCard, {4}, InningsLabel(EarlyInnings()));

  int filled = 0;
  const auto list = [&](auto&& belongs) {
    for (auto it = Team->Playing11.rbegin(); it != Team->Playing11.rend(); ++it) {
      const PlayerRef& player = *it;
      if (!player || !belongs(*player)) continue;
      SceneObject* row = At(TeamEntries, {filled++});
      if (row) {
        Write(row, {0}, player->DisplayThisName);
        Write(row, {1}, ReturnBowlerTypeAbbrev(player->playerBowlingData.bowlerType));
        row->SetActive(true);
        if (restoring && match && match->bowler && match->bowler->playerName == player->playerName)
          Bowler = row;
      }
      if (!restoring || newInnings) Team->BowlersList.push_back(player);
    }
  };
  list([](const PF_Player& p) { return p.isBowler && !p.isBatsman; });
  list([](const PF_Player& p) { return p.IsAllRounder(); });
  totalBowlerTeamHas = filled;
  Team->PlayerBowlingOrder = Team->BowlersList;
  if (!restoring || !match) return;

  for (std::size_t i = 0; i < Team->PlayerBowlingOrder.size(); ++i) {
    const PlayerRef& bowler = Team->PlayerBowlingOrder[i];
    if (!bowler || bowler->_currentMatchBowlingStats->Ballsdelivered < 1) continue;
    SceneObject* row = At(TeamEntries, {static_cast<int>(i)});
    if (!row) continue;
    Write(row, {0}, bowler->DisplayThisName);
    Write(row, {1}, ReturnBowlerTypeAbbrev(bowler->playerBowlingData.bowlerType));
    WriteBowlingFigures(row, *bowler->_currentMatchBowlingStats);
    Write(row, {7}, "");
    row->SetActive(true);
  }
  PreviousBowler = Bowler;
  TieBack(match->bowler, *Team);
  TieBack(match->bowlersUsedForOvers, *Team);
  TieBack(Team->PlayerBowlingOrder, *Team);
}

void MatchData::PauseScreen_UpdateOneTime() {
  const MatchController* match = Match();
  if (!match) return;
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  if (!batting || !bowling) return;
  const auto& first = match->lastInnings ? bowling : batting;
  const auto& second = match->lastInnings ? batting : bowling;
  Paint(PauseScreen_FlagBatFirst, "RectangularFlags/" + first->TeamName);
  Write(PauseScreen_TeamNameBatFirst, first->TeamName);
  Paint(PauseScreen_FlagBatSecond, "RectangularFlags/" + second->TeamName);
  Write(PauseScreen_TeamNameBatSecond, second->TeamName);
  Paint(PauseScreen_FlagBattingTeam, "RectangularFlags/" + batting->TeamName);
  Paint(PauseScreen_FlagBowlingTeam, "RectangularFlags/" + bowling->TeamName);
  PauseScreenUpdateScoresOneTime();
}

void MatchData::BattingScoreCardEntryPositionUpdates(const PlayerRef& entry) {
  SceneObject* row = entry ? RowShowing(BattingScorecardEntriesGO, entry->DisplayThisName) : nullptr;
  if (!row) return;
  HighlightTextRow(row, true, 8);
  Write(row, {1}, "NOT OUT");
  Write(row, {3}, "0");
  Write(row, {4}, "0");
  Write(row, {5}, ScoreFormat::kNoValue);
  Write(row, {6}, "0");
  Write(row, {7}, "0");
  (PlayerOnCrease1 ? PlayerOnCrease2 : PlayerOnCrease1) = row;
  row->SetSiblingIndex(static_cast<std::size_t>(std::max(0, BattingCardEntryPos)));
  ++BattingCardEntryPos;
}

// ---- Batsman selection ----

MatchData::PlayerRef MatchData::RowPlayer(const TeamRef& team, Object* row) const {
  return row ? ByDisplayName(team, Read(row, {0})) : nullptr;
}

void MatchData::RemovebOthOpeners() {
  MatchController* controller = Match();
  if (!controller) return;
  controller->striker = nullptr;
  controller->nonStriker = nullptr;
}

void MatchData::AllowToChooseBatsman(bool val) {
  Show(BattingTeamCard ? At(BattingTeamCard->parent(), {7}) : nullptr, !val);
}

void MatchData::AllowTochooseBowler(bool val) {
  Show(BowlingTeamCard ? At(BowlingTeamCard->parent(), {1}) : nullptr, !val);
}

void MatchData::BatsmanSelection() {
  MatchController* match = Match();
  SceneObject* parent = BattingTeamCard ? BattingTeamCard->parent() : nullptr;
  if (UserBowls()) {
    Show(At(BattingTeamCard, {1}), false);
    if (match && !match->striker && !match->nonStriker && !PF_NetworkController::MultiplayerMatch()) {
      SelectBatsman(At(BattingteamEntriesGO, {0}));
      SelectBatsman(At(BattingteamEntriesGO, {1}));
    }
    AllowToChooseBatsman(false);
    return;
  }
  Show(At(parent, {2}), false);
  Show(At(BattingTeamCard, {1}), true);
  AllowToChooseBatsman(true);
}

void MatchData::FindBatsmanSelected(const std::string& EntryName) {
  const MatchController* match = Match();
  if (!match) return;
  if (auto player = ByDisplayName(match->BattingTeam(), EntryName)) NextBatsmanSelected = player;
}

void MatchData::SelectBatsman(Object* Entry) {
  MatchController* match = Match();
  if (!Entry || !match) return;
  SceneObject* confirm = BattingTeamCard ? At(BattingTeamCard->parent(), {2}) : nullptr;
  const std::string name = Read(Entry, {0});
  const bool isStriker = match->striker && name == match->striker->DisplayThisName;
  const bool isNonStriker = match->nonStriker && name == match->nonStriker->DisplayThisName;

  if (Read(BattingTeamCard, {1}) == kSelectBatsman) {
    if (isStriker || isNonStriker) return;
    if (Batsman) {
      HighlightBattingRow(Batsman, false);
      NextBatsmanSelected = std::make_shared<PF_Player>();
    }
    FindBatsmanSelected(name);
    Write(Entry, {1}, "");
    HighlightBattingRow(Entry, true);
    Batsman = Entry;
    if (!PF_NetworkController::MultiplayerMatch()) Show(confirm, true);
    return;
  }

  if (isStriker || isNonStriker) {
    Write(Entry, {1}, "");
    HighlightBattingRow(Entry, false);
    Show(confirm, false);
    if (isStriker) {
      Write(BattingTeamCard, {1}, kSelectStriker);
      match->striker = nullptr;
      Striker = nullptr;
    } else {
      Write(BattingTeamCard, {1}, match->striker ? kSelectNonStriker : kSelectStriker);
      match->nonStriker = nullptr;
      NonStriker = nullptr;
    }
    return;
  }
  if (match->striker && match->nonStriker) return;
  const PlayerRef player = RowPlayer(match->BattingTeam(), Entry);
  if (!player) return;
  NextBatsmanSelected = player;
  if (!match->striker && !match->nonStriker) {
    match->striker = player;
    Write(Entry, {1}, "STRIKER");
    Write(BattingTeamCard, {1}, kSelectNonStriker);
    Striker = Entry;
  } else if (match->striker) {
    match->nonStriker = player;
    Write(Entry, {1}, "NON-STRIKER");
    Write(BattingTeamCard, {1}, "");
    NonStriker = Entry;
  } else {
    match->striker = player;
    Write(Entry, {1}, "STRIKER");
    Write(BattingTeamCard, {1}, "");
    Striker = Entry;
  }
  HighlightBattingRow(Entry, true);
  if (match->striker && match->nonStriker && !MultiplayerBowling()) Show(confirm, true);
}

void MatchData::BatsmanInInnings(const PlayerRef& player) {
  MatchController* match = Match();
  if (!player || !match) return;
  BattingScoreCardEntryPositionUpdates(player);
  AddCareerInnings(*player);
  if (const auto batting = match->BattingTeam()) batting->PlayersBattingOrder.push_back(player);
  player->_currentMatchBattingStats->isOnCrease = true;
}

void MatchData::BatsmanSelected() {
  MatchController* match = Match();
  if (!match || Blank(NextBatsmanSelected)) return;
  LastBatsmanSelected = NextBatsmanSelected;
  const auto batting = match->BattingTeam();
  if (Striker && NonStriker) {
    Striker->SetSiblingIndex(0);
    NonStriker->SetSiblingIndex(1);
    Write(Striker, {1}, "(Not Out)");
    Write(NonStriker, {1}, "(Not Out)");
    Write(BattingTeamCard, {1}, kSelectBatsman);
    Striker = nullptr;
    NonStriker = nullptr;
    if (batting) batting->PlayersBattingOrder.clear();
    BatsmanInInnings(match->striker);
    BatsmanInInnings(match->nonStriker);
    if (UserBats()) Player_Stats::InningsPlayed(Player_Stats::InningsPlayed() + 2);
  } else {
    if (match->GetBatsmanWicketFallEnd())
      match->nonStriker = NextBatsmanSelected;
    else
      match->striker = NextBatsmanSelected;
    if (Batsman) {
      Write(Batsman, {1}, "(Not Out)");
      if (batting) Batsman->SetSiblingIndex(static_cast<std::size_t>(std::max(0, batting->WicketsLost + 1)));
    }
    BatsmanInInnings(NextBatsmanSelected);
    if (UserBats()) Player_Stats::InningsPlayed(Player_Stats::InningsPlayed() + 1);
  }
  Batsman = nullptr;
  NextBatsmanSelected = std::make_shared<PF_Player>();
  Controller* delivery = Controller::Instance();
  if (delivery) delivery->BatsmanCelebrating = LastBatsmanSelected;
  isBatsmanSelected = true;

  const auto blocker = OpenBlocker();
  if (blocker != GUIMenuBlockers::BlockerMenus::bm_Inning_OpenerSelect && match->PreviousBallDataStats &&
      match->PreviousBallDataStats->wicket != Wicket::None && delivery && delivery->battingShotSelection)
    for (BatsmanRunnerControl* runner : delivery->battingShotSelection->strinkerNonStriker)
      if (runner) {
        runner->CancelledRunout = false;
        runner->PlayerRunOut = false;
        runner->runCount = 0;
      }
  const bool mayClose = !PF_NetworkController::MultiplayerMatch() || !MultiplayerBowling() ||
                        blocker == GUIMenuBlockers::BlockerMenus::bm_WicketDown_BatsmanSelect;
  if (!mayClose || match->Autoplay) return;
  if (blocker == GUIMenuBlockers::BlockerMenus::bm_WicketDown_BatsmanSelect && batting &&
      batting->BallsFaced % 6 != 0)
    if (CutSceneManager* scenes = CutSceneManager::Instance())
      scenes->EnableCutScene(CutSceneManager::CutSceneStyle::cs_BatsmanGoingIn);
  if (GUIMenuBlockers* blockers = GUIMenuBlockers::Instance()) blockers->HideBlockerMenu();
}

void MatchData::BatsmanSelected(const PlayerRef& player1_mpOverride, const PlayerRef& player2_mpOverride) {
  if (MatchController* match = Match()) {
    if (player1_mpOverride) match->striker = player1_mpOverride;
    if (player2_mpOverride) match->nonStriker = player2_mpOverride;
  }
  BatsmanSelected();
}

void MatchData::FindBatsmanGOFromText(const std::string& name) {
  if (Object* row = MP_FindBatsmanGOFromText(name)) SelectBatsman(row);
}

MatchData::Object* MatchData::MP_FindBatsmanGOFromText(const std::string& name) const {
  return RowShowing(BattingteamEntriesGO, name);
}

// ---- Bowler selection ----

void MatchData::BowlerSelection() {
  MatchController* match = Match();
  if (!match) return;
  FastBowlerAvailability = true;
  SpinMedBowlerAvailability = true;
  const bool userBowls = UserBowls();
  const auto bowling = match->BowlingTeam();
  const auto batting = match->BattingTeam();
  if (MenuModesController::LimitedOvers()) {
    const bool oversLeft = batting && batting->BallsFaced / 6 < match->totalOvers;
    if (oversLeft || (match->SecondInningAboutToStart() && userBowls)) {
      ChooseBowlerRow(At(BowlingteamEntriesGO, {GiveMeNextBowler()}), false);
      AllowTochooseBowler(userBowls);
    } else {
      AllowTochooseBowler(PF_NetworkController::MultiplayerMatch() && userBowls);
    }
  } else if (MenuModesController::FiveDayMatch()) {
    AllowTochooseBowler(userBowls);
    const int count = bowling ? static_cast<int>(bowling->BowlersList.size()) : 0;
    if (count > 0) {
      currentBowlerTestMatch = (currentBowlerTestMatch + 1) % count;
      ChooseBowlerRow(At(BowlingteamEntriesGO, {currentBowlerTestMatch}), true);
    }
  }
  Show(At(BowlingTeamCard, {1}), userBowls);
}

int MatchData::GiveMeNextBowler() {
  if (OversOfFirstPatch > 0) {
    FindAFastBowler(BowlerUsed);
    --OversOfFirstPatch;
  } else if (OversOfSecondPatch > 0) {
    FindASpinnerOrMedBowler(BowlerUsed);
    --OversOfSecondPatch;
  } else if (OversofThirdPatch > 0) {
    FindAFastBowler(BowlerUsed);
    --OversofThirdPatch;
  }
  return PlanFallback(BowlerIndex);
}

int MatchData::PlanFallback(int row) {
  const MatchController* match = Match();
  const auto bowling = match ? match->BowlingTeam() : nullptr;
  if (!bowling || !PreviousBowler || !BowlingteamEntriesGO ||
      PreviousBowler->parent() != BowlingteamEntriesGO)
    return row;
  const int previous = static_cast<int>(PreviousBowler->siblingIndex());
  if (row != previous) return row;
  const auto& list = bowling->BowlersList;
  const auto take = [&](bool withinCap) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (static_cast<int>(i) == previous || !list[i]) continue;
      if (withinCap && WholeOversBowled(*list[i]) >= OversPerBowler) continue;
      BowlerIndex = static_cast<int>(i);
      BowlerUsed = list[i];
      return true;
    }
    return false;
  };
  if (!take(true)) take(false);
  return BowlerIndex;
}

namespace {

template <class Qualifies>
int SearchBowlers(const PlayerList& list, const MatchData::PlayerRef& last, int cap, bool lastFound,
                  Qualifies&& qualifies) {
  int found = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& p = list[i];
    if (!p || !qualifies(*p)) continue;
    if (WholeOversBowled(*p) >= cap || (last && p->playerName == last->playerName)) continue;
    found = static_cast<int>(i);
    if (!lastFound) break;
  }
  return found;
}

}  // namespace

MatchData::BowlerSearch MatchData::TakeBowler(const PlayerRef& LastBowler, bool lastFound,
                                              bool (*qualifies)(const PF_Player&)) {
  const MatchController* match = Match();
  const auto bowling = match ? match->BowlingTeam() : nullptr;
  if (!bowling) return BowlerSearch::NoSide;
  const int found = SearchBowlers(bowling->BowlersList, LastBowler, OversPerBowler, lastFound, qualifies);
  if (found < 0) return BowlerSearch::NoneFound;
  BowlerIndex = found;
  BowlerUsed = bowling->BowlersList[static_cast<std::size_t>(found)];
  return BowlerSearch::Taken;
}

void MatchData::FindAFastBowler(const PlayerRef& LastBowler) {
  const auto fast = [](const PF_Player& p) { return FastType(p.playerBowlingData.bowlerType); };
  if (TakeBowler(LastBowler, true, fast) != BowlerSearch::NoneFound) return;
  FastBowlerAvailability = false;
  FindAnyBowler(LastBowler);
}

void MatchData::FindASpinnerOrMedBowler(const PlayerRef& LastBowler) {
  const auto spinOrMedium = [](const PF_Player& p) {
    return SpinOrMediumType(p.playerBowlingData.bowlerType);
  };
  if (TakeBowler(LastBowler, false, spinOrMedium) != BowlerSearch::NoneFound) return;
  SpinMedBowlerAvailability = false;
  FindAnyBowler(LastBowler);
}

void MatchData::FindAnyBowler(const PlayerRef& LastBowler) {
  TakeBowler(LastBowler, false, [](const PF_Player&) { return true; });
}

void MatchData::SelectBowler(Object* Entry) {
  ChooseBowlerRow(Entry, true);
}

void MatchData::ChooseBowlerRow(Object* Entry, bool withinCap) {
  const MatchController* match = Match();
  if (!Entry || !match || Entry == PreviousBowler) return;
  const PlayerRef player = RowPlayer(match->BowlingTeam(), Entry);
  if (MenuModesController::LimitedOvers() && (!player || (withinCap && WholeOversBowled(*player) >= OversPerBowler))) return;
  if (Bowler) HighlightTextRow(Bowler, false, 7);
  HighlightTextRow(Entry, true, 7);
  NextBowlerSelected = player;
  Bowler = Entry;
  if (UserBowls()) currentBowlerTestMatch = static_cast<int>(Entry->siblingIndex());
}

MatchData::PlayerRef MatchData::FindBowlerSelected(const std::string& EntryName) const {
  const MatchController* match = Match();
  return match ? ByDisplayName(match->BowlingTeam(), EntryName) : nullptr;
}

void MatchData::BowlerSelected() {
  MatchController* match = Match();
  if (!match) return;
  const auto batting = match->BattingTeam();
  if (batting && batting->BallsFaced % 6 != 0) return;
  if (!Blank(NextBowlerSelected)) {
    LastBowlerSelected = NextBowlerSelected;
    match->bowler = NextBowlerSelected;
  } else if (!match->bowler) {
    return;
  }
  PreviousBowler = Bowler;
  AllowTochooseBowler(false);
  if (!PF_NetworkController::MultiplayerMatch() && UserBats()) GetFieldForAI();
  isBowlerSelected = true;
}

void MatchData::BowlerSelected(const PlayerRef& player_Override) {
  if (player_Override) NextBowlerSelected = player_Override;
  BowlerSelected();
}

void MatchData::FindBowlerGOFromText(const std::string& name) {
  if (Object* row = RowShowing(BowlingteamEntriesGO, name)) SelectBowler(row);
}

MatchData::FieldList MatchData::FieldListForAI(MatchMode mode, int ballsFaced, int totalOvers) {
  if (mode == MatchMode::TestMatch) return FieldList::testMatch;
  if (totalOvers == 2) return ballsFaced > 5 ? FieldList::normal : FieldList::powerPlay;
  if (totalOvers <= 0) return FieldList::powerPlay;
  const float p = static_cast<float>(ballsFaced / 6) / static_cast<float>(totalOvers) * 100.0f;
  if (p <= 20.0f) return FieldList::powerPlay;
  if (p <= 80.0f) return FieldList::moderate;
  return FieldList::normal;
}

int MatchData::DrawFieldPreset(std::size_t count) {
  if (count == 0) return -1;
  return platform::Random::Range(0, static_cast<int>(count));
}

void MatchData::GetFieldForAI() {
  const MatchController* match = Match();
  const auto batting = match ? match->BattingTeam() : nullptr;
  if (!batting) return;
  const FieldList list =
      FieldListForAI(MenuModesController::matchMode, batting->BallsFaced, match->totalOvers);
  platform::Log::Message(
      "computer field from preset list {}; the stadium has no presets yet, the field stays",
      static_cast<int>(list));
}

// ---- Per-ball panels and scorecards ----

float MatchData::PercentageOversCompleted() const {
  const MatchController* match = Match();
  const auto batting = match ? match->BattingTeam() : nullptr;
  if (!batting || match->totalOvers <= 0) return 0;
  return static_cast<float>(batting->BallsFaced / 6) / static_cast<float>(match->totalOvers) * 100.0f;
}

void MatchData::UpdatePerBallScores() {
  PauseScreenUpdateEveryBall();
  MatchController* match = Match();
  if (!match || !OverCompleteGO) return;
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  if (!batting || !bowling) return;
  Object* panel = OverCompleteGO;
  Write(panel, {0, 0, 1, 0}, ScoreFormat::Upper(batting->TeamName));
  Paint(ImageAt(panel, {0, 0, 1, 1}), "RectangularFlags/" + batting->TeamName);
  Write(panel, {0, 0, 2, 0}, ScoreFormat::Upper(bowling->TeamName));
  Paint(ImageAt(panel, {0, 0, 2, 1}), "RectangularFlags/" + bowling->TeamName);
  Paint(ImageAt(panel, {0, 1, 0, 0}), "Flags/" + batting->TeamName);
  Write(panel, {0, 1, 0, 1}, Score(batting->RunsScored, batting->WicketsLost));
  Write(panel, {0, 1, 0, 2}, "OVERS: " + ScoreFormat::Overs(batting->BallsFaced));
  if (MenuModesController::LimitedOvers()) {
    if (match->lastInnings) {
      Write(panel, {0, 1, 0, 3}, "TARGET: " + ScoreFormat::Whole(bowling->RunsScored + 1));
    } else {
      std::string projected = ScoreFormat::kNoValue;
      if (batting->BallsFaced > 0)
        projected = ScoreFormat::Whole(static_cast<long long>(static_cast<float>(batting->RunsScored) /
                                                              static_cast<float>(batting->BallsFaced) * 6.0f *
                                                              static_cast<float>(match->totalOvers)));
      Write(panel, {0, 1, 0, 3}, "PROJECTED SCORE: " + projected);
    }
    const int left = std::max(0, match->totalOvers * 6 - batting->BallsFaced);
    Write(panel, {0, 1, 1, 1}, ScoreFormat::Overs(left));
  } else if (MenuModesController::FiveDayMatch()) {
    if (GUIManager* display = GUIManager::Instance())
      Write(panel, {0, 1, 0, 3}, display->UpdateTargetScore());
    if (match->currentDay)
      Write(
          panel, {0, 1, 1, 1},
          ScoreFormat::Whole(match->currentDay->PerdayOvers - match->currentDay->OversCompleted - 1) + ".0");
  }
  Write(panel, {0, 1, 2, 1}, ScoreFormat::RoundedRate(batting->RunsScored, batting->BallsFaced, 6.0f));
  Write(panel, {0, 1, 3, 2, 1, 0}, ScoreFormat::Whole(batting->Extras));
  const auto line = [&](int i, const PlayerRef& p) {
    Object* row = At(panel, {0, 1, 4, 0, i});
    if (!row || !p) return;
    const CM_BattingStats& s = *p->_currentMatchBattingStats;
    Write(row, {0}, p->DisplayThisName);
    Write(row, {1}, ScoreFormat::Whole(s.runScored));
    Write(row, {2}, ScoreFormat::Whole(s.BallsFaced));
    Write(row, {3}, ScoreFormat::Whole(s.foursHit));
    Write(row, {4}, ScoreFormat::Whole(s.sixesHit));
    Write(row, {5}, StrikeRate(s));
  };
  line(0, match->striker);
  line(1, match->nonStriker);
}

void MatchData::PauseScreenUpdateEveryBall() {
  const MatchController* match = Match();
  const auto batting = match ? match->BattingTeam() : nullptr;
  if (!batting) return;
  Write(match->lastInnings ? PauseScreen_TeamScoreBatSecond : PauseScreen_TeamScoreBatFirst,
        PauseLine(*batting, match->totalOvers));
}

void MatchData::PauseScreenUpdateScoresOneTime() {
  const MatchController* match = Match();
  if (!match) return;
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  if (!batting) return;
  if (match->lastInnings) {
    if (bowling) Write(PauseScreen_TeamScoreBatFirst, PauseLine(*bowling, match->totalOvers));
    Write(PauseScreen_TeamScoreBatSecond, PauseLine(*batting, match->totalOvers));
  } else {
    Write(PauseScreen_TeamScoreBatFirst, PauseLine(*batting, match->totalOvers));
  }
}

void MatchData::BattingScorecardUpdateEveryBall() {
  const MatchController* match = Match();
  if (!match) return;
  for (Object* row : {PlayerOnCrease1, PlayerOnCrease2}) {
    if (!row) continue;
    const bool striker = match->striker && Read(row, {0}) == match->striker->DisplayThisName;
    const PlayerRef& p = striker ? match->striker : match->nonStriker;
    if (p) WriteBattingFigures(row, *p->_currentMatchBattingStats);
  }
  const auto batting = match->BattingTeam();
  if (!batting) return;
  Paint(ImageAt(BattingTeamScoreCardGO, {0, 0, 0}), "Flags/" + batting->TeamName);
  Write(BattingTeamScoreCardGO, {0, 0, 1}, ScoreFormat::Upper(batting->TeamName));
  WriteTotals(At(BattingTeamScoreCardGO, {0, 2}), TotalsOf(*batting, false));
}

void MatchData::BowlingScorecardUpdateEveryBall() {
  const MatchController* match = Match();
  if (!match) return;
  if (Bowler && match->bowler) WriteBowlingFigures(Bowler, *match->bowler->_currentMatchBowlingStats);
  const auto batting = match->BattingTeam();
  if (batting) Write(BowlingTeamCard, {3, 0, 1}, ScoreFormat::Whole(batting->Extras));
  Write(BowlingTeamCard, {3, 1, 1}, Read(BattingTeamScoreCardGO, {0, 2, 1, 1}));
  Write(BowlingTeamCard, {3, 1, 2, 0}, Read(BattingTeamScoreCardGO, {0, 2, 1, 2, 0}));
}

void MatchData::PlayerGotOut(const PlayerRef& PlayerOut, Wicket) {
  if (PlayerOut) LastWicketPlayer = PlayerOut;
  if (Object* row = PlayerOut ? RowShowing(BattingteamEntriesGO, PlayerOut->DisplayThisName) : nullptr) {
    if (auto* button = row->GetComponent<platform::ui::Button>()) button->SetInteractable(false);
    Write(row, {1}, "(Out)");
  }
  const MatchController* match = Match();
  const auto batting = match ? match->BattingTeam() : nullptr;
  if (!batting) return;
  if (batting->WicketsLost >= 10) {
    platform::Log::Message("All OUT");
    return;
  }
  BatsmanSelection();
  if (batting->WicketsLost <= 9) SelectBatsman(At(BattingteamEntriesGO, {batting->WicketsLost + 1}));
}

MatchData::Object* MatchData::ReturnEntryGotoUT(const std::string& name) const {
  if (PlayerOnCrease1 && Read(PlayerOnCrease1, {0}) == name) return PlayerOnCrease1;
  return PlayerOnCrease2;
}

void MatchData::BattingScoreCard_WicketUpdates(const PlayerRef& entry, Wicket type) {
  if (!entry) return;
  OutPlayerEntry = ReturnEntryGotoUT(entry->DisplayThisName);
  if (Object* row = OutPlayerEntry) {
    HighlightTextRow(row, false, 8);
    Write(row, {1}, "OUT");
    Write(row, {2}, BatsmanScoreCard_WicketDetail(type, entry));
    WriteBattingFigures(row, *entry->_currentMatchBattingStats);
  }
  if (PlayerOnCrease1 && Read(PlayerOnCrease1, {0}) == entry->DisplayThisName)
    PlayerOnCrease1 = nullptr;
  else
    PlayerOnCrease2 = nullptr;
}

std::string MatchData::BallChipText(const PerBallData& ball) {
  using Ball = MatchController::BallType;
  const int total = ball.runsScored + ball.legByScore + ball.byScore;
  switch (ball.wicket) {
    case Wicket::None:
      if (ball.ball == Ball::WideBall) return ScoreFormat::Whole(total) + "Wd";
      if (ball.ball == Ball::noBall) return ScoreFormat::Whole(total) + "Nb";
      return ScoreFormat::Whole(total);
    case Wicket::Bowled:
    case Wicket::CatchOut:
    case Wicket::LBW:
      if (ball.ball == Ball::noBall) return ScoreFormat::Whole(ball.runsScored) + "Nb";
      if (ball.isFreeHit) return ScoreFormat::Whole(ball.runsScored);
      return "W";
    default:
      return total == 0 ? "W" : ScoreFormat::Whole(total) + "W";
  }
}

void MatchData::AssignBallDetails(Object* BallParent, const std::shared_ptr<PerBallData>& thisBall) {
  if (!BallParent || !thisBall || BallParent->childCount() == 0) return;
  Object* chip = object().runtime().Instantiate(*BallParent->GetChild(0), BallParent);
  if (!chip) return;
  chip->SetActive(true);
  Write(chip, {0}, BallChipText(*thisBall));
}

void MatchData::ResetBallDetails(Object* BallParent) {
  if (!BallParent) return;
  while (BallParent->childCount() > 1)
    object().runtime().Destroy(*BallParent->GetChild(BallParent->childCount() - 1));
}

void MatchData::_ButtonClick(bool isSpecialClick) {
  PF_SoundManager* sound = PF_SoundManager::GetInstance();
  if (!sound) return;
  sound->PlaySoundEffect(isSpecialClick ? PF_SoundManager::SoundClips::k_ButtonClickSpecial
                                        : PF_SoundManager::SoundClips::k_ButtonClickNormal,
                         1);
}

// ---- Career cards ----

void MatchData::BatsmandStatsCard(const PlayerRef& player) {
  if (!player || !BatsmanStatsGO) return;
  Write(BatsmanStatsGO, {0, 0, 0}, player->DisplayThisName);
  Paint(ImageAt(BatsmanStatsGO, {0, 0, 2}), "Flags/" + player->teamName);
  const auto value = [&](std::string_view key) {
    return BatsmanData::GetKeyValue<int>(key, player->playerName);
  };
  const int runs = value(BatsmanData::key_runsScored);
  const int outs = value(BatsmanData::key_noOfTimesDismissed);
  const std::string rows[] = {
      ScoreFormat::Whole(value(BatsmanData::key_inningsPlayed)),
      ScoreFormat::Whole(runs),
      outs == 0 ? ScoreFormat::Whole(runs) : ScoreFormat::RoundedRate(runs, outs, 1.0f),
      ScoreFormat::RoundedRate(runs, value(BatsmanData::key_ballsFaced), 100.0f),
      ScoreFormat::Whole(value(BatsmanData::key_thirtiesScored)),
      ScoreFormat::Whole(value(BatsmanData::key_fiftiesScored)),
      ScoreFormat::Whole(value(BatsmanData::key_centuriesScored)),
      BatsmanData::GetKeyValue<std::string>(BatsmanData::key_bestScore, player->playerName),
  };
  for (int i = 0; i < 8; ++i) Write(BatsmanStatsGO, {0, 1, i, 1}, rows[i]);
}

void MatchData::BowlerStatsCard(const PlayerRef& player) {
  if (!player || !BowlerStatsGO) return;
  Write(BowlerStatsGO, {0, 0, 0}, player->DisplayThisName);
  Paint(ImageAt(BowlerStatsGO, {0, 0, 2}), "Flags/" + player->teamName);
  const auto value = [&](std::string_view key) {
    return BowlerData::GetKeyValue<int>(key, player->playerName);
  };
  const int wickets = value(BowlerData::key_wickets);
  const int runs = value(BowlerData::key_runsGiven);
  const int balls = value(BowlerData::key_ballsDelivered);
  std::string economy = ScoreFormat::kNoValue;
  if (balls != 0)
    economy = ScoreFormat::Rounded(static_cast<float>(runs) / (static_cast<float>(balls) / 6.0f));
  const std::string rows[] = {
      ScoreFormat::Whole(BatsmanData::GetKeyValue<int>(BatsmanData::key_matchesPlayed, player->playerName)),
      ScoreFormat::Whole(wickets),
      wickets == 0 ? std::string(ScoreFormat::kNoValue) : ScoreFormat::Whole(runs / wickets),
      economy,
      ScoreFormat::Whole(value(BowlerData::key_fiveWicketHauls)),
      wickets == 0 ? std::string(ScoreFormat::kNoValue)
                   : BowlerData::GetBestBowlingFigures(BowlerData::key_bestFigures, player->playerName),
  };
  for (int i = 0; i < 6; ++i) Write(BowlerStatsGO, {0, 1, i, 1}, rows[i]);
}

void MatchData::WicketBatsmandStatsCard(const PlayerRef& player) {
  if (!player) return;
  const CM_BattingStats& s = *player->_currentMatchBattingStats;
  Paint(WDBS_flagLogo, "Flags/" + player->teamName);
  Write(WDBS_playerName, ScoreFormat::Upper(player->DisplayThisName));
  Write(WDBS_runsScored, ScoreFormat::Whole(s.runScored));
  Write(WDBS_ballsFaced, "(" + ScoreFormat::Whole(s.BallsFaced) + ")");
  Write(WDBS_boundryDetails,
        "FOURS  " + ScoreFormat::Whole(s.foursHit) + "          SIXES  " + ScoreFormat::Whole(s.sixesHit));
  Write(WDBS_wicketDetails, BatsmanScoreCard_WicketDetail(s.WicketType, player));
  Write(WDBS_strikeRate, "STRIKE RATE  " + ScoreFormat::RoundedRate(s.runScored, s.BallsFaced, 100.0f));
}

// ---- Full scorecards ----

void MatchData::FillRemainingBattingOrder(CurrentMatchTeam& team) {
  auto& order = team.PlayersBattingOrder;
  if (order.size() >= 11 || order.empty()) return;
  for (const auto& player : team.Playing11)
    if (std::find(order.begin(), order.end(), player) == order.end()) order.push_back(player);
}

void MatchData::FillRemainingBowlingOrder(CurrentMatchTeam& team) {
  team.PlayerBowlingOrder = team.BowlersList;
}

MatchData::TeamRef MatchData::GetOppositionTeam(const TeamRef& oneTeam) const {
  const MatchController* match = Match();
  if (!match) return nullptr;
  return oneTeam == match->myTeam ? match->enemyTeam : match->myTeam;
}

namespace {

// The first-innings snapshot is read in a limited-overs match, or in a five-day match's third or
// fourth innings; otherwise the current figures are that innings.
bool UseSnapshot(bool isFirstInnings) {
  return isFirstInnings && (!MenuModesController::FiveDayMatch() || !EarlyInnings());
}

}  // namespace

void MatchData::FullBattingCardFill(const TeamRef& team, bool isTestmatch, bool isFirstInnings) {
  if (!team) return;
  const bool snapshot = UseSnapshot(isFirstInnings);
  Write(BattingTeamScoreCardGO, {0, 0, 2}, isTestmatch ? InningsLabel(isFirstInnings) : "");
  const PlayerList& order = snapshot ? team->PlayersBattingOrder_I1 : team->PlayersBattingOrder;
  const int wickets = snapshot ? team->WicketsLost_I1 : team->WicketsLost;
  for (int i = 0; i < kRows && i < static_cast<int>(order.size()); ++i) {
    const PlayerRef& p = order[static_cast<std::size_t>(i)];
    Object* row = At(BattingScorecardEntriesGO, {i});
    if (!p || !row) continue;
    Write(row, {0}, p->DisplayThisName);
    if (i >= std::min(wickets + 2, kRows)) continue;
    const auto stats = snapshot ? p->_currentMatchBattingStats_I1 : p->_currentMatchBattingStats;
    if (!stats) continue;
    if (stats->hasDismissed)
      Write(row, {2},
            snapshot ? BatsmanScoreCard_WicketDetail_I1(stats->WicketType, p)
                     : BatsmanScoreCard_WicketDetail(stats->WicketType, p));
    else
      Write(row, {1}, "NOT OUT");
    WriteBattingFigures(row, *stats);
  }
  Paint(ImageAt(BattingTeamScoreCardGO, {0, 0, 0}), "Flags/" + team->TeamName);
  Write(BattingTeamScoreCardGO, {0, 0, 1}, ScoreFormat::Upper(team->TeamName));
  WriteTotals(At(BattingTeamScoreCardGO, {0, 2}), TotalsOf(*team, snapshot));
}

void MatchData::FullBowlingCardFill(const TeamRef& team, bool isTestmatch, bool isFirstInnings) {
  if (!team) return;
  const bool snapshot = UseSnapshot(isFirstInnings);
  Paint(ImageAt(BowlingTeamCard, {0, 0}), "Flags/" + team->TeamName);
  Write(BowlingTeamCard, {0, 1}, team->TeamName);
  Write(BowlingTeamCard, {4}, isTestmatch ? InningsLabel(isFirstInnings) : "");
  const PlayerList& order = snapshot ? team->PlayerBowlingOrder_I1 : team->PlayerBowlingOrder;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const PlayerRef& p = order[i];
    Object* row = At(BowlingteamEntriesGO, {static_cast<int>(i)});
    if (!p || !row) continue;
    Write(row, {0}, p->DisplayThisName);
    Write(row, {1}, ReturnBowlerTypeAbbrev(p->playerBowlingData.bowlerType));
    const auto s = snapshot ? p->_currentMatchBowlingStats_I1 : p->_currentMatchBowlingStats;
    if (s && s->Ballsdelivered >= 1) {
      WriteBowlingFigures(row, *s);
      Write(row, {7}, "");
    }
    row->SetActive(true);
  }
  if (const TeamRef other = GetOppositionTeam(team))
    WriteTotals(At(BowlingTeamCard, {3}), TotalsOf(*other, snapshot));
}

namespace {

SceneObject* CoveredScreen(const MatchData& board) {
  switch (OpenBlocker()) {
    case GUIMenuBlockers::BlockerMenus::bm_MatchComplete_MatchStats:
      return board.MatchCompleteGO;
    case GUIMenuBlockers::BlockerMenus::bm_OverComplete_MatchStats:
      return board.OverCompleteGO;
    default:
      return board.PauseScreenGO;
  }
}

}  // namespace

void MatchData::ShowBattingCard(bool val) {
  Show(CoveredScreen(*this), !val);
  Show(BattingTeamScoreCardGO, val);
}

void MatchData::ShowBowlingCard(bool val) {
  Show(CoveredScreen(*this), !val);
  SceneObject* parent = BowlingTeamCard ? BowlingTeamCard->parent() : nullptr;
  Show(parent, val);
  Show(At(parent, {4}), !val);
  Show(At(parent, {5}), val);
}

void MatchData::ShowBattingCard_MatchComplete(bool isMyteam) {
  const MatchController* match = Match();
  if (!match) return;
  const TeamRef team = isMyteam ? match->myTeam : match->enemyTeam;
  if (!team) return;
  ResetBattingCard();
  FillRemainingBattingOrder(*team);
  FullBattingCardFill(team, false, false);
  ShowBattingCard(true);
}

void MatchData::ShowBowlingCard_MatchComplete(bool isMyteam) {
  const MatchController* match = Match();
  if (!match) return;
  const TeamRef team = isMyteam ? match->myTeam : match->enemyTeam;
  if (!team) return;
  ResetBowlingCard();
  FillRemainingBowlingOrder(*team);
  FullBowlingCardFill(team, false, false);
  ShowBowlingCard(true);
}

void MatchData::ShowBattingCard_TestMatchCompleteMyTeam(bool isFirstInn) {
  ResetBattingCard();
  if (const MatchController* match = Match()) FullBattingCardFill(match->myTeam, true, isFirstInn);
  ShowBattingCard(true);
}

void MatchData::ShowBattingCard_TestMatchCompleteEnemyTeam(bool isFirstInn) {
  ResetBattingCard();
  if (const MatchController* match = Match()) FullBattingCardFill(match->enemyTeam, true, isFirstInn);
  ShowBattingCard(true);
}

void MatchData::ShowBowlingCard_TestMatchCompleteMyTeam(bool isFirstInn) {
  ResetBowlingCard();
  if (const MatchController* match = Match()) FullBowlingCardFill(match->myTeam, true, isFirstInn);
  ShowBowlingCard(true);
}

void MatchData::ShowBowlingCard_TestMatchCompleteEnemyTeam(bool isFirstInn) {
  ResetBowlingCard();
  if (const MatchController* match = Match()) FullBowlingCardFill(match->enemyTeam, true, isFirstInn);
  ShowBowlingCard(true);
}

// ---- Top performers and innings end ----

namespace {

struct Innings {
  bool current = false;
  bool first = false;
};

Innings InningsToRank(bool currentEmpty, bool firstEmpty) {
  switch (MenuModesController::matchMode) {
    case MatchMode::ODI:
    case MatchMode::T20:
      return {true, false};
    case MatchMode::TestMatch: {
      const MatchController* controller = MatchController::Instance();
      const bool lateInnings =
          controller && (controller->CurrentInning == MatchController::InningNumber::ThirdInning ||
                         controller->CurrentInning == MatchController::InningNumber::FourthInning);
      return {!currentEmpty, lateInnings && !firstEmpty};
    }
    default:
      return {false, true};
  }
}

}  // namespace

void MatchData::UpdateTopThreeBatsmen(CurrentMatchTeam& team) const {
  const Innings rank = InningsToRank(team.PlayersBattingOrder.empty(), team.PlayersBattingOrder_I1.empty());
  if (rank.current) TopPerformers::RankBatsmen(team.PlayersBattingOrder, team._TopThreeBatsmen, false);
  if (rank.first) TopPerformers::RankBatsmen(team.PlayersBattingOrder_I1, team._TopThreeBatsmen_I1, true);
}

void MatchData::UpdateTopThreeBowlers(CurrentMatchTeam& team) const {
  const Innings rank = InningsToRank(team.PlayerBowlingOrder.empty(), team.PlayerBowlingOrder_I1.empty());
  if (rank.current) TopPerformers::RankBowlers(team.PlayerBowlingOrder, team._TopThreeBowlers, false);
  if (rank.first) TopPerformers::RankBowlers(team.PlayerBowlingOrder_I1, team._TopThreeBowlers_I1, true);
}

void MatchData::InningsCompleteUpdates() {
  MatchController* match = Match();
  if (!match) return;
  Write(BattingTeamCard, {1}, kSelectStriker);
  PreviousBowler = nullptr;
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  if (match->myTeam && match->enemyTeam) {
    Paint(ImageAt(InningsCompleteGO, {0, 0, 0}), "RectangularFlags/" + match->myTeam->TeamName);
    Paint(ImageAt(InningsCompleteGO, {0, 0, 1}), "RectangularFlags/" + match->enemyTeam->TeamName);
    Write(InningsCompleteGO, {0, 1, 0, 0}, ScoreFormat::Upper(match->myTeam->TeamName));
    Write(InningsCompleteGO, {0, 1, 1, 0}, ScoreFormat::Upper(match->enemyTeam->TeamName));
  }
  if (batting && bowling) {
    const int need = batting->RunsScored + 1;
    Write(InningsCompleteGO, {1, 0, 0},
          ScoreFormat::Upper(bowling->TeamName) + " NEED " + std::to_string(need) + " RUNS TO WIN THE MATCH.");
    char rate[32];
    const float required =
        match->totalOvers > 0 ? static_cast<float>(need) / static_cast<float>(match->totalOvers) : 0;
    std::snprintf(rate, sizeof rate, "%.7g", static_cast<double>(required));
    Write(InningsCompleteGO, {1, 1, 0}, std::string("REQUIRED RUN RATE ") + rate + " RUNS PER OVER.");
    FillRemainingBattingOrder(*batting);
    FillRemainingBowlingOrder(*bowling);
  }
  FindNumberOfOversPatch();
}

std::string MatchData::MatchSummaryLine() const {
  const MatchController* match = Match();
  if (!match) return {};
  if (match->WinnerIs == "draw") return "This match has been drawn.";
  if (MenuModesController::FiveDayMatch()) return TestMatchCompleteSummary;
  const auto winner = match->WinningTeam;
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  if (!winner || !batting || !bowling) return {};
  std::string margin;
  if (winner == bowling) {
    margin = std::to_string(bowling->RunsScored - batting->RunsScored) + " RUNS";
  } else {
    const int inHand = 10 - winner->WicketsLost;
    if (inHand >= 2) margin = std::to_string(inHand) + " WICKETS";
    if (inHand == 1) margin = "1 WICKET";
  }
  return ScoreFormat::Upper(winner->TeamName) + " WON BY " + margin;
}

void MatchData::MatchCompleteSummaryUpdates() {
  const MatchController* match = Match();
  if (!match) return;
  using Side = MatchController::InningType;
  const bool bowls = match->myInningType == Side::Bowling, bats = match->myInningType == Side::Batting;
  const bool victory = (bowls && match->WinnerIs == "bowl") || (bats && match->WinnerIs == "bat");
  const bool defeat = (bowls && match->WinnerIs == "bat") || (bats && match->WinnerIs == "bowl");
  Write(VicOrLoss, victory ? "VICTORY!" : defeat ? "YOU LOST!" : "DRAWN!");
  Write(GoldballsText_MCS, victory ? "100" : defeat ? "50" : "75");
  Write(GoldTrophiesText_MCS, victory ? "3" : "1");
  if (match->myTeam && match->enemyTeam) {
    Paint(LeftFlag, "RectangularFlags/" + match->myTeam->TeamName);
    Paint(RightFlag, "RectangularFlags/" + match->enemyTeam->TeamName);
    Write(LeftTeamName, ScoreFormat::Upper(match->myTeam->TeamName));
    Write(RightTeamName, ScoreFormat::Upper(match->enemyTeam->TeamName));
  }
  Write(SummaryText, MatchSummaryLine());
}

void MatchData::MatchCompleteUpdates() {
  MatchController* match = Match();
  if (!match || MenuModesController::FiveDayMatch()) return;
  match->isMatchComplete = true;
  MatchCompleteSummaryUpdates();
  if (const auto batting = match->BattingTeam()) FillRemainingBattingOrder(*batting);
  if (const auto bowling = match->BowlingTeam()) FillRemainingBowlingOrder(*bowling);
}

void MatchData::ShowRatePanelOnMatchComplete() {
  const MatchController* match = Match();
  const int count = platform::PlainPrefs::GetInt("CanShowRatePanel", 0);
  if (!match || count == -99 || !match->WinningTeam) return;
  platform::PlainPrefs::SetInt("CanShowRatePanel", count + 1);
  if (match->WinningTeam != match->myTeam || count + 1 <= 1) return;
  runtime().SetTimeScale(0);
  Show(RateUsPanelGO, true);
}

std::string MatchData::InningsBasicDetailString() const {
  const MatchController* match = Match();
  if (!match) return {};
  static constexpr std::array<const char*, 4> kInnings{"1st Innings \n", "2nd Innings \n", "3rd Innings \n",
                                                       "4th Innings \n"};
  static constexpr std::array<const char*, 3> kSessions{"Session 1", "Session 2", "Session 3"};
  const auto inning = static_cast<std::size_t>(match->CurrentInning);
  const auto session = static_cast<std::size_t>(match->currentSession);
  std::string line = inning < kInnings.size() ? kInnings[inning] : "";
  line += (match->currentDay ? match->currentDay->Name : std::string()) + " / ";
  if (session < kSessions.size()) line += kSessions[session];
  return line;
}
