// The checks a decoded saved match passes before it is taken up: a save the game writes has no
// fault, and each impossible field is named with what it holds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/GameSaveLoadSystem.h"
#include "data/PF_BackendData.h"
#include "data/SaveChecks.h"
#include "match/StartedMatch.h"
#include "platform/Json.h"

namespace {

using testing_support::StartedMatch;
using MC = MatchController;

// Plays a few balls of a started match, then keeps its save and the roster's reference data for
// each test. Tests that do damage work on Copy(), so save_ stays as the game wrote it.
class SaveChecksTest : public StartedMatch {
 protected:
  SaveChecksTest() : StartedMatch(20) {}
  void SetUp() override {
    // The base set-up comes first, because match_ is used right after it.
    StartedMatch::SetUp();
    MatchController& match = *match_;
    for (int i = 0; i < 4; ++i) {
      // The runs go in before the ball is counted. Four balls score 1, 2, 1 and 2, so the save
      // holds six runs and not just starting values.
      match.CurrentBallDataStats->runsScored = 1 + i % 2;
      match.BallIncrement();
    }
    save_ = GameSaveLoadSystem::SaveCurrentState();
    roster_ = SaveChecks::RosterOf(*PF_BackendData::GetSharedInstance());
  }

  // A copy of its own, as a save read from its file is: no player or counter shared.
  Save Copy() const {
    // The players are held by pointer, so plain assignment would let an edit reach save_ and every
    // later case. Going through text builds new ones. A failed parse is recorded as a test
    // failure, but the copy is still returned.
    Save copy;
    EXPECT_TRUE(platform::Json::FromText(platform::Json::ToText(save_), copy).ok);
    return copy;
  }

