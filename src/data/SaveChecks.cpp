/*
 * Walks a decoded save from the top down and gathers one line of text for each value that cannot
 * be right. Whole numbers are described by tables of member pointers with limits, which one
 * generic loop reads; enumerations, floats and rules between fields are tested in code. Faults
 * builds a Checker around the result list, tests the top-level fields, then goes through sides,
 * innings slots, balls, days and the players referred to, each nested call extending a dotted path
 * that says where the value sits. Nothing stops at the first fault, so one bad value can lead to
 * several lines. RosterOf prepares the name sets that the optional roster test looks up.
 */
#include "data/SaveChecks.h"

#include <array>
#include <cmath>
#include <string_view>

#include "data/PF_BackendData.h"

namespace {

using Limits = SaveChecks;

// A whole-number member and the values it may hold.
template <class R>
struct Range {
  // Used only as the last part of the path in a fault text. Nothing ties it to the member pointer
  // beside it, so a renamed field needs both changed.
  const char* name;
  // Points to an int member, so enumerations, floats and strings cannot have a row and are tested
  // separately in the Checker methods.
  int R::*member;
  // Both ends are allowed values: a row with 0 and 10 accepts 0 and 10 and faults -1 and 11.
  int low, high;
};

// The element type and length are deduced from the rows, so a new row needs no count changed, but
// all rows must be of the same Range type. kMaxBalls works out as 5 * 90 * 6 = 2700.
constexpr std::array kBattingRanges{
    Range<CM_BattingStats>{"foursHit", &CM_BattingStats::foursHit, 0, Limits::kMaxBalls},
    Range<CM_BattingStats>{"sixesHit", &CM_BattingStats::sixesHit, 0, Limits::kMaxBalls},
    Range<CM_BattingStats>{"runScored", &CM_BattingStats::runScored, 0, Limits::kMaxRuns},
    Range<CM_BattingStats>{"BallsFaced", &CM_BattingStats::BallsFaced, 0, Limits::kMaxBalls},
};

// Maidens are counted in overs, so their limit is 2700 / 6 = 450. Wides and no-balls are held to
// the run limit of 9999, not to the ball limit.
constexpr std::array kBowlingRanges{
    Range<CM_BowlingStats>{"runsGiven", &CM_BowlingStats::runsGiven, 0, Limits::kMaxRuns},
    Range<CM_BowlingStats>{"Ballsdelivered", &CM_BowlingStats::Ballsdelivered, 0, Limits::kMaxBalls},
    Range<CM_BowlingStats>{"wicketsScored", &CM_BowlingStats::wicketsScored, 0, 10},
    Range<CM_BowlingStats>{"extrasGiven", &CM_BowlingStats::extrasGiven, 0, Limits::kMaxRuns},
    Range<CM_BowlingStats>{"maidenOvers", &CM_BowlingStats::maidenOvers, 0, Limits::kMaxBalls / 6},
    Range<CM_BowlingStats>{"SixesHit", &CM_BowlingStats::SixesHit, 0, Limits::kMaxBalls},
    Range<CM_BowlingStats>{"FoursHit", &CM_BowlingStats::FoursHit, 0, Limits::kMaxBalls},
    Range<CM_BowlingStats>{"numOfDotBalls", &CM_BowlingStats::numOfDotBalls, 0, Limits::kMaxBalls},
    Range<CM_BowlingStats>{"wideBallsBowled", &CM_BowlingStats::wideBallsBowled, 0, Limits::kMaxRuns},
    Range<CM_BowlingStats>{"noBallsBowled", &CM_BowlingStats::noBallsBowled, 0, Limits::kMaxRuns},
};

// A fielder can have a hand in at most the ten wickets of an innings, so each count ends at 10.
constexpr std::array kFieldingRanges{
    Range<CM_FeildingStats>{"catches", &CM_FeildingStats::catches, 0, 10},
    Range<CM_FeildingStats>{"runouts", &CM_FeildingStats::runouts, 0, 10},
};

using Attributes = PF_Player::PF_Player_Attributes;
// A slotNumber of -1 is accepted as well as 0 to 99.
constexpr std::array kAttributeRanges{
    Range<Attributes>{"slotNumber", &Attributes::slotNumber, -1, 99},
    Range<Attributes>{"playerLevel", &Attributes::playerLevel, 0, 3},
};

// RunsRequiredToWin is the one row here that may go below zero, down to -9999. InningNum counts
// from 1, so a zero there is a fault.
constexpr std::array kSideRanges{
    Range<CurrentMatchTeam>{"RunsScored", &CurrentMatchTeam::RunsScored, 0, Limits::kMaxRuns},
    Range<CurrentMatchTeam>{"WicketsLost", &CurrentMatchTeam::WicketsLost, 0, 10},
    Range<CurrentMatchTeam>{"BallsFaced", &CurrentMatchTeam::BallsFaced, 0, Limits::kMaxBalls},
    Range<CurrentMatchTeam>{"Extras", &CurrentMatchTeam::Extras, 0, Limits::kMaxRuns},
    Range<CurrentMatchTeam>{"RunsScored_I1", &CurrentMatchTeam::RunsScored_I1, 0, Limits::kMaxRuns},
    Range<CurrentMatchTeam>{"WicketsLost_I1", &CurrentMatchTeam::WicketsLost_I1, 0, 10},
    Range<CurrentMatchTeam>{"BallsFaced_I1", &CurrentMatchTeam::BallsFaced_I1, 0, Limits::kMaxBalls},
    Range<CurrentMatchTeam>{"Extras_I1", &CurrentMatchTeam::Extras_I1, 0, Limits::kMaxRuns},
    Range<CurrentMatchTeam>{"InningNum", &CurrentMatchTeam::InningNum, 1, 2},
    Range<CurrentMatchTeam>{"RunsRequiredToWin", &CurrentMatchTeam::RunsRequiredToWin, -Limits::kMaxRuns,
                            Limits::kMaxRuns},
};

// Runs of one ball: six, or a few run with overthrows on top.
constexpr int kMaxBallRuns = 10;
// Each kind of run is held to the limit by itself; the three are not added up.
constexpr std::array kBallRanges{
    Range<PerBallData>{"runsScored", &PerBallData::runsScored, 0, kMaxBallRuns},
    Range<PerBallData>{"legByScore", &PerBallData::legByScore, 0, kMaxBallRuns},
    Range<PerBallData>{"byScore", &PerBallData::byScore, 0, kMaxBallRuns},
};

// The same limit of 90 overs holds for the whole day and for each session by itself.
constexpr std::array kDayRanges{
    Range<TestMatchPerday>{"PerdayOvers", &TestMatchPerday::PerdayOvers, 0, Limits::kMaxOvers},
    Range<TestMatchPerday>{"FirstSessionOvers", &TestMatchPerday::FirstSessionOvers, 0, Limits::kMaxOvers},
    Range<TestMatchPerday>{"SecondSessionOvers", &TestMatchPerday::SecondSessionOvers, 0, Limits::kMaxOvers},
    Range<TestMatchPerday>{"ThirdSessionOvers", &TestMatchPerday::ThirdSessionOvers, 0, Limits::kMaxOvers},
    Range<TestMatchPerday>{"OversCompleted", &TestMatchPerday::OversCompleted, 0, Limits::kMaxOvers},
};

// These rows belong to the save itself and are read with an empty path. totalOverSave must be at
// least 1, while oversSave may be 0 before the first over is done. overBallsSave may be 6 as well
// as 0 to 5. The preset index ends at 15 - 1 = 14, and the two bowler indexes accept -1 besides 0
// to 10.
constexpr std::array kSaveRanges{
    Range<Save>{"totalOverSave", &Save::totalOverSave, 1, Limits::kMaxOvers},
    Range<Save>{"oversSave", &Save::oversSave, 0, Limits::kMaxOvers},
    Range<Save>{"overBallsSave", &Save::overBallsSave, 0, 6},
    Range<Save>{"FollowOnRuns", &Save::FollowOnRuns, 0, Limits::kMaxRuns},
    Range<Save>{"currentInningNumberSave", &Save::currentInningNumberSave, 1, 2},
    Range<Save>{"fieldManagerFieldUnderUseSave", &Save::fieldManagerFieldUnderUseSave, 0,
                Limits::kFieldPresets - 1},
    Range<Save>{"matchDataBattingCardEntryPosSave", &Save::matchDataBattingCardEntryPosSave, 0, 10},
    Range<Save>{"matchDataOversPerBowlerSave", &Save::matchDataOversPerBowlerSave, 0, Limits::kMaxOvers},
    Range<Save>{"matchdataBowlerIndexSave", &Save::matchdataBowlerIndexSave, -1, 10},
    Range<Save>{"matchdataPercentageOversOfFirstPatchSave", &Save::matchdataPercentageOversOfFirstPatchSave,
                0, 100},
    Range<Save>{"matchdataPercentageOversOfSecondPatchSave", &Save::matchdataPercentageOversOfSecondPatchSave,
                0, 100},
    Range<Save>{"matchdataPercentageOversofThirdPatchSave", &Save::matchdataPercentageOversofThirdPatchSave,
                0, 100},
    Range<Save>{"matchdataOversOfFirstPatchSave", &Save::matchdataOversOfFirstPatchSave, 0,
                Limits::kMaxOvers},
    Range<Save>{"matchdataOversOfSecondPatchSave", &Save::matchdataOversOfSecondPatchSave, 0,
                Limits::kMaxOvers},
    Range<Save>{"matchdataOversofThirdPatchSave", &Save::matchdataOversofThirdPatchSave, 0,
                Limits::kMaxOvers},
    Range<Save>{"matchDatacurrentBowlerTestMatchSave", &Save::matchDatacurrentBowlerTestMatchSave, -1, 10},
    Range<Save>{"MatchsettingGroundAppliedTextureSave", &Save::MatchsettingGroundAppliedTextureSave, 0, 63},
    Range<Save>{"MatchsettingGroundTexturePackSave", &Save::MatchsettingGroundTexturePackSave, 0, 2},
};

// Carries the fault list and the optional roster through the nested checks. Its methods only read
// the records and append to the list, so they can be called in any order; the order decides just
// the order of the faults.
class Checker {
 public:
  // The roster may be null. Both arguments are kept by address, so they must outlive the Checker.
  Checker(const SaveChecks::Roster* roster, std::vector<std::string>& faults)
      : roster_(roster), faults_(faults) {}

