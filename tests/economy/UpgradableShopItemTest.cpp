// A skill card's own steps: its level bounds, what the upgrade button does, what its tile shows,
// and reading the card catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "economy/UpgradableShopItem.h"

namespace {

using Outcome = UpgradableShopItem::Upgrade::Outcome;

// A bought card with one upgrade price for each level up to the default limit of 3. Its name has a
// dash and a digit for the test of message names.
UpgradableShopItem Card(int level, int limit = 3) {
  UpgradableShopItem card;
  card.name = "Power Hitter-2";
  card.bought = true;
  card.level = level;
  card.limit = limit;
  card.upgradePrice = {100, 250, 600};
  return card;
}

TEST(UpgradableShopItem, LevelsStayBetweenNoneAndTheLimit) {
  UpgradableShopItem card = Card(2);
  // 2 + 5 would be 7 and stops at the limit of 3. Below, two decreases from 1 reach 0 and stay
  // there.
  card.IncreaseLevelOfItem(5);
  EXPECT_EQ(card.GetLevelOfItems(), 3);
  card.SetLevelOfItems(1);
  card.DecreaseLevelOfItem();
  card.DecreaseLevelOfItem();
  EXPECT_EQ(card.GetLevelOfItems(), 0);
}

TEST(UpgradableShopItem, TheNameInMessagesLosesDigitsAndDashes) {
  EXPECT_EQ(Card(0).MessageName(), "POWER HITTER");
}

TEST(UpgradableShopItem, TheUpgradeButtonDecidesByLevelBallsAndConsent) {
  struct Case {
    const char* what;
    int level, balls;
    bool consent;
    Outcome outcome;
    int price, newLevel;
    bool full;
    std::string message;
  };
  // The cases fix the order of the decision: the limit comes first, then the balls, then the
  // consent. At level 3 even 9999 balls buy nothing, 249 against 250 is refused although consent
  // was given, and exactly 250 is enough to be asked. Unless the outcome is Upgraded, newLevel
  // equals the old level.
  const Case cases[] = {
      {"at the limit only says so", 3, 9999, true, Outcome::FullyUpgraded, 0, 3, true, "POWER HITTER\nCARD FULLY UPGRADED"},
      {"short of balls", 1, 249, true, Outcome::NotEnoughBalls, 250, 1, false, ""},
      {"asks first", 1, 250, false, Outcome::AskConsent, 250, 1, false, ""},
      {"a first upgrade", 0, 100, true, Outcome::Upgraded, 100, 1, false, "POWER HITTER CARD\nUPGRADED"},
      {"the last upgrade fills the card", 2, 600, true, Outcome::Upgraded, 600, 3, true, "POWER HITTER\nCARD FULLY UPGRADED"},
  };
  for (const Case& c : cases) {
    // The decision is made on a fresh card for each case and comes back as a value, so the price,
    // new level and message can be compared without a wallet or a dialog.
    const UpgradableShopItem::Upgrade step = Card(c.level).DecideUpgrade(c.balls, c.consent);
    EXPECT_EQ(step.outcome, c.outcome) << c.what;
    EXPECT_EQ(step.price, c.price) << c.what;
    EXPECT_EQ(step.newLevel, c.newLevel) << c.what;
    EXPECT_EQ(step.limitExceeded, c.full) << c.what;
    EXPECT_EQ(step.message, c.message) << c.what;
  }
}

TEST(UpgradableShopItem, TheTileShowsWhatTheCardAllows) {
  struct Case {
    const char* what;
    bool bought, trophies, attached, full;
    int level;
    bool use, change, buy, trophyPrice, ballPrice, upgrade;
    int upgradePrice, mark;
  };
  // A locked card shows Buy with the price in one currency and has mark -1; a bought one shows its
  // level as the mark. Use and Change exclude each other by whether the card is attached. At level
  // 1 the next upgrade costs upgradePrice[1], which is 250.
  const Case cases[] = {
      {"locked, in trophies", false, true, false, false, 0, false, false, true, true, false, false, 0, -1},
      {"locked, in balls", false, false, false, false, 0, false, false, true, false, true, false, 0, -1},
      {"bought and free", true, false, false, false, 1, true, false, false, false, false, true, 250, 1},
      {"bought and attached", true, false, true, false, 2, false, true, false, false, false, true, 600, 2},
      {"fully upgraded", true, false, true, true, 3, false, true, false, false, false, false, 0, 3},
  };
  for (const Case& c : cases) {
    UpgradableShopItem card = Card(c.level);
    card.bought = c.bought;
    card.purchaseWithTrophy = c.trophies;
    card.equiped = c.attached;
    // Set apart from the level, because the tile takes it as a flag of its own; in the last case
    // it goes with a hidden upgrade button.
    card.limitExceeded = c.full;
    const UpgradableShopItem::Look look = card.DrawnLook();
    EXPECT_EQ(look.unlocked, c.bought) << c.what;
    EXPECT_EQ(look.useShown, c.use) << c.what;
    EXPECT_EQ(look.changeShown, c.change) << c.what;
    EXPECT_EQ(look.buyShown, c.buy) << c.what;
    EXPECT_EQ(look.trophyPriceShown, c.trophyPrice) << c.what;
    EXPECT_EQ(look.ballPriceShown, c.ballPrice) << c.what;
    EXPECT_EQ(look.upgradeShown, c.upgrade) << c.what;
    // The price matters only while the upgrade button is shown, so it is not compared for the
    // other cases.
    if (c.upgrade) {
      EXPECT_EQ(look.upgradePrice, c.upgradePrice) << c.what;
    }
    EXPECT_EQ(look.levelMark, c.mark) << c.what;
  }
}

std::string ShippedCatalogue() {
  // The directory comes from a build definition. A file that cannot be opened gives an empty
  // string, which the tests then meet as the catalogue's text.
  std::ifstream in(std::string(CRICKET_ASSETS_DIR) + "/DataFiles/SkillCards.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(UpgradableShopItem, TheShippedCatalogueNamesElevenCardsInOrder) {
  std::vector<UpgradableShopItem> cards(11);
  // ReadCatalogue returns an empty string on success and a message otherwise. The vector is sized
  // to the eleven cards beforehand.
  ASSERT_EQ(UpgradableShopItem::ReadCatalogue(ShippedCatalogue(), cards), "");
  ASSERT_EQ(cards.size(), 11u);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i].index, static_cast<int>(i));
    EXPECT_FALSE(cards[i].name.empty());
    // One price per level is what lets an upgrade use the current level as its index into the
    // list.
    EXPECT_EQ(cards[i].upgradePrice.size(), static_cast<std::size_t>(cards[i].limit));
    // The price is checked in the currency the card is sold in; nothing is asked of the other one.
    EXPECT_GT(cards[i].purchaseWithTrophy ? cards[i].priceInTrophy : cards[i].priceInBalls, 0) << cards[i].name;
  }
}

