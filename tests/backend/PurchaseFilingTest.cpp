// Which entries of a server's purchases table reach the device's store, and as what.
#include "backend/PurchaseFiling.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using platform::Json;
using Stored = std::variant<int, std::string>;

TEST(PurchaseFiling, EachEntryIsFiledAsANumberOrATextOrRefused) {
  // One table entry and its fate: the value stored, or nothing and a piece of the refusal's
  // message.
  struct Case {
    const char* key;
    Json::Value value;
    std::optional<Stored> stored;  // nothing: refused
    const char* reason = "";
  };
  // The key decides the type: "7" becomes the number 7 under a currency key, while " 12" stays
  // text, space included, under a text key. The out-of-range values lie just past the 32-bit
  // limits, 2147483647 and -2147483648, and the long text is one byte over its limit. Keys are
  // matched by case, so "fisheye" is refused where "FishEye" is taken.
  const Case cases[] = {
      {"currency_ball", 900, Stored(900)},
      {"currency_trophies", "7", Stored(7)},
      {"currency_diamonds", -2, Stored(-2)},
      {"levelSkill3", "2", Stored(2)},
      {"selectedPlayerSkill11", -1, Stored(-1)},
      {"FishEye", "gold", Stored(std::string("gold"))},
      {"boughtHelicopter", "True", Stored(std::string("True"))},
      {"equipedQBW", "False", Stored(std::string("False"))},
      {"selectedPlayerNameSkill1", "", Stored(std::string())},
      {"limitExceededSkill4", " 12", Stored(std::string(" 12"))},
      {"currency_ball", "gold", std::nullopt, "\"currency_ball\" is not a whole number"},
      {"currency_ball", 2147483648LL, std::nullopt, "not a 32-bit whole number"},
      {"levelSkill1", -2147483649LL, std::nullopt, "not a 32-bit whole number"},
      {"levelSkill1", 2.5, std::nullopt, "not a 32-bit whole number"},
      {"boughtFishEye", true, std::nullopt, "holds a boolean"},
      {"boughtFishEye", nullptr, std::nullopt, "holds null"},
      {"equipedOval", Json::Value::object(), std::nullopt, "holds a dictionary"},
      {"equipedOval", Json::Value::array(), std::nullopt, "holds a list"},
      {"FishEye", std::string(PurchaseFiling::kMaxTextBytes + 1, 'x'), std::nullopt, "longer than 256 bytes"},
      {"prefs_secret", "1", std::nullopt, "\"prefs_secret\" is not a key of the purchases table"},
      {"FirstTimeCurrency", 0, std::nullopt, "not a key"},
      {"boughtSkill12", "True", std::nullopt, "not a key"},
      {"levelFishEye", 1, std::nullopt, "not a key"},
      {"fisheye", "x", std::nullopt, "not a key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    // Each entry is filed in a table of its own, so one case cannot affect another.
    const PurchaseFiling::Result filed = PurchaseFiling::File(Json::Value{{c.key, c.value}});
    if (c.stored) {
      ASSERT_EQ(filed.entries.size(), 1u);
      EXPECT_EQ(filed.entries.front().key, c.key);
      // Variants are equal when both type and value agree, so the text "7" would not pass for the
      // number 7.
      EXPECT_EQ(filed.entries.front().value, *c.stored);
      // The entry is converted but the table is not: a trophies value sent as "7" is filed as a
      // number and stays text here.
      EXPECT_EQ(filed.table, (Json::Value{{c.key, c.value}})) << "the table keeps what the server sent";
      EXPECT_TRUE(filed.refused.empty());
    } else {
      EXPECT_TRUE(filed.entries.empty());
      EXPECT_TRUE(filed.table.empty());
      ASSERT_EQ(filed.refused.size(), 1u);
      // Looks for the reason anywhere in the message, so a case may give just the part that
      // matters.
      EXPECT_NE(filed.refused.front().find(c.reason), std::string::npos) << filed.refused.front();
    }
  }
}

TEST(PurchaseFiling, TheWalletsBalancesAreSeenOnlyWhenFiled) {
  const PurchaseFiling::Result both =
      PurchaseFiling::File({{"boughtFishEye", "True"}, {"currency_trophies", "31"}, {"currency_ball", 640}});
  EXPECT_EQ(both.balls, 640);
  EXPECT_EQ(both.trophy, 31);
  std::vector<std::string> order;
  for (const auto& entry : both.entries) order.push_back(entry.key);
  // Entries keep the table's order; sorted by name, currency_ball would come before
  // currency_trophies.
  EXPECT_EQ(order, (std::vector<std::string>{"boughtFishEye", "currency_trophies", "currency_ball"}));

  // A boolean and a text that is no number are both refused, so neither balance may be reported.
  const PurchaseFiling::Result refused = PurchaseFiling::File({{"currency_ball", true}, {"currency_trophies", "x"}});
  EXPECT_FALSE(refused.balls);
  EXPECT_FALSE(refused.trophy);
  EXPECT_EQ(refused.refused.size(), 2u);
}

}  // namespace
