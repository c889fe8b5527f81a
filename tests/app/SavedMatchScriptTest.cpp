// The executable saves a match and quits; a second run takes it up and plays it to the result. A
// run killed while it saves leaves the previous save or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/RunCricket.h"
#include "app/ScorecardCheck.h"
#include "data/GameSaveLoadSystem.h"
#include "data/SavedMatchSeal.h"
#include "platform/FileBytes.h"
#include "platform/Json.h"
#include "platform/TempFolder.h"

namespace {

std::string Script(const char* name) { return std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/" + name; }

// The score line the HUD's score panel dump shows.
std::string ScoreShown(const std::string& out) {
  std::smatch found;
  const std::regex score("ScorePanel[\\s\\S]*?text=\"([0-9]+/[0-9]+)\"");
  return std::regex_search(out, found, score) ? found[1].str() : "";
}

// The result panel and the last innings' card of a run that played to the result.
void ExpectAPlausibleResult(const std::string& out) {
  const auto at = out.find("MatchCompletePanel");
  ASSERT_NE(at, std::string::npos) << out;
  const std::string result = out.substr(at);
  EXPECT_TRUE(std::regex_search(result, std::regex("Result  text=\"(VICTORY!|YOU LOST!|DRAWN!)\""))) << result;
  std::smatch summary;
  ASSERT_TRUE(std::regex_search(result, summary, std::regex("Summary  text=\"([^\"]*)\""))) << result;
  const auto cards = testing_support::Scorecards(out);
  ASSERT_EQ(cards.size(), 1u) << out;
  testing_support::ExpectScorecardAddsUp(cards[0], 20, /*noBallsBowled=*/true);
  testing_support::ExpectResultFitsTheChase(summary[1].str(), cards[0], 20);
}

TEST(SavedMatchScript, ARunSavesAndQuitsAndTheNextTakesItUpToTheResult) {
  testing_support::TempFolder data;
  int code = -1;
  const std::string first = testing_support::RunCricketIn(data.Path(), Script("save-match.script"), code, "--seed 1");
  ASSERT_EQ(code, 0) << first;
  const auto file = data.Path() / "T20MatchSaved.json";
  ASSERT_TRUE(std::filesystem::exists(file)) << first;
  Save saved;
  ASSERT_TRUE(platform::Json::FromText(testing_support::FileBytes(file), saved).ok);
  EXPECT_EQ(saved.myteamSave.BallsFaced, 30) << "five overs bought and played";
  const std::string scoreAtSave = ScoreShown(first);
  ASSERT_FALSE(scoreAtSave.empty()) << first;

  const std::string second = testing_support::RunCricketIn(data.Path(), Script("resume-match.script"), code, "--seed 2");
  ASSERT_EQ(code, 0) << second;
  EXPECT_EQ(ScoreShown(second), scoreAtSave) << "the match goes on from the saved score";
  ExpectAPlausibleResult(second);
  EXPECT_FALSE(std::filesystem::exists(file)) << "a finished match leaves no save behind";
}

// Where a twenty-over match can be left: the script that plays to that point and saves.
struct SavePoint {
  const char* name;
  std::string steps;
};

void PrintTo(const SavePoint& c, std::ostream* os) { *os << c.name; }

class SavePoints : public ::testing::TestWithParam<SavePoint> {};

constexpr const char* kToTheLineUp =
    "tutorial off\nmatch T20 India vs New Zealand\nwallet 1000000\nuntil Canvas/LineupScreen active 12\n";
constexpr const char* kToTheToss = "click Canvas/LineupScreen/ContinueButton\nuntil Canvas/Gates/TossPanel active 10\n";
// Seed 1's toss goes to the user, who bats and buys the whole innings.
constexpr const char* kToTheInningsBreak =
    "click Canvas/Gates/TossPanel/Selection/HeadsButton\nuntil Canvas/Gates/BatBowlPanel active 5\n"
    "click Canvas/Gates/BatBowlPanel/Selection/BatButton\n"
    "click Canvas/BatsmanSelectionPanel/BattingEntries/Row0\nclick Canvas/BatsmanSelectionPanel/BattingEntries/Row1\n"
    "click Canvas/BatsmanSelectionPanel/ConfirmButton\nclick Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton\n"
    "until Canvas/HUD active 30\nclick Canvas/HUD/MatchButtons/AutoplayButton\nclick Canvas/AutoplayScreen/InningsButton\n"
    "until Canvas/AutoplayScreen/Loading inactive 5\nclick-if-shown Canvas/OverCompletePanel/ContinueButton\n"
    "until Canvas/InningsCompletePanel active 5\n";

TEST_P(SavePoints, TheMatchTakenUpThereIsAutoplayedToAResultThatFitsTheCards) {
  testing_support::TempFolder data;
  const std::string script = (data.Path() / "save.script").string();
  std::ofstream(script) << GetParam().steps << "save\nquit\n";
  int code = -1;
  const std::string first = testing_support::RunCricketIn(data.Path(), script, code, "--seed 1");
  ASSERT_EQ(code, 0) << first;
  ASSERT_TRUE(std::filesystem::exists(data.Path() / "T20MatchSaved.json")) << first;
  const std::string second = testing_support::RunCricketIn(data.Path(), Script("resume-match.script"), code, "--seed 2");
  ASSERT_EQ(code, 0) << second;
  ExpectAPlausibleResult(second);
}

INSTANTIATE_TEST_SUITE_P(
    SavedMatchScript, SavePoints,
    ::testing::Values(SavePoint{"AtTheLineUp", kToTheLineUp},
                      SavePoint{"AtTheToss", std::string(kToTheLineUp) + kToTheToss},
                      SavePoint{"AtTheInningsBreak", std::string(kToTheLineUp) + kToTheToss + kToTheInningsBreak}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedMatchScript, ResumingWithoutASaveSaysSo) {
  int code = -1;
  const std::string out = testing_support::RunCricketOn("resume T20\nquit\n", code);
  EXPECT_NE(code, 0);
  EXPECT_NE(out.find("there is no saved T20 match"), std::string::npos) << out;
}

TEST(SavedMatchScript, AFailedSaveIsReportedThoughAnOlderSaveIsThere) {
  testing_support::TempFolder data;
  const auto file = data.Path() / "T20MatchSaved.json";
  std::ofstream(file) << "an older save";
  const std::string script = (data.Path() / "save.script").string();
  std::ofstream(script) << "tutorial off\nmatch T20 India vs New Zealand\nuntil Canvas/LineupScreen active 12\nsave\nquit\n";
  // No file above 100 KB can be written (in either shell's blocks), and a saved match is larger: the
  // write fails as on a full disk, and the game lives to say so.
  int code = -1;
  const std::string out = testing_support::RunCommand(
      "ulimit -f 100; " + testing_support::CricketCommand(data.Path(), script, "--seed 1"), code);
  EXPECT_NE(code, 0);
  EXPECT_NE(out.find("save: the match was not saved"), std::string::npos) << out;
  EXPECT_EQ(testing_support::FileBytes(file), "an older save");
}

TEST(SavedMatchScript, AKillWhileSavingLeavesTheOldOrTheNewSaveWhole) {
  testing_support::TempFolder data;
  const std::string script = (data.Path() / "saves.script").string();
  {
    std::ofstream out(script);
    out << "match T20 India vs New Zealand\nuntil Canvas/LineupScreen active 12\n";
    for (int i = 0; i < 3000; ++i) out << "save\n";
    out << "quit\n";
  }
  const auto file = data.Path() / "T20MatchSaved.json";
  // How long after a run's first new save the kill comes, in milliseconds.
  for (const int delay : {0, 2, 5, 9, 17, 31, 47, 73}) {
    const auto before = std::filesystem::exists(file) ? std::filesystem::last_write_time(file)
                                                      : std::filesystem::file_time_type::min();
    const pid_t pid = testing_support::Spawn({CRICKET_BINARY, "--headless", "--seed", "1", "--data-dir",
                                              data.Path().string(), "--script", script});
    ASSERT_GT(pid, 0);
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
      if (std::filesystem::exists(file) && std::filesystem::last_write_time(file) != before) break;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(std::filesystem::exists(file)) << "killed after " << delay << " ms";
    Save save;
    const auto read = platform::Json::FromText(testing_support::FileBytes(file), save);
    ASSERT_TRUE(read.ok) << "killed after " << delay << " ms: " << read.error;
    EXPECT_EQ(GameSaveLoadSystem::Inconsistency(save), std::nullopt) << "killed after " << delay << " ms";
  }
  // A kill between a temporary file's creation and its rename leaves it; the next start removes it.
  testing_support::WriteBytes(data.Path() / ".T20MatchSaved.json.Ab12Cd", "half a save");
  const std::string quit = (data.Path() / "quit.script").string();
  std::ofstream(quit) << "quit\n";
  int code = -1;
  testing_support::RunCricketIn(data.Path(), quit, code, "--seed 1");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
    if (entry.path().filename().string().starts_with(".T20MatchSaved.json."))
      left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{});
  EXPECT_TRUE(std::filesystem::exists(file));
}

// The two-over match played live up to its last ball, which never comes: however late a loaded
// machine lands the kill, the match has not ended and taken its save with it. A kill that comes
// after the script's end finds the game gone and its save on disk, as one at any moment must.
std::string LivePlayWithoutItsEnd(const testing_support::TempFolder& folder) {
  const std::string text = testing_support::FileBytes(Script("display-match.script"));
  const std::size_t lastSwipe = text.rfind("\nswipe ");
  const std::string path = (folder.Path() / "live-play.script").string();
  std::ofstream(path) << text.substr(0, lastSwipe + 1) << "wait 600\n";
  return path;
}

// The script played with its save in `data`, started and waited for until its first save.
pid_t StartUntilFirstSave(const testing_support::TempFolder& data, const std::filesystem::path& file,
                          const std::string& script) {
  std::filesystem::remove(file);
  const pid_t pid = testing_support::Spawn({CRICKET_BINARY, "--headless", "--seed", "11", "--data-dir",
                                            data.Path().string(), "--script", script});
  const auto start = std::chrono::steady_clock::now();
  while (pid > 0 && !std::filesystem::exists(file) &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  return pid;
}

// A live match saves at every ball's end and gate, each save written while play goes on: a kill at
// any moment of it finds the save of a ball, whole and sealed as the game wrote it.
TEST(SavedMatchScript, AKillAtAnyMomentOfLivePlayLeavesAWholeSave) {
  testing_support::TempFolder data, scripts;
  const std::string script = LivePlayWithoutItsEnd(scripts);
  const auto file = data.Path() / "T20MatchSaved.json";
  // The kills fall within the play after the first save, as long as it takes on this machine now:
  // a faster game or a slower machine moves the window.
  const pid_t timed = StartUntilFirstSave(data, file, script);
  ASSERT_GT(timed, 0);
  const auto firstSave = std::chrono::steady_clock::now();
  waitpid(timed, nullptr, 0);
  const auto span =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - firstSave);
  std::random_device device;
  const unsigned seed = device();
  std::mt19937 draw(seed);
  std::uniform_int_distribution<long long> delay(0, span.count());
  for (int trial = 0; trial < 50; ++trial) {
    const long long micros = delay(draw);
    SCOPED_TRACE("trial " + std::to_string(trial) + " of draw seed " + std::to_string(seed) + ", killed " +
                 std::to_string(micros) + " us after the first save of " + std::to_string(span.count()));
    const pid_t pid = StartUntilFirstSave(data, file, script);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(micros));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string text = testing_support::FileBytes(file);
    const auto opened = SavedMatchSeal::Open(text);
    ASSERT_EQ(opened.state, SavedMatchSeal::State::Intact);
    Save save;
    const auto read = platform::Json::FromText(opened.content, save);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(GameSaveLoadSystem::Inconsistency(save), std::nullopt);
  }
}

}  // namespace

// Each mode's button offers its saved match, and the offer's yes takes it up in the match scene.
TEST(SavedMatchScript, EachModesButtonInTheMenuOffersItsSavedMatchAndTakesItUp) {
  int code = -1;
  const std::string out = testing_support::RunCricket(Script("resume-from-menu.script"), code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  // Each offer's dump, then the scene it led to (the log may come between).
  const std::string offer = "SavedGamePanel\n  Heading  text=\"SAVED MATCH\"";
  int taken = 0;
  for (auto at = out.find(offer); at != std::string::npos; at = out.find(offer, at + 1)) {
    const auto next = out.find(offer, at + 1);
    const auto scene = out.find("\nGameplay\n", at);
    if (scene != std::string::npos && scene < next) ++taken;
  }
  EXPECT_EQ(taken, 3) << out;
  EXPECT_EQ(out.find("SavedGamePanel (inactive)"), std::string::npos) << out;
}
