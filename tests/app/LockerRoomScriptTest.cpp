// The locker room played as a person plays it, from the menu's button: a kit bought after the
// consent and worn, a trophy kit too dear, the kit taken off and on, a stadium chosen, back home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunCricket.h"

namespace {

// The dumps of one object in order: each from its line (the name at the start of a line, then its
// state) to the end of its indented children.
std::vector<std::string> Dumps(const std::string& printed, const std::string& name) {
  const std::string out = "\n" + printed;
  std::vector<std::string> dumps;
  for (auto start = out.find("\n" + name); start != std::string::npos; start = out.find("\n" + name, start + 1)) {
    const char after = out[start + 1 + name.size()];
    if (after != '\n' && after != ' ') continue;
    std::size_t end = out.find('\n', start + 1) + 1;
    while (end < out.size() && out[end] == ' ') end = out.find('\n', end) + 1;
    dumps.push_back(out.substr(start + 1, end - start - 1));
  }
  return dumps;
}

bool Has(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

TEST(LockerRoomScript, AKitIsBoughtAfterConsentAndWornWhileTheWalletFalls) {
  int code = -1;
  const std::string out =
      testing_support::RunCricket(std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/locker-room.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  const auto card = Dumps(out, "Card_FishEye"), wallet = Dumps(out, "Wallet"), batsman = Dumps(out, "Batsman");
  ASSERT_EQ(card.size(), 2u) << out;
  ASSERT_EQ(wallet.size(), 3u) << out;
  ASSERT_EQ(batsman.size(), 3u) << out;
  // On sale at 400 gold balls, then owned and worn.
  EXPECT_TRUE(Has(card[0], "BallPrice\n    Icon  sprite=\"Currency/GoldBall\"\n    Value  text=\"400\"")) << card[0];
  EXPECT_TRUE(Has(card[0], "BuyButton  button")) << card[0];
  EXPECT_TRUE(Has(card[1], "BuyButton (inactive)")) << card[1];
  EXPECT_TRUE(Has(card[1], "UnequipButton  button")) << card[1];
  // The consent came before the payment, the payment once.
  EXPECT_TRUE(Has(Dumps(out, "ConsentPanel").at(0), "YesButton  button")) << out;
  EXPECT_TRUE(Has(Dumps(out, "ItemRewardPanel").at(0), "Message  text=\"Fish Eye\"")) << out;
  const std::string before = "Value  text=\"2000\"", after = "Value  text=\"1600\"";
  EXPECT_TRUE(Has(wallet[0], before)) << wallet[0];
  EXPECT_TRUE(Has(wallet[1], after)) << wallet[1];
  EXPECT_TRUE(Has(wallet[2], after)) << "the trophy kit was too dear: " << wallet[2];
  // The team's kit, the bought one, the team's again when it came off.
  EXPECT_TRUE(Has(batsman[0], "Locker/TeamKits/India")) << batsman[0];
  EXPECT_TRUE(Has(batsman[1], "Locker/Batsmen/FishEye")) << batsman[1];
  EXPECT_TRUE(Has(batsman[2], "Locker/TeamKits/India")) << batsman[2];
  EXPECT_TRUE(Has(Dumps(out, "NotEnoughTrophiesPanel").at(0), "NOT ENOUGH TROPHIES")) << out;
  // One stadium worn: the one chosen.
  const std::string stadiums = Dumps(out, "Row0").at(0);
  const auto oval = stadiums.find("Card_Oval");
  ASSERT_NE(oval, std::string::npos) << stadiums;
  EXPECT_TRUE(Has(stadiums.substr(oval), "Caption  text=\"EQUIPPED\"")) << stadiums;
  EXPECT_FALSE(Has(stadiums.substr(0, oval), "EQUIPPED")) << stadiums;
  EXPECT_TRUE(Has(out, "\nMenuScene\nCountry\n")) << out;
}

}  // namespace