  Save save_;
  SaveChecks::Roster roster_;
};

TEST_F(SaveChecksTest, ASaveTheGameWritesHasNoFault) {
  // An empty list, compared whole, so a failure prints the faults that were found.
  EXPECT_EQ(SaveChecks::Faults(save_, &roster_), std::vector<std::string>{});
  EXPECT_EQ(GameSaveLoadSystem::Inconsistency(save_), std::nullopt);
}

// One way to spoil a good save. The edit makes a field impossible, and fault is the beginning of
// the expected message, so more text may follow it.
struct Damage {
  const char* name;
  std::function<void(Save&)> edit;
  const char* fault;
};

TEST_F(SaveChecksTest, EachImpossibleFieldIsNamed) {
  // Many values sit just past a limit, such as 11 wickets where 10 is the most, or 91 session
  // overs where 90 is. Others are fine alone and wrong only beside another field, such as extras
  // one above the runs or both sides with one name. NAN needs a check of its own because every
  // ordered comparison with it is false, and an infinite position is reported in the same words.
  const Damage damages[] = {
      {"stadium", [](Save& s) { s.stadiumSave = static_cast<Stadium>(40); }, "stadiumSave is 40"},
      {"no overs", [](Save& s) { s.totalOverSave = 0; }, "totalOverSave is 0, not 1 to 90"},
      {"wickets", [](Save& s) { s.enemyteamSave.WicketsLost = 11; },
       "enemyteamSave.WicketsLost is 11, not 0 to 10"},
      {"extras past the runs", [](Save& s) { s.myteamSave.Extras = s.myteamSave.RunsScored + 1; },
       "myteamSave.Extras are more than the runs"},
      {"second innings of a side", [](Save& s) { s.myteamSave.InningNum = 3; },
       "myteamSave.InningNum is 3, not 1 to 2"},
      {"player level", [](Save& s) { s.myteamSave.Playing11[2]->_playerAttributes.playerLevel = 7; },
       "myteamSave.Playing11[2]._playerAttributes.playerLevel is 7, not 0 to 3"},
      {"player's runs", [](Save& s) { s.strikerSave._currentMatchBattingStats->runScored = -1; },
       "strikerSave._currentMatchBattingStats.runScored is -1, not 0 to 9999"},
      {"dismissal",
       [](Save& s) {
         // The cast stores a value with no matching kind: 6 is one past the top of the range 0 to
         // 5.
         s.myteamSave.Playing11[0]->_currentMatchBattingStats->WicketType = static_cast<MC::WicketType>(6);
       },
       "myteamSave.Playing11[0]._currentMatchBattingStats.WicketType is 6, not 0 to 5"},
      {"catches", [](Save& s) { s.enemyteamSave.Playing11[0]->_currentMatchFeildingStats->catches = 11; },
       "enemyteamSave.Playing11[0]._currentMatchFeildingStats.catches is 11, not 0 to 10"},
      {"speed", [](Save& s) { s.bowlerSave.playerBowlingData.maxSpeed = NAN; },
       "bowlerSave.playerBowlingData.maxSpeed is not a number"},
      {"twelve players", [](Save& s) { s.myteamSave.Playing11.push_back(s.myteamSave.Playing11[0]); },
       "myteamSave.Playing11 holds 12, more than 11"},
      {"one team twice", [](Save& s) { s.enemyteamSave.TeamName = s.myteamSave.TeamName; },
       "enemyteamSave.TeamName is the user's team too"},
      {"a striker of neither side", [](Save& s) { s.strikerSave.playerName = "Someone Else"; },
       "strikerSave is not a player of either side"},
      {"innings slot of a third side",
       [](Save& s) {
         // Copies a real side first, so the team name is the only thing wrong with the slot.
         s.SecondInningsTeamSave = s.myteamSave;
         s.SecondInningsTeamSave.TeamName = "Scotland";
       },
       "SecondInningsTeamSave.TeamName is neither side"},
      {"runs of one ball", [](Save& s) { s.PreviousBallDataStatsSave.runsScored = 99; },
       "PreviousBallDataStatsSave.runsScored is 99, not 0 to 10"},
      {"where the ball ended", [](Save& s) { s.PreviousBallDataStatsSave.ballPos.z = INFINITY; },
       "PreviousBallDataStatsSave.ballPos.z is not a number"},
      {"a day of no match", [](Save& s) { s.day2Save.Name = "Day 9"; },
       "day2Save.Name is not a day of the match"},
      {"session overs", [](Save& s) { s.currentDaySave.FirstSessionOvers = 91; },
       "currentDaySave.FirstSessionOvers is 91, not 0 to 90"},
      {"target", [](Save& s) { s.targetScoreSave = -2; }, "targetScoreSave is not a score"},
      {"result", [](Save& s) { s.matchcontrollerWinnerIsSave = "maybe"; },
       "matchcontrollerWinnerIsSave is not a result"},
      {"ground", [](Save& s) { s.MatchsettingGroundTexturePackSave = 3; },
       "MatchsettingGroundTexturePackSave is 3, not 0 to 2"},
  };
  for (const auto& damage : damages) {
    // A new copy for each case, so the damage does not add up from one to the next.
    Save save = Copy();
    damage.edit(save);
    const auto faults = SaveChecks::Faults(save, &roster_);
    // Stops the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(faults.empty()) << damage.name;
    // Only the first fault is compared, so a case still passes if its edit causes further ones.
    EXPECT_TRUE(faults.front().starts_with(damage.fault)) << damage.name << ": " << faults.front();
  }
}

TEST_F(SaveChecksTest, EveryFaultIsListedAndTheRosterChecksNeedARoster) {
  Save save = Copy();
  // The lowest value allowed here is 0, unlike totalOverSave, which starts at 1.
  save.oversSave = -1;
  // A well-formed name that only the roster can show to be unknown.
  save.myteamSave.TeamName = "Atlantis";
  const auto faults = SaveChecks::Faults(save, &roster_);
  // The whole list is compared, so both faults must appear, in this order and with nothing else.
  EXPECT_EQ(faults, (std::vector<std::string>{"oversSave is -1, not 0 to 90",
                                              "myteamSave.TeamName is not a team of the roster"}));
  // With a null roster the team name goes unchecked, while the range check still reports the
  // overs.
  EXPECT_EQ(SaveChecks::Faults(save, nullptr), std::vector<std::string>{"oversSave is -1, not 0 to 90"});
}

}  // namespace