  // The one place where the list grows. The path and the text are joined with a space, so the text
  // has to read on from a field name, as in "myteamSave.TeamName is empty".
  void Fault(const std::string& path, const std::string& what) { faults_.push_back(path + " " + what); }

  // Takes long long so that int fields and converted enumerators fit without narrowing. Both
  // limits are included.
  void Within(const std::string& path, long long value, long long low, long long high) {
    // With oversSave at 95 and limits 0 and 90, the fault reads "oversSave is 95, not 0 to 90".
    if (value < low || value > high)
      Fault(path,
            "is " + std::to_string(value) + ", not " + std::to_string(low) + " to " + std::to_string(high));
  }
  // Chosen for enumerations only; plain integers fail the constraint and go to the overload above.
  // The first and last enumerators must be the lowest and highest in value, because only the two
  // ends are compared and a new enumerator beyond the last would be reported as a fault.
  template <class E>
  requires std::is_enum_v<E>
  void Within(const std::string& path, E value, E first, E last) {
    // The casts are what lead to the integer overload; with the enumerators passed as they are,
    // this template would call itself. The fault text therefore shows numbers, not enumerator
    // names.
    Within(path, static_cast<long long>(value), static_cast<long long>(first), static_cast<long long>(last));
  }
  // The record and the table must agree on the type R, so a table for another record does not
  // compile.
  template <class R, std::size_t N>
  void Table(const std::string& path, const R& record, const std::array<Range<R>, N>& table) {
    // The member pointer is applied to the record for each row, which lets one loop serve all the
    // tables.
    for (const auto& row : table) Within(Child(path, row.name), record.*(row.member), row.low, row.high);
  }
  // Infinity is reported as well as NaN, with the same words. Floats need this test of their own
  // because NaN compares false with both limits and would slip through a check like Within.
  void Finite(const std::string& path, std::initializer_list<std::pair<const char*, float>> values) {
    for (const auto& [name, value] : values)
      if (!std::isfinite(value)) Fault(Child(path, name), "is not a number");
  }
  // Guards the upper end only: an empty or short list passes, and callers that need an exact size
  // test it themselves.
  void Count(const std::string& path, std::size_t size, std::size_t most) {
    if (size > most) Fault(path, "holds " + std::to_string(size) + ", more than " + std::to_string(most));
  }

