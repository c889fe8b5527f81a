// Seeded whole matches bought by autoplay in the game's own scene: after each innings the crease,
// the batting and bowling cards and the innings counts agree with the balls that were played.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/BatsmanData.h"
#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "data/Player_Stats.h"
#include "match/AutoplayGame.h"
#include "platform/ui/Text.h"

namespace {

using testing_support::AutoplayGame;
using Ball = MatchController::BallType;
using Wicket = MatchController::WicketType;

// Seven hundred matches take about 110 s in the sanitizer build (23 s in release), so that build
// plays a fifth of them.
#ifdef NDEBUG
constexpr int kShare = 5;
#else
// Multiplies the match counts of the seeded test: share 1 plays 100 T20 and 40 ODI matches, share
// 5 plays 500 and 200.
constexpr int kShare = 1;
#endif

const std::array<const char*, 15> kTeams{"Australia", "India",       "England",   "New Zealand", "South Africa",
                                         "Pakistan",  "West Indies", "Sri Lanka", "Bangladesh",  "Afghanistan",
                                         "Zimbabwe",  "Canada",      "Ireland",   "Netherlands", "Scotland"};

// A missing row, child or text component gives a marker instead of a crash. The marker equals
// neither "OUT" nor "NOT OUT", so the batting card check passes over such a row.
std::string TextOf(platform::SceneObject* row, std::size_t child) {
  if (!row || child >= row->childCount()) return "<missing>";
  const auto* text = row->GetChild(child)->GetComponent<platform::ui::Text>();
  return text ? text->text() : "<no text>";
}

// "12.3" as balls.
int BallsOf(const std::string& overs) {
  // The digit after the dot counts balls, not tenths: "12.3" is 12 * 6 + 3 = 75. Text without a
  // dot gives -1, which matches no real ball count.
  const auto dot = overs.find('.');
  if (dot == std::string::npos) return -1;
  return std::stoi(overs.substr(0, dot)) * 6 + std::stoi(overs.substr(dot + 1));
}

// On a no-ball or a free hit only a run-out dismisses.
bool Stands(const PerBallData& ball) {
  // The ball keeps its drawn wicket even when the dismissal does not count, so checks that count
  // wickets go through here instead of reading the field alone.
  if (ball.wicket == Wicket::None) return false;
  return ball.wicket == Wicket::RunOut || (ball.ball != Ball::noBall && !ball.isFreeHit);
}

// Three signs are needed: a not-out batsman may not have faced a ball yet, and a non-striker can
// be run out without facing one.
bool Batted(const PF_Player& p) {
  const CM_BattingStats& s = *p._currentMatchBattingStats;
  return s.isOnCrease || s.hasDismissed || s.BallsFaced > 0;
}

// The balls of the innings just played, from the autoplay's over lists.
std::vector<const PerBallData*> BallsSince(const MatchController& m, std::size_t firstOver) {
  // The pointers are borrowed from the match's over lists, so they are good only while those overs
  // stay in place. firstOver has to be read before the innings is bought.
  std::vector<const PerBallData*> balls;
  for (std::size_t i = firstOver; i < m.AllOversData.size(); ++i)
    for (const auto& ball : m.AllOversData[i]) balls.push_back(ball.get());
  return balls;
}

// Replays the balls in order, collecting the names of the dismissed, then compares that set with
// the team's wicket count, the two ends and the batting figures.
void ExpectTheCreaseHeld(const MatchController& m, const std::vector<const PerBallData*>& balls) {
  const CurrentMatchTeam& batting = *m.BattingTeam();
  std::set<std::string> out;
  for (const PerBallData* ball : balls) {
    ASSERT_TRUE(ball->batsman);
    // Checked before this ball's own wicket is added, otherwise a batsman would be reported for
    // the very ball that got him out.
    EXPECT_FALSE(out.count(ball->batsman->playerName)) << ball->batsman->playerName << " faced after his dismissal";
    if (!Stands(*ball)) continue;
    // WicketOf, not the batsman facing, is the one who goes: a run-out can take the non-striker.
    // The insert reports false if the name was already there.
    EXPECT_TRUE(out.insert(ball->WicketOf->playerName).second) << ball->WicketOf->playerName << " out twice";
  }
  EXPECT_EQ(static_cast<int>(out.size()), batting.WicketsLost);
  ASSERT_TRUE(m.striker && m.nonStriker);
  EXPECT_NE(m.striker->playerName, m.nonStriker->playerName) << "one batsman at both ends";
  // A chase won on a ball that took a wicket ends there: nobody walks in for him.
  const bool wonOnAWicket =
      !balls.empty() && Stands(*balls.back()) && m._targetScore >= 0 && batting.RunsScored > m._targetScore;
  // At ten down, or after a chase won on a wicket, one not-out batsman remains instead of two.
  const int atTheCrease = batting.WicketsLost < 10 && !wonOnAWicket ? 2 : 1;
  // With all eleven in and ten out, one of the two ends must still name a dismissed man, so the
  // ends are compared only when two batsmen should be in.
  if (atTheCrease == 2) {
    EXPECT_FALSE(out.count(m.striker->playerName)) << "a dismissed batsman bats on";
    EXPECT_FALSE(out.count(m.nonStriker->playerName)) << "a dismissed batsman bats on";
  }
  int batted = 0, notOut = 0;
  for (const auto& p : batting.Playing11) {
    batted += Batted(*p) ? 1 : 0;
    notOut += Batted(*p) && !p->_currentMatchBattingStats->hasDismissed ? 1 : 0;
  }
  // Three down with two at the crease means five batted; all out means 10 + 1 = 11. A chase won on
  // its fourth wicket means 4 + 1 = 5, with one not out.
  EXPECT_EQ(batted, std::min(11, batting.WicketsLost + atTheCrease));
  EXPECT_EQ(notOut, atTheCrease);
}

void ExpectTheBattingCardAddsUp(const MatchController& m, const MatchData& board) {
  const CurrentMatchTeam& batting = *m.BattingTeam();
  // Keyed by the display name because that is what a card row shows; the crease check goes by
  // playerName.
  std::map<std::string, int> runsOf;
  for (const auto& p : batting.Playing11)
    if (Batted(*p)) runsOf[p->DisplayThisName] = p->_currentMatchBattingStats->runScored;
  int rows = 0, runs = 0;
  for (std::size_t i = 0; i < board.BattingScorecardEntriesGO->childCount(); ++i) {
    platform::SceneObject* row = board.BattingScorecardEntriesGO->GetChild(i);
    const std::string state = TextOf(row, 1);
    // Rows in any other state are not counted as batsmen who batted.
    if (state != "OUT" && state != "NOT OUT") continue;
    ++rows;
    const int shown = std::stoi(TextOf(row, 3));
    runs += shown;
    const auto it = runsOf.find(TextOf(row, 0));
    ASSERT_NE(it, runsOf.end()) << TextOf(row, 0) << " has a row but did not bat";
    EXPECT_EQ(shown, it->second) << TextOf(row, 0);
  }
  // Unknown names already failed above, so together with this count a missing row shows up too.
  EXPECT_EQ(rows, static_cast<int>(runsOf.size())) << "a batsman who batted has no row";
  // Extras belong to no batsman: a total of 160 with 12 extras leaves 148 on the card.
  EXPECT_EQ(runs, batting.RunsScored - batting.Extras);
}

// Conceded runs leave out byes and leg byes; run-outs are nobody's wicket.
void ExpectTheBowlingCardAddsUp(const MatchController& m, const MatchData& board,
                                const std::vector<const PerBallData*>& balls) {
  // Works in two passes: the bowlers' stored figures against the innings totals, then the card's
  // rows against both.
  const CurrentMatchTeam& batting = *m.BattingTeam();
  int byes = 0, runOuts = 0;
  for (const PerBallData* ball : balls) {
    byes += ball->byScore + ball->legByScore;
    runOuts += Stands(*ball) && ball->wicket == Wicket::RunOut ? 1 : 0;
  }
  std::map<std::string, const CM_BowlingStats*> figuresOf;
  for (const auto& p : m.BowlingTeam()->Playing11) figuresOf[p->DisplayThisName] = p->_currentMatchBowlingStats.get();
  int delivered = 0, conceded = 0, wickets = 0, counted = 0;
  for (const auto& p : m.BowlingTeam()->Playing11) {
    delivered += p->_currentMatchBowlingStats->Ballsdelivered;
    counted += p->_currentMatchBowlingStats->runsGiven;
  }
  EXPECT_EQ(delivered, batting.BallsFaced);
  // With 150 scored and 4 byes and leg byes, the bowlers answer for 146.
  EXPECT_EQ(counted, batting.RunsScored - byes);
  // The same counters start again, now summing what the card shows.
  delivered = conceded = 0;
  for (std::size_t i = 0; i < board.BowlingteamEntriesGO->childCount(); ++i) {
    platform::SceneObject* row = board.BowlingteamEntriesGO->GetChild(i);
    if (!row->activeSelf()) continue;
    const auto it = figuresOf.find(TextOf(row, 0));
    ASSERT_NE(it, figuresOf.end()) << TextOf(row, 0);
    const CM_BowlingStats& figures = *it->second;
    // This balls is the row's own count and hides the parameter of that name, whose byes and
    // run-outs were summed above.
    const int balls = BallsOf(TextOf(row, 2)), runs = std::stoi(TextOf(row, 4)), taken = std::stoi(TextOf(row, 5));
    EXPECT_EQ(balls, figures.Ballsdelivered) << TextOf(row, 0);
    EXPECT_EQ(runs, figures.runsGiven) << TextOf(row, 0);
    EXPECT_EQ(taken, figures.wicketsScored) << TextOf(row, 0);
    delivered += balls;
    conceded += runs;
    wickets += taken;
  }
  EXPECT_EQ(delivered, batting.BallsFaced);
  EXPECT_EQ(conceded, batting.RunsScored - byes);
  // Eight down with two run-outs leaves six wickets among the bowlers.
  EXPECT_EQ(wickets, batting.WicketsLost - runOuts);
}

// Reads whichever side is batting now, so it must run before the next innings starts.
void ExpectInnings(const MatchController& m, std::size_t firstOver) {
  SCOPED_TRACE(m.BattingTeam()->TeamName + " " + std::to_string(m.BattingTeam()->RunsScored) + "/" +
               std::to_string(m.BattingTeam()->WicketsLost));
  const auto balls = BallsSince(m, firstOver);
  const MatchData& board = *MatchData::Instance();
  ExpectTheCreaseHeld(m, balls);
  ExpectTheBattingCardAddsUp(m, board);
  ExpectTheBowlingCardAddsUp(m, board, balls);
}

// A snapshot of stored career counts; comparing two of them makes counts left by earlier matches
// irrelevant.
std::map<std::string, int> CareerInnings(const MatchController& m) {
  std::map<std::string, int> count;
  for (const auto* team : {m.myTeam.get(), m.enemyTeam.get()})
    for (const auto& p : team->Playing11)
      count[p->playerName] = BatsmanData::GetKeyValue<int>(BatsmanData::key_inningsPlayed, p->playerName);
  return count;
}

// Each batsman who batted counts one innings; the user's count grows by his side's batsmen.
void ExpectInningsCounted(const MatchController& m, const std::map<std::string, int>& before, int userBefore) {
  // Both sides are compared, so this belongs after the second innings.
  const std::map<std::string, int> after = CareerInnings(m);
  int userSide = 0;
  for (const auto* team : {m.myTeam.get(), m.enemyTeam.get()})
    for (const auto& p : team->Playing11) {
      const int batted = Batted(*p) ? 1 : 0;
      if (team == m.myTeam.get()) userSide += batted;
      EXPECT_EQ(after.at(p->playerName) - before.at(p->playerName), batted) << p->playerName;
    }
  EXPECT_EQ(Player_Stats::InningsPlayed() - userBefore, userSide);
}

void PlayAndCheck(AutoplayGame& game, MatchMode mode, int overs, const char* mine, const char* theirs,
                  std::uint64_t seed) {
  SCOPED_TRACE(std::string(mine) + " v " + theirs + ", seed " + std::to_string(seed));
  MatchController& m = game.NewMatch(mode, overs, mine, theirs, seed);
  // Taken once the match has set its teams and before anyone bats.
  const auto careerBefore = CareerInnings(m);
  const int userBefore = Player_Stats::InningsPlayed();
  game.StartFirstInnings();
  std::size_t firstOver = m.AllOversData.size();
  game.Autoplay(true);
  ExpectInnings(m, firstOver);
  game.CloseOverSummary();
  // Starting the second innings presses this panel's button, so the match cannot go on without it.
  ASSERT_EQ(GUIMenuBlockers::Instance()->currentBlocker, AutoplayGame::Gate::bm_InningComplete_MatchStats);
  game.StartSecondInnings();
  firstOver = m.AllOversData.size();
  game.Autoplay(true);
  ExpectInnings(m, firstOver);
  ExpectInningsCounted(m, careerBefore, userBefore);
  game.CloseOverSummary();
  // WinnerIs holds the text "null" while the match is undecided.
  EXPECT_NE(m.WinnerIs, "null");
}

// Every ball drawing a dismissal: those off no-balls (and off a free hit, forced on the first
// ball) do not stand, and none of them may send the batsman off or bring another in.
TEST(AutoplayInvariants, ADismissalThatDoesNotStandBringsNoNewBatsman) {
  AutoplayGame game;
  int notStanding = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    MatchController& m = game.NewMatch(MatchMode::T20, 20, "Pakistan", "India", seed);
    game.StartFirstInnings();
    // Set again for each seed, after the innings has started, so the fixed draw governs the bought
    // overs.
    m.useTestRandomValue = true;
    m.testRandomValue = 5;
    m.NextBallFreeHit = true;
    const std::size_t firstOver = m.AllOversData.size();
    game.Autoplay(true);
    const auto balls = BallsSince(m, firstOver);
    for (const PerBallData* ball : balls) notStanding += ball->wicket != Wicket::None && !Stands(*ball) ? 1 : 0;
    ExpectTheCreaseHeld(m, balls);
  }
  // Keeps the test from passing emptily: without enough dismissals that fail to stand, the crease
  // check would prove nothing.
  EXPECT_GT(notStanding, 10);
}

struct Format {
  MatchMode mode;
  int overs, matches;
};

TEST(AutoplayInvariants, SeededMatchesKeepTheCreaseTheCardsAndTheInningsCounts) {
  AutoplayGame game;
  for (const Format& format : {Format{MatchMode::T20, 20, 100 * kShare}, Format{MatchMode::ODI, 50, 40 * kShare}}) {
    for (int k = 0; k < format.matches; ++k) {
      const std::size_t a = static_cast<std::size_t>(k) % kTeams.size();
      // The gap between the teams widens by one after every 15 matches: match 0 is Australia v
      // India, match 15 Australia v England.
      const std::size_t b = (a + 1 + static_cast<std::size_t>(k) / kTeams.size()) % kTeams.size();
      // From match 210 the gap reaches 15 and b lands on a itself; the next team then steps in, so
      // no side meets itself.
      PlayAndCheck(game, format.mode, format.overs, kTeams[a], kTeams[b == a ? (a + 1) % kTeams.size() : b],
                   static_cast<std::uint64_t>(k) + 1);
      // A fatal assertion leaves only the helper it is in, so the loop has to stop here itself;
      // the first failing match then ends the run.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
