#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

// A player buys a skill card in the locker room through its consent, upgrades it and gives it to
// a player of his eleven, who then shows on the card at its level.
TEST(SkillCardScript, ABoughtCardUpgradedAndAttachedShowsItsHolder) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/skill-card.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("Picture  sprite=\"SkillCards/Locked\""), std::string::npos) << out;
  EXPECT_NE(out.find("ConsentPanel\n  Heading  text=\"ARE YOU SURE?\""), std::string::npos) << out;
  EXPECT_NE(out.find("Message  text=\"IRON WALL\\nPurchased\""), std::string::npos) << out;
  const std::string card = out.substr(out.rfind("Skill1\n"));
  EXPECT_NE(card.find("Picture  sprite=\"SkillCards/Skill1\""), std::string::npos) << card;
  EXPECT_NE(card.find("    Level1  text=\"LEVEL 1/3\""), std::string::npos) << card;
  EXPECT_NE(card.find("  EquipedPanel\n    PlayerName  text=\"Kabir Karnik\""), std::string::npos) << card;
  EXPECT_NE(card.find("  ChangeButton  button"), std::string::npos) << card;
  EXPECT_NE(card.find("Amount  text=\"400\""), std::string::npos) << "the next upgrade's price\n" << card;
}