  void Player(const std::string& path, const PF_Player& player);
  // Null entries count towards the size but are not looked into and are no fault here. A list that
  // is too long is reported once and its players are still all checked.
  void Players(const std::string& path, const PlayerList& list, std::size_t most) {
    Count(path, list.size(), most);
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]) Player(Index(path, i), *list[i]);
  }
  void Side(const std::string& path, const CurrentMatchTeam& side);
  void Ball(const std::string& path, const PerBallData& ball);
  void Day(const std::string& path, const TestMatchPerday& day);
  void Roster(const std::string& path, const CurrentMatchTeam& side);

  // An empty path adds no dot, so fields of the save itself appear under their bare name: "" with
  // "oversSave" gives "oversSave", while "myteamSave" with "Extras" gives "myteamSave.Extras".
  static std::string Child(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
  }
  // Indexes count from zero, so the last of eleven players is "Playing11[10]".
  static std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
  }

 private:
  // Missing statistics are accepted, since the pointer may be null; only statistics that are
  // present go through their table.
  template <class S>
  void Stats(const std::string& path, const std::shared_ptr<S>& stats, const auto& table) {
    if (stats) Table(path, *stats, table);
  }

  // Not owned. Null turns the roster check off.
  const SaveChecks::Roster* roster_;
  // Refers to the caller's list, so faults show up there at once and there is nothing to collect
  // from the Checker at the end.
  std::vector<std::string>& faults_;
};

