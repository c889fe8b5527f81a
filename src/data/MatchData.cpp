/*
 * Fills the scoreboard's line-up screen, the batting and bowling team sheets, the batting
 * scorecard and part of the pause screen from the match controller's state. Data runs from a
 * side's eleven through a fixed role ordering into child rows addressed by position, so list order
 * decides which row a player gets. Filling a sheet resets its rows first. A restored match then
 * takes a second pass that puts saved figures over the fresh rows and points saved player
 * references back at the eleven's own objects. The crease and bowler row pointers set here are
 * shared with the rest of the scoreboard.
 */
#include "data/MatchData.h"

#include <algorithm>
#include <array>

#include "data/EnumNames.h"
#include "data/MatchDataInternal.h"
#include "data/ScoreFormat.h"
#include "data/TeamStrength.h"
#include "data/TopElevenPlayerDataSetter.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Stadium.h"
#include "menus/MenuModesController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::Color;
using Wicket = MatchController::WicketType;
using namespace match_data_internal;

namespace {

// Compares by name and team name because restored references may be separate objects for one
// player. Namesakes on opposite sides stay distinct, and a null on either side never matches.
bool SamePlayer(const MatchData::PlayerRef& a, const MatchData::PlayerRef& b) {
  return a && b && a->playerName == b->playerName && a->teamName == b->teamName;
}

// False when there is no match controller, so callers then take the fresh-match path.
bool Restoring() {
  const MatchController* match = Match();
  return match && match->savedMatchLoaded;
}

// The four passes of the line-up and the batting sheet.
enum class Role { Batsman, WicketKeeper, AllRounder, Bowler };

// Walks the eleven once per role, so players of one role keep the eleven's relative order. Null
// entries are skipped, and a player whom no pass accepts is absent from the result, which can
// therefore be shorter than the eleven.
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

// Gives a single role where no pass supplies one, as with the saved batting order. The order of
// tests matters: a bowler who also keeps wicket counts as a bowler, and a player with no matching
// flag falls back to batsman.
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

// The switch has no default, which lets a compiler warn when an enumerator is added without a
// text. A value outside the enumeration gives an empty string.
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

// The dismissal text; the keeper is the one of the side that bowled to the batsman.
std::string WicketText(Wicket type, const CM_BattingStats& stats, const MatchData::PlayerRef& keeper) {
  // The names come from the batsman's own figures. A catch whose fielder and bowler carry the same
  // name becomes "c & b X" instead of "c X b X".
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
    // Every type not listed above is worded as a stumping, so a new wicket type needs its own case
    // to read differently.
    default:
      return "St. " + (keeper ? keeper->DisplayThisName : std::string()) + " b " + bowler;
  }
}

// The side that bowled to this batsman: the other side of the match.
MatchData::PlayerRef KeeperAgainst(const MatchData::PlayerRef& batsman) {
  // The batsman is looked up in the two elevens rather than taken to be in the side now batting,
  // so the text stays right after the sides have swapped. Only when neither eleven holds him does
  // the side now bowling supply the keeper.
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
  // A name the team does not know leaves the reference as it was, so a restored player is never
  // replaced by null.
  if (player)
    if (auto same = team.GetPlayerFromName(player->playerName)) player = same;
}

// Entries are replaced in place: length, order and null gaps stay the same, which matters to lists
// read by index.
void TieBack(PlayerList& list, const CurrentMatchTeam& team) {
  for (auto& entry : list) TieBack(entry, team);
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

}  // namespace

PlayerList MatchData::BattingCardOrder(const PlayerList& eleven) {
  PlayerList order;
  for (const auto& [player, role] : SheetOrder(eleven)) order.push_back(player);
  return order;
}

// ---- Start-up and line-ups ----

