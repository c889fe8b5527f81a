// The economy script played against the local backend server with an account stored: the wallet
// falls with the locker room's buys and rises with two days' daily bonus, and the server ends up
// holding what the device holds: the kit bought and worn, the card bought and given, the wallet.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AccountOnLocalServer.h"
#include "ScriptPipe.h"
#include "platform/TempFolder.h"

namespace {

using testing_support::TempFolder;

// The wallet lines of the output, in order.
std::vector<std::string> WalletLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (const auto at = line.find("wallet: "); at != std::string::npos) lines.push_back(line.substr(at));
  return lines;
}

TEST(EconomyScript, BuysAndClaimsMoveTheWalletAndReachTheServer) {
  TempFolder temp;
  const auto data = temp.Path() / "game";
  testing_support::AccountOnLocalServer account(temp.Path(), data);
  ASSERT_TRUE(account.running());
  testing_support::ScriptPipe game(data);
  ASSERT_TRUE(game.running());
  std::ifstream script(std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/economy.script");
  for (std::string line; std::getline(script, line);) {
    if (line != "quit") {
      ASSERT_TRUE(game.Send(line));
    }
  }
  ASSERT_TRUE(game.WaitFor("wallet: gold balls 2100")) << game.output();
  const std::vector<std::string> expected{
      "wallet: gold balls 2000, trophies 20, diamonds 1", "wallet: gold balls 1600, trophies 20, diamonds 1",
      "wallet: gold balls 1300, trophies 20, diamonds 1", "wallet: gold balls 1600, trophies 20, diamonds 1",
      "wallet: gold balls 2100, trophies 20, diamonds 1"};
  EXPECT_EQ(WalletLines(game.output()), expected) << game.output();

  // The posts go while the game runs on.
  const auto start = std::chrono::steady_clock::now();
  auto held = account.Profile();
  while ((held["userStat"]["currency_ball"] != 2100 || held["purchase"]["purchaseItems"]["boughtSkill1"] != "True") &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    ASSERT_TRUE(game.Send("wait 0.05"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    held = account.Profile();
  }
  ASSERT_TRUE(game.Send("quit"));
  EXPECT_EQ(game.Finish(), 0) << game.output();
  held = account.Profile();
  const auto& items = held["purchase"]["purchaseItems"];
  EXPECT_EQ(held["userStat"]["currency_ball"], 2100);
  EXPECT_EQ(items["currency_ball"], 2100);
  EXPECT_EQ(items["boughtFishEye"], "True");
  EXPECT_EQ(items["equipedFishEye"], "True");
  EXPECT_EQ(items["boughtSkill1"], "True");
  EXPECT_EQ(items["equipedSkill1"], "True");
  EXPECT_EQ(items["selectedPlayerNameSkill1"], "Kabir Karnik");
}

}  // namespace