TEST(UpgradableShopItem, ABrokenCatalogueIsRefusedAndLeavesTheCardsAlone) {
  const std::string good = ShippedCatalogue();
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    // Changes the first occurrence only. The text looked for must be in the shipped catalogue, as
    // replace throws when find has no match, so editing that file can mean editing these cases.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"not JSON", "{\"cards\": ["},
      {"no cards", "{\"cards\": []}"},
      {"a card of the wrong key", replaced("\"Skill2\"", "\"Skill9\"")},
      {"a limit past the highest level", replaced("\"limit\": 3", "\"limit\": 4")},
      {"one upgrade price short", replaced("[200, 400, 800]", "[200, 400]")},
      {"a negative price", replaced("\"price\": 300", "\"price\": -1")},
      {"a name with the eleven's separator", replaced("Iron Wall", "Iron*Wall")},
      {"a price as text", replaced("\"price\": 300", "\"price\": \"300\"")},
      {"a member too many", replaced("\"limit\": 3", "\"limit\": 3, \"colour\": 1")},
  };
  for (const Case& c : cases) {
    std::vector<UpgradableShopItem> cards(11);
    // The marker shows whether a refused catalogue wrote anything. A wrong entry in a later card
    // must not leave the first one already replaced, so the cards may change only after the whole
    // text has been accepted.
    cards[0].name = "kept";
    EXPECT_NE(UpgradableShopItem::ReadCatalogue(c.text, cards), "") << c.what;
    EXPECT_EQ(cards.size(), 11u) << c.what;
    EXPECT_EQ(cards[0].name, "kept") << c.what;
  }
}

}  // namespace