void MatchData::OnStart() {
  MatchController* match = Match();
  if (!match) return;
  // In the teams bar, children 0 and 1 are the flag and name of the user's side, and children 3
  // and 4 those of the opponent.
  FillTeamStartLineups(match->myTeam, myTeamStartLineup, TextAt(TeamsBarGO, {1}), ImageAt(TeamsBarGO, {0}));
  FillTeamStartLineups(match->enemyTeam, OpponentTeamStartLineup, TextAt(TeamsBarGO, {4}),
                       ImageAt(TeamsBarGO, {3}));
  Write(StadiumsnPitchGO, {4},
        ScoreFormat::Upper(std::string(EnumNames<Stadium>::Name(match->matchStadium))));
  Write(StadiumsnPitchGO, {5}, PitchName(match->matchPitchCondition));
  std::string overs = ScoreFormat::Whole(match->totalOvers);
  if (MenuModesController::FiveDayMatch()) overs += " PER DAY";
  Write(OversnDifficultyGO, {4}, overs);
  Write(OversnDifficultyGO, {5}, DifficultyName(match->matchDifficulty));
  Write(PauseScreen_DifficultyState, DifficultyName(match->matchDifficulty));
  const auto dayTime = static_cast<std::size_t>(match->matchDayTime);
  // The day time indexes the logo list directly. The cast to an unsigned type turns a negative
  // value into a huge one, so this one comparison rejects both ends of the range and leaves the
  // image alone.
  if (dayTime < WeatherLogos.size()) Paint(ImageAt(WeatherBoxGO, {1}), WeatherLogos[dayTime]);
  // A restored match skips this, because the call overwrites the per-bowler cap and the three
  // patches of the bowling plan.
  if (!match->savedMatchLoaded) FindNumberOfOversPatch();
  Show(AutoplayBtnGO, !PF_NetworkController::MultiplayerMatch());
  // Everything below applies to five-day matches alone.
  if (!MenuModesController::FiveDayMatch()) return;
  if (const GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->ShowDeclareControl();
  if (GUIManager* display = GUIManager::Instance()) display->InningsBasicDetailActivate();
}

// Rows are matched to players purely by position in the sheet order. The heading depends on the
// match and not on the side, so filling both line-ups writes the same heading twice; a null team
// leaves it untouched.
void MatchData::FillTeamStartLineups(const TeamRef& Team, Object* EntryParent, Text* TeamName,
                                     Image* TeamFlag) {
  if (!Team) return;
  Write(TeamName, Team->TeamName);
  Paint(TeamFlag, TeamFlags::Rectangular(Team->TeamName));
  std::size_t row = 0;
  for (const auto& [player, role] : SheetOrder(Team->Playing11)) {
    SceneObject* entry = At(EntryParent, {static_cast<int>(row++)});
    // Rows are consecutive children, so the first missing one means that no later player has a row
    // either.
    if (!entry) break;
    std::string type = BattingTypeName(*player);
    // An all-rounder shows both types joined by a slash, a bowler only the bowling type, and the
    // other roles only the batting type.
    if (role == Role::AllRounder) type += "/" + BowlingTypeName(*player);
    if (role == Role::Bowler) type = BowlingTypeName(*player);
    Write(entry, {0}, player->DisplayThisName);
    Write(entry, {1}, type);
    Paint(ImageAt(entry, {2}), RoleIcon(*this, role));
    if (player->isCaptain) Write(entry, {3}, player->DisplayThisName + " (C)");
  }
  // Multiplayer takes precedence over the match mode in the heading.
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
  // A bowler may bowl a fifth of the innings, rounded down: 20 overs give 4, and 7 overs give 1.
  // Totals below 5 give 0, which the next branch raises to 1 while it splits the plan into two
  // halves with no third patch.
  OversPerBowler = static_cast<int>(static_cast<float>(total) * 0.2f);
  if (total == 2 || OversPerBowler == 0) {
    PercentageOversOfFirstPatch = 50;
    PercentageOversOfSecondPatch = 50;
    PercentageOversofThirdPatch = 0;
    OversPerBowler = 1;
  }
  // Each patch is rounded down on its own, so their sum can be below the total. With the 40/40/20
  // split, 20 overs give 8, 8 and 4, but 7 overs give 2, 2 and 1.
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
    // The tint goes back to white together with the sprite, so that the sprite appears in its own
    // colours whatever tint the row had before.
    image->SetSprite(on ? BatsmanSelectionHighlightingSprite : BatsmanSelectionNormalSprite);
    image->SetColor(Color::White());
  }
  // Children 0 to 2 are the row's texts; child 3 holds the role icon and is left out of the
  // colouring.
  for (int i = 0; i < 3; ++i) GiveColorToText(TextAt(row, {i}), on ? Color::White() : Color::Black());
}