// Applied wherever a player record occurs: in the lists, as wicket keeper, in a ball or as a
// player on the field. It does not ask for a name, because a blank record is allowed in some of
// those places; callers that need a name test for it.
void Checker::Player(const std::string& path, const PF_Player& player) {
  Within(Child(path, "battingOrder"), player.battingOrder, 0, 12);
  Table(Child(path, "_playerAttributes"), player._playerAttributes, kAttributeRanges);
  const auto& bowling = player.playerBowlingData;
  using Bowling = PF_PlayerBowlingData;
  // The UNDEFINED enumerator is the lower end, so a player with no bowling type passes.
  Within(Child(path, "playerBowlingData.bowlerType"), bowling.bowlerType, Bowling::BowlerType::UNDEFINED,
         Bowling::BowlerType::LALS);
  Within(Child(path, "playerBowlingData.bowlerAction"), bowling.bowlerAction, Bowling::BowlerAction::medium_0,
         Bowling::BowlerAction::medium_1);
  Within(Child(path, "playerBowlingData.actionVariant"), bowling.actionVariant, 0, 9);
  // The speeds, swings and bounce factors need only be finite; neither their size nor whether a
  // minimum lies below its maximum is tested.
  Finite(Child(path, "playerBowlingData"), {{"minSpeed", bowling.minSpeed},
                                            {"maxSpeed", bowling.maxSpeed},
                                            {"minSwing", bowling.minSwing},
                                            {"maxSwing", bowling.maxSwing},
                                            {"minBounceFactor", bowling.minBounceFactor},
                                            {"maxBounceFactor", bowling.maxBounceFactor}});
  const auto& batting = player.playerBattingData;
  using Batting = PF_PlayerBattingData;
  Within(Child(path, "playerBattingData.batsmanType"), batting.batsmanType, Batting::BatsmanType::UNDEFINED,
         Batting::BatsmanType::RHB);
  Within(Child(path, "playerBattingData.battingStyle"), batting.battingStyle,
         Batting::BattingStyle::UNDEFINED, Batting::BattingStyle::Moderate);
  Finite(Child(path, "playerBattingData"), {{"timingMultiplier", batting.timingMultiplier},
                                            {"minEarlyTiming", batting.minEarlyTiming},
                                            {"maxEarlyTiming", batting.maxEarlyTiming},
                                            {"minLateTiming", batting.minLateTiming},
                                            {"maxLateTiming", batting.maxLateTiming},
                                            {"minShotPower", batting.minShotPower},
                                            {"maxShotPower", batting.maxShotPower}});
  // The pairs hold addresses of the shared pointers to avoid copying them, hence the two steps:
  // *stats is the shared pointer and (*stats)-> reaches the record. The null test is repeated
  // because the one inside Stats does not cover the WicketType line.
  for (const auto& [name, stats] :
       {std::pair{"_currentMatchBattingStats", &player._currentMatchBattingStats},
        std::pair{"_currentMatchBattingStats_I1", &player._currentMatchBattingStats_I1}}) {
    Stats(Child(path, name), *stats, kBattingRanges);
    if (*stats)
      Within(Child(Child(path, name), "WicketType"), (*stats)->WicketType, WicketType::None, WicketType::LBW);
  }
  Stats(Child(path, "_currentMatchBowlingStats"), player._currentMatchBowlingStats, kBowlingRanges);
  Stats(Child(path, "_currentMatchBowlingStats_I1"), player._currentMatchBowlingStats_I1, kBowlingRanges);
  Stats(Child(path, "_currentMatchFeildingStats"), player._currentMatchFeildingStats, kFieldingRanges);
  Stats(Child(path, "_currentMatchFeildingStats_I1"), player._currentMatchFeildingStats_I1, kFieldingRanges);
}

