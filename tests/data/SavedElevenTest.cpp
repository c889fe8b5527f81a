/*
 * Checks that a chosen eleven survives being written to the encrypted preferences and read back,
 * and that bad stored text costs only the records it touches. The tests meet at one string under a
 * single key: Store writes JSON records with a star after each, and Restore turns that string back
 * into new player objects. The fixture supplies the roster that names are looked up in, and a
 * PlayerMaker that must exist before a test asks for the shared instance.
 */
#include <gtest/gtest.h>

#include "RosterFixture.h"
#include "data/PlayerMaker.h"
#include "data/SavedEleven.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/SecurePrefs.h"

namespace {

using testing_support::Cells;

class SavedElevenTest : public ::testing::Test {
 protected:
  static std::vector<Cells> Rows() {
    // Twelve rows leave one player outside the eleven. No row gives a level or a slot, which is
    // why an untouched player is expected with level 0 and slot -1.
    std::vector<Cells> rows;
    for (int i = 0; i < 12; ++i)
      rows.push_back({{"Player Name", "Player " + std::to_string(i)},
                      {"Player Display Name", "P. " + std::to_string(i)},
                      {"Team Name", "Red"},
                      {"Batting Order", std::to_string(i)}});
    return rows;
  }
  void SetUp() override {
    fixture_.runtime.CreateObject("maker").AddComponent<PlayerMaker>();
    fixture_.runtime.Step();
  }
  testing_support::RosterFixture fixture_{testing_support::TeamsTable(Rows())};
};

TEST_F(SavedElevenTest, AnElevenRoundTripsThroughTheEncryptedStore) {
  PlayerList eleven = fixture_.Roster().GetTeamData("Red")->GetPlayersList(11);
  PlayerMaker& maker = *PlayerMaker::GetSharedInstance();
  eleven[3] = maker.MakeAplayer("Player 3", 2, 1, "Red", "Captain * Star");  // a "*" in a name
  // This display name equals the roster's own "P. 7", so the user-defined name must come back
  // empty, while "Captain * Star" differs from the roster and must be kept.
  eleven[7] = maker.MakeAplayer("Player 7", 3, 0, "Red", "P. 7");
  SavedEleven::Store(eleven);

  const std::string stored = platform::SecurePrefs::GetString(PF_Constants::TOP_ELEVEN_DATA);
  // Eleven records give eleven stars, so the star inside the captain's name cannot be stored as a
  // plain one.
  EXPECT_EQ(std::count(stored.begin(), stored.end(), '*'), 11);
  EXPECT_EQ(stored.back(), '*');
  SingleplayerName first;
  ASSERT_TRUE(platform::Json::FromText(stored.substr(0, stored.find('*')), first).ok);
  EXPECT_EQ(
      platform::Json::ToText(first),
      R"({"playerName":"Player 0","playerLevel":0,"playerSlotNum":-1,"teamName":"Red","DisplayThisName":"P. 0"})");

  const PlayerList restored = SavedEleven::Restore();
  ASSERT_EQ(restored.size(), 11u);
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(restored[i]->playerName, eleven[i]->playerName);
    EXPECT_EQ(restored[i]->DisplayThisName, eleven[i]->DisplayThisName);
    EXPECT_NE(restored[i], eleven[i]);  // copies, never the roster's or the caller's objects
  }
  EXPECT_EQ(restored[3]->_playerAttributes.playerLevel, 2);
  EXPECT_EQ(restored[3]->_playerAttributes.slotNumber, 1);
  EXPECT_EQ(restored[3]->playerUserDefinedDisplayName, "Captain * Star");
  EXPECT_EQ(restored[7]->_playerAttributes.slotNumber, 0);
  EXPECT_EQ(restored[7]->playerUserDefinedDisplayName, "");
  EXPECT_EQ(restored[0]->_playerAttributes.slotNumber, -1);
}

TEST_F(SavedElevenTest, DamagedRecordsAreSkippedAndTheRestKept) {
  const std::string good0 =
      R"({"playerName":"Player 0","playerLevel":1,"playerSlotNum":-1,"teamName":"Red","DisplayThisName":"P. 0"})";
  const std::string good1 =
      R"({"playerName":"Player 1","playerLevel":0,"playerSlotNum":2,"teamName":"Red","DisplayThisName":"A*B"})";
  const std::string good2 =
      R"({"playerName":"Player 2","playerLevel":0,"playerSlotNum":-1,"teamName":"Red","DisplayThisName":"P. 2"})";
  struct Case {
    const char* name;
    std::string stored;
    std::vector<std::string> players;
  };
  // A bare star inside "A*B" must not split its record, and a last record without its star still
  // counts. The thirty characters kept of good1 end before its closing brace, so that one is
  // dropped. The ten-megabyte record names Player 1, whom the roster has, so his absence shows
  // that the record itself was refused.
  const std::vector<Case> cases = {
      {"an unescaped star inside a name",
       good0 + "*" + good1 + "*" + good2 + "*",
       {"Player 0", "Player 1", "Player 2"}},
      {"truncated", good0 + "*" + good1.substr(0, 30), {"Player 0"}},
      {"garbage between records", good0 + "*{oops*" + good2 + "*", {"Player 0", "Player 2"}},
      {"a record of the wrong shape",
       good0 + R"(*{"playerName":3}*[1,2]*)" + good2 + "*",
       {"Player 0", "Player 2"}},
      {"a player the roster lacks", good0 + R"(*{"playerName":"Nobody","teamName":"Red"}*)", {"Player 0"}},
      {"no final star", good0 + "*" + good2, {"Player 0", "Player 2"}},
      {"deeply nested",
       good0 + R"(*{"playerName":)" + std::string(100000, '[') + std::string(100000, ']') +
           R"(,"teamName":"Red","a":1,"b":2}*)" + good2 + "*",
       {"Player 0", "Player 2"}},
      {"a name of ten megabytes",
       good0 + R"(*{"playerName":"Player 1","teamName":"Red","DisplayThisName":")" +
           std::string(10 << 20, 'A') + R"("}*)" + good2 + "*",
       {"Player 0", "Player 2"}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    platform::SecurePrefs::SetString(PF_Constants::TOP_ELEVEN_DATA, c.stored);
    std::vector<std::string> names;
    for (const auto& p : SavedEleven::Restore()) names.push_back(p->playerName);
    EXPECT_EQ(names, c.players) << c.name;
  }
}

// Nothing is written first, so this test depends on starting with a store that holds no eleven
// from an earlier one.
TEST_F(SavedElevenTest, NothingStoredGivesNoEleven) {
  EXPECT_TRUE(SavedEleven::Restore().empty());
}

}  // namespace