// Works for rows of either card; `texts` is the number of leading children to recolour, white on
// the highlighted sprite and black on the normal one.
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
    // Restoring a match disables the buttons of dismissed batsmen, so without this the rows would
    // stay unselectable for the next side listed on them.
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
  // Only the current bowler's row loses its highlight here. The pointer itself is kept, so a
  // caller that wants to forget the row must clear it after this call.
  if (Bowler) HighlightTextRow(Bowler, false, 8);
  // Starting texts by column; the loop below relies on there being exactly eight.
  static const std::array<const char*, 8> kCleared{"", "", "0.0", "0", "0", "0", "0", ""};
  for (int i = 0; i < kRows; ++i) {
    SceneObject* row = At(BowlingteamEntriesGO, {i});
    if (!row) continue;
    for (int t = 0; t < 8; ++t) Write(row, {t}, kCleared[static_cast<std::size_t>(t)]);
    // Rows start hidden and the fill shows those it uses, so a side with fewer bowlers leaves no
    // blank rows on display.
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

// Differs from the method above only in reading the `_I1` figures; with no such figures the text
// is empty.
std::string MatchData::BatsmanScoreCard_WicketDetail_I1(Wicket type, const PlayerRef& batsman) const {
  if (!batsman || !batsman->_currentMatchBattingStats_I1) return {};
  return WicketText(type, *batsman->_currentMatchBattingStats_I1, KeeperAgainst(batsman));
}

void MatchData::FillPlayerBattingTeam(const TeamRef& Team, Object* TeamCard, Object* TeamEntries) {
  // The resets come before the team check, so a null team still leaves cleared cards and no crease
  // rows from the previous side.
  ResetBatsmanSelectionCard();
  ResetBattingCard();
  PlayerOnCrease1 = nullptr;
  PlayerOnCrease2 = nullptr;
  const bool restoring = Restoring();
  // A restored match keeps its position, so the next batsman's row is placed after those who have
  // already batted.
  if (!restoring) BattingCardEntryPos = 0;
  if (!Team) return;
  Paint(ImageAt(TeamCard, {0, 0}), TeamFlags::Square(Team->TeamName));
  Write(TeamCard, {0, 1}, Team->TeamName);
  if (MenuModesController::FiveDayMatch()) Write(TeamCard, {3}, InningsLabel(EarlyInnings()));
  Write(TeamCard, {1}, kSelectStriker);
  // The scorecard is this side's from the innings' start, not the last innings' until a ball.
  WriteBattingCardTeam(BattingTeamScoreCardGO, *Team, false);

  // Fills row i of the selection sheet and the name in row i of the scorecard, keeping the two in
  // step. When the selection row is missing, it returns null before touching the scorecard.
  const auto fillRow = [&](int i, const PlayerRef& player, Role role) {
    SceneObject* row = At(TeamEntries, {i});
    if (!row) return row;
    Write(row, {0}, player->DisplayThisName);
    Paint(ImageAt(row, {3, 0}), RoleIcon(*this, role));
    Write(row, {2}, ReturnBatsmanTypeAbbrev(player->playerBattingData.batsmanType));
    // The bar takes a fraction, so a strength of 75 fills it to 0.75.
    if (Image* bar = ImageAt(row, {5, 0}))
      bar->SetFillAmount(TeamStrength::PlayerBattingStrength(*player, player->_playerAttributes.playerLevel) /
                         100.0f);
    if (auto* stars = row->GetComponent<TopElevenPlayerDataSetter>())
      stars->SetPlayerElementMP(player->playerName);
    Write(At(BattingScorecardEntriesGO, {i}), {0}, player->DisplayThisName);
    return row;
  };

  int i = 0;
  // First pass for fresh and restored matches alike: every player in the sheet order gets a row
  // before any saved order is applied.
  for (const auto& [player, role] : SheetOrder(Team->Playing11)) fillRow(i++, player, role);
  PauseScreen_UpdateOneTime();
  if (!restoring) return;

  i = 0;
  // The saved batting order overwrites rows from the top. The index advances for null entries too:
  // a null second entry leaves row 1 as the first pass wrote it, and the third entry still goes to
  // row 2.
  for (const auto& player : Team->SaveBattingOrderofBattingTeam) {
    const int at = i++;
    if (!player) continue;
    SceneObject* row = fillRow(at, player, RoleOf(*player));
    SceneObject* card = At(BattingScorecardEntriesGO, {at});
    const CM_BattingStats& stats = *player->_currentMatchBattingStats;
    if (stats.hasDismissed) {
      HighlightBattingRow(row, true);
      // A dismissed batsman cannot be chosen again, so his button is disabled.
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
      // Only batsmen at the crease are highlighted on the scorecard. The first one found takes the
      // first crease slot and the next one the second.
      HighlightTextRow(card, true, 8);
      (PlayerOnCrease1 ? PlayerOnCrease2 : PlayerOnCrease1) = card;
    }
  }
  MatchController* match = Match();
  if (!match) return;
  // Any one of the three counts shows that the innings is under way: a side with 1 run but no ball
  // faced already gets the next-batsman prompt instead of the striker prompt.
  if (const auto batting = match->BattingTeam();
      batting && (batting->WicketsLost > 0 || batting->BallsFaced > 0 || batting->RunsScored > 0))
    Write(BattingTeamCard, {1}, kSelectBatsman);
  // Restored references may be copies. Unless they share the eleven's objects, a change made
  // through the striker would not show in the player listed in the eleven.
  TieBack(match->striker, *Team);
  TieBack(match->nonStriker, *Team);
  TieBack(Team->PlayersBattingOrder, *Team);
  TieBack(match->batsmenUsedinInning, *Team);
}

void MatchData::FillPlayerBowlingTeam(const TeamRef& Team, Object* TeamCard, Object* TeamEntries) {
  MatchController* match = Match();
  const bool newInnings = match && match->allowToResetNewInningValues;
  const bool restoring = Restoring();
  // The list is rebuilt below for the new innings; without clearing, the new entries would follow
  // the old ones and list positions would no longer match rows.
  if (Team && newInnings) Team->BowlersList.clear();
  // Must run before the bowler pointer is cleared, since the reset uses that pointer to remove the
  // old row's highlight.
  ResetBowlingCard();
  if (newInnings) {
    // The rows now hold the other side: last innings' rows mean nothing.
    PreviousBowler = nullptr;
    Bowler = nullptr;
  }
  if (!Team) return;
  Paint(ImageAt(TeamCard, {0, 0}), TeamFlags::Square(Team->TeamName));
  Write(TeamCard, {0, 1}, Team->TeamName);
  if (MenuModesController::FiveDayMatch()) Write(TeamCard, {4}, InningsLabel(EarlyInnings()));

  int filled = 0;
  // Lists from the end of the eleven backwards. The specialist bowlers are listed first and the
  // all-rounders after them, so the later a player stands in the eleven, the higher he appears
  // within his group.
  const auto list = [&](auto&& belongs) {
    for (auto it = Team->Playing11.rbegin(); it != Team->Playing11.rend(); ++it) {
      const PlayerRef& player = *it;
      if (!player || !belongs(*player)) continue;
      // The counter advances even when the row is missing, so the total counts bowlers and not
      // visible rows.
      SceneObject* row = At(TeamEntries, {filled++});
      if (row) {
        Write(row, {0}, player->DisplayThisName);
        Write(row, {1}, ReturnBowlerTypeAbbrev(player->playerBowlingData.bowlerType));
        row->SetActive(true);
        // Row pointers belong to the scene, so the current bowler's row is found again by name.
        if (restoring && match && match->bowler && match->bowler->playerName == player->playerName)
          Bowler = row;
      }
      // A match restored in mid-innings keeps its saved list; adding here would enter each bowler
      // twice.
      if (!restoring || newInnings) Team->BowlersList.push_back(player);
    }
  };
  list([](const PF_Player& p) { return p.isBowler && !p.isBatsman; });
  list([](const PF_Player& p) { return p.IsAllRounder(); });
  totalBowlerTeamHas = filled;
  Team->PlayerBowlingOrder = Team->BowlersList;
  if (!restoring || !match) return;

  // Bowler i of the order belongs to row i. Those who have not bowled a ball keep the starting
  // texts written by the reset.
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
  // After a restore, the current bowler's row also counts as the previous one. This must follow
  // the listing above, which finds that row.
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
  // In the last innings the side now batting is the one that batted second, so the bowling side
  // goes into the batted-first place; otherwise it is the reverse. The current batting and bowling
  // flags below do not depend on this.
  const auto& first = match->lastInnings ? bowling : batting;
  const auto& second = match->lastInnings ? batting : bowling;
  Paint(PauseScreen_FlagBatFirst, TeamFlags::Rectangular(first->TeamName));
  Write(PauseScreen_TeamNameBatFirst, first->TeamName);
  Paint(PauseScreen_FlagBatSecond, TeamFlags::Rectangular(second->TeamName));
  Write(PauseScreen_TeamNameBatSecond, second->TeamName);
  Paint(PauseScreen_FlagBattingTeam, TeamFlags::Rectangular(batting->TeamName));
  Paint(PauseScreen_FlagBowlingTeam, TeamFlags::Rectangular(bowling->TeamName));
  PauseScreenUpdateScoresOneTime();
}

// Puts a new batsman on the scorecard with zeroed figures and moves his row up, so that the card
// reads in order of arrival. The row is found by display name because such moves change child
// positions. He takes the first crease slot if it is empty, otherwise the second. A null player or
// a name without a row changes nothing, not even the entry position.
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
  // With two batsmen already entered the position is 2, so the third one's row becomes child 2 and
  // the position moves to 3. The clamp keeps a negative position from becoming a huge unsigned
  // index.
  row->SetSiblingIndex(static_cast<std::size_t>(std::max(0, BattingCardEntryPos)));
  ++BattingCardEntryPos;
}