// Serves the two playing sides and the innings slots alike, so it asks for nothing an unset slot
// lacks: empty lists, a null keeper and an empty name all pass. The stricter demands are in
// CheckPlayingSide and CheckInningsSide.
void Checker::Side(const std::string& path, const CurrentMatchTeam& side) {
  Table(path, side, kSideRanges);
  Within(Child(path, "Result"), side.Result, MatchResultType::None, MatchResultType::Tie);
  // Extras are part of the side's runs, so 12 extras in a total of 12 pass and 12 in a total of 10
  // do not.
  if (side.Extras > side.RunsScored) Fault(Child(path, "Extras"), "are more than the runs");
  if (side.WicketKeeper) Player(Child(path, "WicketKeeper"), *side.WicketKeeper);
  Players(Child(path, "Playing11"), side.Playing11, 11);
  // The lists are reached through pointers, so no list is copied. Each may be shorter than eleven,
  // as when only some players have batted or bowled.
  for (const auto& [name, list] :
       {std::pair{"PlayersBattingOrder", &side.PlayersBattingOrder},
        std::pair{"BowlersList", &side.BowlersList},
        std::pair{"PlayerBowlingOrder", &side.PlayerBowlingOrder},
        std::pair{"PlayersBattingOrder_I1", &side.PlayersBattingOrder_I1},
        std::pair{"BowlersList_I1", &side.BowlersList_I1},
        std::pair{"PlayerBowlingOrder_I1", &side.PlayerBowlingOrder_I1},
        std::pair{"SaveBattingOrderofBattingTeam", &side.SaveBattingOrderofBattingTeam}})
    Players(Child(path, name), *list, 11);
  // Empty places in a top three are null and are passed over.
  for (const auto& [name, three] : {std::pair{"_TopThreeBatsmen", &side._TopThreeBatsmen},
                                    std::pair{"_TopThreeBowlers", &side._TopThreeBowlers},
                                    std::pair{"_TopThreeBatsmen_I1", &side._TopThreeBatsmen_I1},
                                    std::pair{"_TopThreeBowlers_I1", &side._TopThreeBowlers_I1}})
    for (std::size_t i = 0; i < three->size(); ++i)
      if ((*three)[i]) Player(Index(Child(path, name), i), *(*three)[i]);
}

