// A saved match taken up in the game's own scene: a twenty-over match saved after eight live
// balls and continued in a new runtime plays out exactly as the match that was never left, and a
// save that cannot be read starts a fresh match.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/CurrentMatchTeam.h"
#include "data/GameSaveLoadSystem.h"
#include "economy/CurrencyManager.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/AutoplayGame.h"
#include "match/LiveInnings.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "menus/MenuModesController.h"
#include "platform/FileBytes.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Click.h"
#include "platform/ui/Text.h"
#include "presentation/CutSceneManager.h"

namespace {

using testing_support::LiveInnings;

// Every figure of both sides and the result.
std::string Scorecard(const MatchController& match) {
  // Two matches are compared by this text alone, so a figure left out here could differ without a
  // test noticing. The user's side comes first, whichever side batted first.
  std::ostringstream out;
  for (const auto& side : {match.myTeam, match.enemyTeam}) {
    out << side->TeamName << " " << side->RunsScored << "/" << side->WicketsLost << " in " << side->BallsFaced
        << " extras " << side->Extras << "\n";
    for (const auto& p : side->Playing11) {
      const auto& bat = *p->_currentMatchBattingStats;
      const auto& bowl = *p->_currentMatchBowlingStats;
      out << "  " << p->playerName << " " << bat.runScored << "(" << bat.BallsFaced << ") 4s " << bat.foursHit
          << " 6s " << bat.sixesHit << (bat.hasDismissed ? " out " : " ") << static_cast<int>(bat.WicketType) << " "
          << bat.BowledBy << " | " << bowl.Ballsdelivered << "-" << bowl.maidenOvers << "-" << bowl.runsGiven << "-"
          << bowl.wicketsScored << "\n";
    }
  }
  out << "winner " << match.WinnerIs;
  return out.str();
}

// An object that cannot be found counts as not shown, and so does an active one under a hidden
// parent.
bool Shown(platform::Runtime& runtime, const char* path) {
  const platform::SceneObject* object = runtime.Find(path);
  return object && object->activeInHierarchy();
}

// The rest of the match by autoplay, every gate answered as offered: the result's scorecard.
std::string PlayOutByAutoplay(LiveInnings& game) {
  // The order matters: at most one of these is clicked per pass, the first that is shown and takes
  // the click. The autoplay button comes last, so it is pressed only when no panel before it was
  // answered.
  static constexpr const char* kAnswers[] = {
      "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton", "Canvas/AutoplayScreen/InningsButton",
      "Canvas/OverCompletePanel/ContinueButton", "Canvas/InningsCompletePanel/ContinueButton",
      "Canvas/HUD/MatchButtons/AutoplayButton"};
  platform::Runtime& runtime = game.runtime;
  // `waited` grows by 0.25 on each pass, even when the game ran just 0.02 seconds, so the limit is
  // really 2400 passes. Running into it is no failure here; the callers check `isMatchComplete`
  // afterwards.
  for (double waited = 0; waited < 600 && !game.Match().isMatchComplete; waited += 0.25) {
    bool answered = false;
    if (Shown(runtime, "Canvas/BatsmanSelectionPanel")) {
      // Two batsmen are picked before the confirmation. `TryClick` gives a result that tests false
      // when the click went through, hence the `!` around it below.
      for (const char* row : {"Row0", "Row1"})
        platform::ui::TryClick(std::string("Canvas/BatsmanSelectionPanel/BattingEntries/") + row);
      answered = !platform::ui::TryClick("Canvas/BatsmanSelectionPanel/ConfirmButton");
    }
    for (const char* path : kAnswers)
      if (!answered && Shown(runtime, path)) answered = !platform::ui::TryClick(path);
    runtime.RunFor(answered ? 0.02 : 0.25);
  }
  return Scorecard(game.Match());
}

// A scorer's checks of a finished limited-overs match: each side's balls are the other side's
// bowlers' balls, its runs the batsmen's and the extras, and the result follows the totals.
void ExpectTheCardsAddUp(const MatchController& match) {
  // Runs the checks twice with the sides swapped, so each innings is held against the bowling
  // figures of the other team.
  for (const auto& [batting, bowling] :
       {std::pair{match.myTeam, match.enemyTeam}, std::pair{match.enemyTeam, match.myTeam}}) {
    int bowled = 0, runs = 0;
    for (const auto& p : bowling->Playing11) bowled += p->_currentMatchBowlingStats->Ballsdelivered;
    for (const auto& p : batting->Playing11) runs += p->_currentMatchBattingStats->runScored;
    EXPECT_EQ(bowled, batting->BallsFaced) << batting->TeamName << ": bowler balls are the innings' balls";
    EXPECT_EQ(runs + batting->Extras, batting->RunsScored) << batting->TeamName;
    EXPECT_LE(batting->BallsFaced, match.totalOvers * 6) << batting->TeamName;
  }
  // At the end of the match `myInningType` tells what the user did in the second innings: if he is
  // bowling then, his side batted first.
  const bool userFirst = match.myInningType == MatchController::InningType::Bowling;
  const CurrentMatchTeam& first = userFirst ? *match.myTeam : *match.enemyTeam;
  const CurrentMatchTeam& chase = userFirst ? *match.enemyTeam : *match.myTeam;
  // Needed only when the chase fell short or level: it must then have lost ten wickets or used its
  // balls, 120 in a twenty-over match. A side that passes the total may stop at any ball.
  const bool chaseEnded = chase.WicketsLost == 10 || chase.BallsFaced == match.totalOvers * 6;
  if (chase.RunsScored > first.RunsScored) {
    EXPECT_EQ(match.WinnerIs, "bat");
  } else {
    EXPECT_TRUE(chaseEnded) << chase.RunsScored << "/" << chase.WicketsLost << " in " << chase.BallsFaced;
    EXPECT_EQ(match.WinnerIs, chase.RunsScored == first.RunsScored ? "draw" : "bowl");
  }
}

// Writes `saved` as the mode's saved match and takes it up as the menus and the scene do.
void TakeUp(LiveInnings& game, const std::string& saved, MatchMode mode = MatchMode::T20) {
  CurrencyManager::GetInstance()->myWallet.SetBalls(LiveInnings::kPlentyOfGoldBalls);
  MenuModesController::matchMode = mode;
  // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
  // before the next line loads it.
  std::ofstream(*GameSaveLoadSystem::SavedMatchPath(mode), std::ios::binary) << saved;
  // A failed assertion here leaves just this helper; the calling test runs on without the scene
  // loaded.
  ASSERT_TRUE(GameSaveLoadSystem::LoadMenuRelatedData());
  // Set before the scene is loaded, since the scene's start is what takes the match up. The two
  // steps below build the scene and then start it.
  MatchController::Instance()->savedMatchLoaded = true;
  game.runtime.LoadScene(GameplayScene::kSceneName);
  game.runtime.Step();
  game.runtime.Step();
}

TEST(SavedMatchResume, AMatchSavedAfterEightBallsPlaysOnAsIfNeverLeft) {
  std::string saved, uninterrupted;
  platform::Random::State stream;
  {
    LiveInnings live(1);
    ASSERT_TRUE(live.Start("India", "New Zealand", 20)) << live.error;
    ASSERT_TRUE(live.Play(8, 60)) << live.error;
    ASSERT_EQ(live.Batting().BallsFaced, 8);
    // Every ball's end saves the match.
    saved = testing_support::FileBytes(*GameSaveLoadSystem::SavedMatchPath(MatchMode::T20));
    ASSERT_FALSE(saved.empty());
    // Taken before the rest is played, so that the resumed match can draw the very same random
    // numbers from this point on.
    stream = platform::Random::Snapshot();
    uninterrupted = PlayOutByAutoplay(live);
    ASSERT_TRUE(live.Match().isMatchComplete) << uninterrupted;
  }
  Save before;
  // The save is parsed separately to get the expected score from the file itself and not from the
  // match that reads it.
  ASSERT_TRUE(platform::Json::FromText(saved, before).ok);

  LiveInnings resumed(1);
  MatchController& match = *MatchController::Instance();
  std::vector<match_events::TeamScore> resumedAt;
  // Subscribed before the scene loads, because the event comes during `TakeUp`; the list also
  // shows that it came exactly once.
  const auto heard = MatchEvents::Subscribe<match_events::MatchResumed>(
      [&](const match_events::MatchResumed& e) { resumedAt.push_back(e.score); });
  TakeUp(resumed, saved);
  EXPECT_EQ(resumedAt, (std::vector<match_events::TeamScore>{
                           {before.enemyteamSave.RunsScored, before.enemyteamSave.WicketsLost}}));
  EXPECT_EQ(match.totalOvers, 20);
  // Saved mid-over with no wicket: the restored score shows and the next ball comes at once.
  EXPECT_EQ(resumed.Batting().BallsFaced, 8);
  // Eight balls are one over and two balls: 1 x 6 + 2.
  EXPECT_EQ(match.overs * 6 + match.overBalls, 8);
  EXPECT_EQ(GUIManager::Instance()->scoreText->text(),
            std::to_string(before.enemyteamSave.RunsScored) + "/" + std::to_string(before.enemyteamSave.WicketsLost));
  EXPECT_EQ(GUIMenuBlockers::Instance()->currentBlocker, GUIMenuBlockers::BlockerMenus::bm_None);
  resumed.runtime.RunFor(3.5);
  EXPECT_FALSE(match.savedMatchLoaded) << "the resumption ends three seconds after it began";

  // Restored only after the resumption has ended, so draws made while loading and starting the
  // scene do not shift the sequence. Without this line the two scorecards could not be expected to
  // match.
  platform::Random::Restore(stream);
  EXPECT_EQ(PlayOutByAutoplay(resumed), uninterrupted);
}

// Saved on the over summary a bought block of overs leaves, with the first innings half played,
// the match is taken up and bought on to its end by autoplay, all with game time stopped: the
// resumption ends before the next innings, which starts from nothing.
TEST(SavedMatchResume, AMatchSavedAfterAnAutoplayBlockPlaysOnToAResultThatFitsTheCards) {
  std::string saved;
  std::vector<std::string> strip;
  {
    testing_support::AutoplayGame game;
    game.NewMatch(MatchMode::T20, 20, "India", "New Zealand", 1);
    game.StartFirstInnings();
    game.Autoplay(false);
    ASSERT_EQ(GUIMenuBlockers::Instance()->currentBlocker, GUIMenuBlockers::BlockerMenus::bm_OverComplete_MatchStats);
    // Thirty balls are five full overs, which is why the display further down has to read 5.0.
    ASSERT_EQ(MatchController::Instance()->myTeam->BallsFaced, 30);
    // A copy, taken while the first game still exists; the resumed match has to arrive at the same
    // entries.
    strip = MatchController::Instance()->overStats;
    ASSERT_TRUE(GUIManager::Instance()->CallToSaveTheGame());
    saved = testing_support::FileBytes(*GameSaveLoadSystem::SavedMatchPath(MatchMode::T20));
  }
  LiveInnings resumed(1);
  TakeUp(resumed, saved);
  MatchController& match = *MatchController::Instance();
  const GUIManager& display = *GUIManager::Instance();
  EXPECT_EQ(display.oversText->text(), "5.0 (20)") << "as the pause screen and the cards count them";
  EXPECT_EQ(match.overStats, strip) << "the over strip is written again from the over's balls";
  // Also checks the boxes past the end of the strip, which must be empty and not keep text from
  // elsewhere.
  for (std::size_t k = 0; k < display.overStatsTexts.size(); ++k)
    EXPECT_EQ(display.overStatsTexts[k]->text(), k < strip.size() ? strip[k] : "") << k;
  // No random state is carried over here, so the outcome is not known beforehand; the test checks
  // that the match finishes and that its figures agree with each other.
  PlayOutByAutoplay(resumed);
  ASSERT_TRUE(match.isMatchComplete);
  ExpectTheCardsAddUp(match);
}

// A save that cannot be taken up when the scene starts with it.
struct UnusableSave {
  // Used as the test's name, so no spaces or punctuation.
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; the intact save
  // comes in as the argument.
  std::string (*make)(const std::string& good);
};

void PrintTo(const UnusableSave& c, std::ostream* os) { *os << c.name; }

class UnusableSaves : public ::testing::TestWithParam<UnusableSave> {};

TEST_P(UnusableSaves, GiveTheMessageAndAFreshStart) {
  std::string good;
  {
    // A real match of two balls supplies the intact save, so each row's damage is the only thing
    // wrong with it.
    LiveInnings live(1);
    ASSERT_TRUE(live.Start("India", "New Zealand", 20)) << live.error;
    ASSERT_TRUE(live.Play(2, 60)) << live.error;
    good = testing_support::FileBytes(*GameSaveLoadSystem::SavedMatchPath(MatchMode::T20));
  }
  LiveInnings game(1);
  MenuModesController::matchMode = MatchMode::T20;
  const auto file = *GameSaveLoadSystem::SavedMatchPath(MatchMode::T20);
  const std::string damaged = GetParam().make(good);
  std::ofstream(file, std::ios::binary) << damaged;
  MatchController& match = *MatchController::Instance();
  // `TakeUp` is not used here, as it asserts that the save loads. The sides are set by hand
  // instead, and the flag alone tells the scene to resume.
  match.SetDefaultTeams();
  match.savedMatchLoaded = true;
  // Has to exist before the scene loads, as the error is logged during the steps below.
  platform::LogCapture log;
  game.runtime.LoadScene(GameplayScene::kSceneName);
  game.runtime.Step();
  game.runtime.Step();
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cannot be taken up"));
  EXPECT_FALSE(match.savedMatchLoaded);
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, CutSceneManager::CutSceneStyle::cs_StartCamAnimation)
      << "the match starts from the top";
  // The unusable file is kept beside the original under its name plus the suffix. Only the
  // beginning of the name is compared, so anything may follow the suffix.
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with(file.filename().string() +
                                                     GameSaveLoadSystem::kSetAsideSuffix))
      aside.push_back(entry.path());
  // Stops the test here if there is none, before `aside[0]` is read; the bytes must then be
  // exactly those that were written.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(testing_support::FileBytes(aside[0]), damaged);
}

// The two rows fail at different stages: cutting 40 characters off the end leaves JSON that does
// not parse, while erasing one of the eleven players leaves valid JSON whose content has to be
// refused.
INSTANTIATE_TEST_SUITE_P(
    SavedMatchResume, UnusableSaves,
    ::testing::Values(UnusableSave{"Truncated", [](const std::string& good) { return good.substr(0, good.size() - 40); }},
                      UnusableSave{"HandEditedToTenPlayers",
                                   [](const std::string& good) {
                                     std::string error;
                                     auto json = platform::Json::Parse(good, error);
                                     // If the intact save did not parse, it goes back unchanged,
                                     // and the test then fails because no error is logged.
                                     if (!json) return good;
                                     (*json)["enemyteamSave"]["Playing11"].erase(3);
                                     return platform::Json::Dump(*json);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
