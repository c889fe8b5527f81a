// The game's wallet and its backend, run as a player runs the game: with an account stored, each
// change of the wallet reaches the local backend server; with no server at all, the start stays
// quiet and goes on.
#include <gtest/gtest.h>

#include <sodium.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "AccountOnLocalServer.h"
#include "RunCricket.h"
#include "ScriptPipe.h"
#include "backend-server/BackendServer.h"
#include "backend-server/SqliteStorage.h"
#include "backend/BackendSettings.h"
#include "backend/RawHttp.h"
#include "data/PF_BackendData.h"
#include "menus/SplashSequence.h"
#include "platform/DataFolder.h"
#include "platform/PlainPrefs.h"
#include "platform/PrefsStore.h"
#include "platform/ScopedEnv.h"
#include "platform/SecurePrefs.h"

namespace {

using testing_support::RawHttp;
using testing_support::ScopedEnv;
using testing_support::TempFolder;

// Both tests start with these lines and append their own. The text ends with a line break, so the
// next line can follow directly.
constexpr const char* kToHome = R"(until Canvas/DefaultTeamSelection active 5
click Canvas/DefaultTeamSelection/CountryPick/NextButton
click Canvas/DefaultTeamSelection/CountryPick/NextButton
click Canvas/DefaultTeamSelection/CountryPick/NextButton
click Canvas/DefaultTeamSelection/CountryPick/NextButton
click Canvas/DefaultTeamSelection/CountryPick/NextButton
wait 0.6
click Canvas/DefaultTeamSelection/CountryPick/TickButton
wait 0.7
click Canvas/DefaultTeamSelection/PlayerPanel/Buttons/DoneButton
wait 0.2
)";

// The stream is a temporary that is destroyed at the end of its statement, so the script is
// flushed and closed before its path goes to the game. A second call on the same folder overwrites
// the first script.
std::string Script(const TempFolder& folder, const std::string& text) {
  const std::string path = (folder.Path() / "run.script").string();
  std::ofstream(path) << text;
  return path;
}

// The output's lines that hold `fragment`.
int LinesWith(const std::string& output, const std::string& fragment) {
  std::istringstream lines(output);
  int count = 0;
  // A line counts once however often it holds the fragment: "a", "aba" and "b" searched for "a"
  // give 2.
  for (std::string line; std::getline(lines, line);) count += line.find(fragment) != std::string::npos;
  return count;
}

TEST(WalletBackendScript, WithAnAccountStoredEachWalletChangeReachesTheServer) {
  TempFolder temp;
  const auto data = temp.Path() / "game";
  testing_support::AccountOnLocalServer account(temp.Path(), data);
  ASSERT_TRUE(account.running());

  // Driven line by line, so the game runs while the test waits for the server to hear of it.
  testing_support::ScriptPipe game(data);
  ASSERT_TRUE(game.running());
  // The wallet is dumped on both sides of the change, so the output shows the stored balance first
  // and the new one after it.
  std::istringstream lines(std::string(kToHome) + "dump CurrencyManager\nwallet 750\ndump CurrencyManager\n");
  for (std::string line; std::getline(lines, line);) ASSERT_TRUE(game.Send(line));
  // Sending a line does not wait for its result. The 750 line comes from the last dump, so once it
  // shows up the earlier dump is in the output too and can be counted.
  ASSERT_TRUE(game.WaitFor("wallet: gold balls 750, trophies 20, diamonds 1")) << game.output();
  EXPECT_EQ(LinesWith(game.output(), "wallet: gold balls 500, trophies 20, diamonds 1"), 1) << game.output();

  auto profile = [&account] { return account.Profile(); };
  const auto start = std::chrono::steady_clock::now();
  // Each pass fetches the profile anew and gives the game a short wait to run, so its requests can
  // go on. After ten seconds the loop just ends, and the checks below report what is missing.
  while (profile()["userStat"]["currency_ball"] != 750 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    ASSERT_TRUE(game.Send("wait 0.05"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(game.Send("quit"));
  EXPECT_EQ(game.Finish(), 0) << game.output();
  // Fetched once after the game has ended, so the four checks read the same state. The script
  // changes only the gold balls; the trophies must still arrive as 20, in both places that hold
  // them.
  const auto held = profile();
  EXPECT_EQ(held["userStat"]["currency_ball"], 750);
  EXPECT_EQ(held["userStat"]["currency_trophies"], 20);
  EXPECT_EQ(held["purchase"]["purchaseItems"]["currency_ball"], 750);
  EXPECT_EQ(held["purchase"]["purchaseItems"]["currency_trophies"], 20);
}

TEST(WalletBackendScript, AStartWithNoServerStaysQuiet) {
  TempFolder temp;
  // Starts at a value the test does not accept, so the check for 0 cannot pass by default.
  int exitCode = -1;
  // Port 9 (discard) on loopback: nothing listens there.
  const std::string output = testing_support::RunCommand(
      "CRICKET_BACKEND_URL=http://127.0.0.1:9/ " +
          testing_support::CricketCommand(temp.Path() / "game", Script(temp, std::string(kToHome) + R"(wallet 600
wait 1
dump CurrencyManager
quit
)")),
      exitCode);
  ASSERT_EQ(exitCode, 0) << output;
  EXPECT_EQ(LinesWith(output, "wallet: gold balls 600"), 1) << output;
  EXPECT_EQ(LinesWith(output, "[warning]"), 0) << output;
  EXPECT_EQ(LinesWith(output, "[error]"), 0) << output;
  // One mention of the backend is allowed, and none passes as well.
  EXPECT_LE(LinesWith(output, "backend"), 1) << output;
}

}  // namespace