// The players named in a ball are optional: a null batsman, WicketOf or FielderInvolved is
// skipped, and one that is present is checked in full.
void Checker::Ball(const std::string& path, const PerBallData& ball) {
  Table(path, ball, kBallRanges);
  Within(Child(path, "ball"), ball.ball, BallType::legit, BallType::WideBall);
  Within(Child(path, "wicket"), ball.wicket, WicketType::None, WicketType::LBW);
  Finite(Child(path, "ballPos"), {{"x", ball.ballPos.x}, {"y", ball.ballPos.y}, {"z", ball.ballPos.z}});
  for (const auto& [name, player] :
       {std::pair{"batsman", &ball.batsman}, std::pair{"WicketOf", &ball.WicketOf},
        std::pair{"FielderInvolved", &ball.FielderInvolved}})
    if (*player) Player(Child(path, name), **player);
}

void Checker::Day(const std::string& path, const TestMatchPerday& day) {
  Table(path, day, kDayRanges);
  Within(Child(path, "sessionNumber"), day.sessionNumber, SessionNumber::FirstSession,
         SessionNumber::ThirdSession);
  // The day after the fifth is named too when the match runs out of days.
  bool named = day.Name.empty();
  // The comparison is exact, so "Day 1" to "Day 6" and the empty name pass, while "Day 7" or "day
  // 1" is a fault.
  for (int n = 1; n <= 6; ++n) named = named || day.Name == "Day " + std::to_string(n);
  if (!named) Fault(Child(path, "Name"), "is not a day of the match");
}

// The only method that uses the roster. It compares names and leaves the numbers in the records to
// Side.
void Checker::Roster(const std::string& path, const CurrentMatchTeam& side) {
  if (!roster_) return;
  if (!roster_->contains(side.TeamName)) Fault(Child(path, "TeamName"), "is not a team of the roster");
  // A player is looked up under his own teamName, not under the side's, so an eleven drawn from
  // several roster teams passes. A null entry is given the end iterator and so is reported like an
  // unknown player.
  for (std::size_t i = 0; i < side.Playing11.size(); ++i) {
    const auto& player = side.Playing11[i];
    const auto team = player ? roster_->find(player->teamName) : roster_->end();
    // The end test has to come first, as team->second may not be read through the end iterator.
    if (team == roster_->end() || !team->second.contains(player->playerName))
      Fault(Index(Child(path, "Playing11"), i), "is not a player of the roster");
  }
}

// One of the two sides: eleven named players of a roster team.
void CheckPlayingSide(Checker& check, const std::string& path, const CurrentMatchTeam& side) {
  check.Side(path, side);
  if (side.TeamName.empty()) check.Fault(Checker::Child(path, "TeamName"), "is empty");
  // Side already reports more than eleven; this also catches fewer. A list of twelve therefore
  // gives two faults and a list of ten gives one.
  if (side.Playing11.size() != 11)
    check.Fault(Checker::Child(path, "Playing11"), "does not hold eleven players");
  // The null test stands before the name is read. With a roster given, a null entry is reported
  // again by the call below.
  for (std::size_t i = 0; i < side.Playing11.size(); ++i)
    if (!side.Playing11[i] || side.Playing11[i]->playerName.empty())
      check.Fault(Checker::Index(Checker::Child(path, "Playing11"), i), "has no name");
  check.Roster(path, side);
}

// An innings slot is unset (no name, no players) or one of the two sides.
void CheckInningsSide(Checker& check, const std::string& path, const CurrentMatchTeam& slot,
                      const Save& save) {
  // Runs before the test for an unset slot, so the numbers of a slot without a team must be within
  // their ranges too.
  check.Side(path, slot);
  if (slot.TeamName.empty()) {
    if (!slot.Playing11.empty()) check.Fault(Checker::Child(path, "Playing11"), "has players but no team");
    return;
  }
  // Only the team name links a slot to a side; the players and scores of the two are not compared.
  if (slot.TeamName != save.myteamSave.TeamName && slot.TeamName != save.enemyteamSave.TeamName)
    check.Fault(Checker::Child(path, "TeamName"), "is neither side");
  if (slot.Playing11.size() != 11)
    check.Fault(Checker::Child(path, "Playing11"), "does not hold eleven players");
}

// A player the match refers to is the blank record or a player of one of the sides.
void CheckOnTheField(Checker& check, const char* name, const PF_Player& player, const Save& save) {
  // Runs before the return for a blank record, so a player without a name still needs valid
  // numbers.
  check.Player(name, player);
  if (player.playerName.empty()) return;
  // Being found in either side is enough, since the striker and the bowler come from opposite
  // sides. The roster is not consulted here.
  if (!save.myteamSave.GetPlayerFromName(player.playerName) &&
      !save.enemyteamSave.GetPlayerFromName(player.playerName))
    check.Fault(name, "is not a player of either side");
}

}  // namespace

// Takes the names from the map keys, not from the player records, so these keys are what a save's
// names must match.
SaveChecks::Roster SaveChecks::RosterOf(const PF_BackendData& roster) {
  Roster names;
  for (const auto& [teamName, team] : roster.allTeams) {
    // Indexing creates the entry even when the team pointer is null: such a team is known by name
    // but has no players, so its players would be reported while its name passes.
    auto& players = names[teamName];
    if (team)
      for (const auto& [playerName, player] : team->allPlayers) players.insert(playerName);
  }
  return names;
}

// The returned list follows the order of the checks below. A null roster skips only the lookups in
// Checker::Roster.
std::vector<std::string> SaveChecks::Faults(const Save& save, const Roster* roster) {
  std::vector<std::string> faults;
  Checker check(roster, faults);
  check.Within("difficultySave", save.difficultySave, MatchDifficulty::Easy, MatchDifficulty::Expert);
  check.Within("stadiumSave", save.stadiumSave, Stadium::QBW, Stadium::Harare);
  check.Within("pitchSave", save.pitchSave, PitchCondition::Dry, PitchCondition::Green);
  check.Within("dayTimeSave", save.dayTimeSave, DayTime::Day, DayTime::DaynNight);
  check.Within("myinningTypeSave", save.myinningTypeSave, InningType::None, InningType::Bowling);
  check.Within("matchTypeSave", save.matchTypeSave, MatchTypes::None, MatchTypes::ChallangeAFriend);
  check.Within("currentInningSave", save.currentInningSave, InningNumber::FirstInning,
               InningNumber::FourthInning);
  check.Within("currentSessionSave", save.currentSessionSave, SessionNumber::FirstSession,
               SessionNumber::ThirdSession);
  check.Within("overEndFlowSave", save.overEndFlowSave, OverEndFlow::none, OverEndFlow::isBatting__Out);
  check.Within("matchModeSave", save.matchModeSave, MatchMode::ODI, MatchMode::TestMatch);
  // The empty path makes these faults start with the field name itself.
  check.Table("", save, kSaveRanges);
  // Needed besides the table, which limits each field alone: 15 overs bowled in a match of 10 are
  // within both ranges. Equal values pass, as at the end of an innings.
  if (save.oversSave > save.totalOverSave) check.Fault("oversSave", "are more than the match's overs");
  // A target of -1 is accepted, -2 is not.
  if (!(save.targetScoreSave >= -1 && save.targetScoreSave <= kMaxRuns))
    check.Fault("targetScoreSave", "is not a score");
  // Only a finite rate outside 0 to 1000 is a fault. Infinity and NaN, which floating-point
  // division by zero gives, are let through.
  if (std::isfinite(save._currentRunRateSave) &&
      (save._currentRunRateSave < 0 || save._currentRunRateSave > 1000))
    check.Fault("_currentRunRateSave", "is not a run rate");
  // Both an empty string and the literal text "null" are accepted besides the three results; the
  // comparison is case-sensitive.
  const std::string& winner = save.matchcontrollerWinnerIsSave;
  if (!winner.empty() && winner != "null" && winner != "bat" && winner != "bowl" && winner != "draw")
    check.Fault("matchcontrollerWinnerIsSave", "is not a result");

  CheckPlayingSide(check, "myteamSave", save.myteamSave);
  CheckPlayingSide(check, "enemyteamSave", save.enemyteamSave);
  // Two empty names are equal as well, but each has already been reported by CheckPlayingSide, so
  // they are left out here.
  if (!save.myteamSave.TeamName.empty() && save.myteamSave.TeamName == save.enemyteamSave.TeamName)
    check.Fault("enemyteamSave.TeamName", "is the user's team too");
  // Wide: the overs themselves may be anything the file holds.
  const long long limitedBalls = 6LL * save.totalOverSave;
  // A match of 20 overs allows 6 * 20 = 120 balls a side, so 121 is a fault. Test matches are
  // exempt and have only the limit of 2700 from the side table.
  if (save.matchModeSave != MatchMode::TestMatch &&
      (save.myteamSave.BallsFaced > limitedBalls || save.enemyteamSave.BallsFaced > limitedBalls))
    check.Fault("BallsFaced", "of a side are more than the match has");
  CheckInningsSide(check, "FirstInningsTeamSave", save.FirstInningsTeamSave, save);
  CheckInningsSide(check, "SecondInningsTeamSave", save.SecondInningsTeamSave, save);
  CheckInningsSide(check, "ThirdInningsTeamSave", save.ThirdInningsTeamSave, save);
  CheckInningsSide(check, "FourthInningsTeamSave", save.FourthInningsTeamSave, save);

  // Too many balls give one fault for the count, and the loop still checks each of them.
  check.Count("PerBallFullOverDataSave", save.PerBallFullOverDataSave.size(), 64);
  for (std::size_t i = 0; i < save.PerBallFullOverDataSave.size(); ++i)
    check.Ball(Checker::Index("PerBallFullOverDataSave", i), save.PerBallFullOverDataSave[i]);
  check.Ball("PreviousBallDataStatsSave", save.PreviousBallDataStatsSave);
  // currentDaySave goes through the same check as the five numbered days; it is not compared with
  // them.
  for (const auto& [name, day] :
       {std::pair{"day1Save", &save.day1Save}, std::pair{"day2Save", &save.day2Save},
        std::pair{"day3Save", &save.day3Save}, std::pair{"day4Save", &save.day4Save},
        std::pair{"day5Save", &save.day5Save}, std::pair{"currentDaySave", &save.currentDaySave}})
    check.Day(name, *day);
  for (const auto& [name, player] :
       {std::pair{"strikerSave", &save.strikerSave}, std::pair{"non_StrikerSave", &save.non_StrikerSave},
        std::pair{"bowlerSave", &save.bowlerSave},
        std::pair{"matchDataLastWicketPlayerSave", &save.matchDataLastWicketPlayerSave},
        std::pair{"matchDataLastBatsmanSelected", &save.matchDataLastBatsmanSelected},
        std::pair{"matchDataLastBowlerSelected", &save.matchDataLastBowlerSelected},
        std::pair{"matchdataBowlerUsedSave", &save.matchdataBowlerUsedSave}})
    CheckOnTheField(check, name, *player, save);
  return faults;
}
