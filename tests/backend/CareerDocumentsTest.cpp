/*
 * Checks the exchange between the local career store and the JSON documents sent to the backend,
 * in both directions. Filling copies stored figures into a document section, and filing writes a
 * section back to the store and returns how many values it refused. Both work on the mode in the
 * global MenuModesController::matchMode, which has to be set before each call. The main test fills
 * documents for every mode, wipes the store, files them and expects the same figures.
 */
#include "backend/CareerDocuments.h"

#include <gtest/gtest.h>

#include <string>

#include "data/CareerStore.h"
#include "data/Player_Stats.h"
#include "economy/Currency.h"
#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"

namespace {

using Json = CareerDocuments::Json;

// Gives each test its own data folder, and undoes the global state the tests change.
class CareerDocumentsTest : public ::testing::Test {
 protected:
  CareerDocumentsTest() { platform::DataFolder::SetPath(temp_.Path()); }
  // The body runs before temp_ is destroyed, so the store is closed while its folder still exists.
  ~CareerDocumentsTest() override {
    MenuModesController::matchMode = MatchMode::None;
    platform::PrefsStore::Instance().Close();
  }

  // The mode is set first because the same key holds a separate value in each mode. It stays set
  // afterwards, so a test must choose the mode again before it fills or files. The suffix names a
  // player or a team; without it the key is the user's own.
  static void Store(MatchMode mode, std::string_view key, int value, std::string_view suffix = {}) {
    MenuModesController::matchMode = mode;
    CareerStore::Set(Player_Stats::StatsKey(key, suffix), value);
  }
  static int Stored(MatchMode mode, std::string_view key, std::string_view suffix = {}) {
    MenuModesController::matchMode = mode;
    return CareerStore::Get<int>(Player_Stats::StatsKey(key, suffix));
  }

  // Filling creates no missing dictionaries, so the five it writes to have to be there beforehand.
  static Json UserSection() {
    Json section = Json::object();
    for (const char* part : {"singlePlayer", "multiPlayer", "batsman", "bowler", "fielder"}) section[part] = Json::object();
    return section;
  }

  testing_support::TempFolder temp_;
};

// Section returns a pointer into the document itself, so writes through it change the document. It
// gives null when the mode's entry is not a dictionary, when the mode is None, or when the
// document is a list.
TEST_F(CareerDocumentsTest, SectionIsTheRootForOneDayAndTheModesDictionaryOtherwise) {
  Json document = {{"T20", {{"a", 1}}}, {"TestMatch", "not a dictionary"}};
  EXPECT_EQ(CareerDocuments::Section(document, MatchMode::ODI), &document);
  ASSERT_NE(CareerDocuments::Section(document, MatchMode::T20), nullptr);
  EXPECT_EQ((*CareerDocuments::Section(document, MatchMode::T20))["a"], 1);
  EXPECT_EQ(CareerDocuments::Section(document, MatchMode::TestMatch), nullptr);
  EXPECT_EQ(CareerDocuments::Section(document, MatchMode::None), nullptr);
  Json list = Json::array();
  EXPECT_EQ(CareerDocuments::Section(list, MatchMode::ODI), nullptr);
}

TEST_F(CareerDocumentsTest, UserSectionTakesEachFieldFromItsKeyOfTheCurrentMode) {
  struct Case {
    const char* object;
    const char* field;
    const char* key;
  };
  // One field of each group, the odd key names among them.
  const Case cases[] = {{"singlePlayer", "total_matches_won", "_matchesWon"},
                        {"multiPlayer", "total_matches_lost", "_multiplayerMatchesLost"},
                        {"batsman", "hundred_scored", "_hundredsScored"},
                        {"batsman", "no_dismissed", "_wicketsLost"},
                        {"batsman", "fastest_fifty", "_fastestFiftyBalls"},
                        {"bowler", "total_wicket_taken", "_WicketsScored"},
                        {"bowler", "best_bowling_figures_wicket", "_bestBowlingFiguresWickets"},
                        {"bowler", "total_extra_given", "_allTimeExtrasGiven"},
                        {"fielder", "total_run_out_executed", "_runoutsExecuted"}};
  int value = 10;
  for (const Case& c : cases) {
    Store(MatchMode::T20, c.key, value);
    // The one-day value is 1000 higher, so a field read from the wrong mode gives 1010 where 10 is
    // expected.
    Store(MatchMode::ODI, c.key, 1000 + value);
    ++value;
  }
  Json section = UserSection();
  // The loop ends with ODI set, so T20 has to be chosen again here.
  MenuModesController::matchMode = MatchMode::T20;
  CareerDocuments::FillUserSection(section);
  value = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(section[c.object][c.field], value++);
  }
}

// The totals at the root of a section are sums: 7 + 2 = 9 played and 4 + 1 = 5 won. Losses were
// never stored and count as 0.
TEST_F(CareerDocumentsTest, UserTotalsAddSingleAndMultiplayerAndNamesStayTexts) {
  Store(MatchMode::ODI, "_matchesPlayed", 7);
  Store(MatchMode::ODI, "_multiplayerMatchesPlayed", 2);
  Store(MatchMode::ODI, "_matchesWon", 4);
  Store(MatchMode::ODI, "_multiplayerMatchesWon", 1);
  // Uses the ODI key, as the Store call above left that mode set.
  CareerStore::Set(Player_Stats::StatsKey("_fastestFiftyPlName"), std::string("Arun Rao"));
  Json section = UserSection();
  MenuModesController::matchMode = MatchMode::ODI;
  CareerDocuments::FillUserSection(section);
  EXPECT_EQ(section["total_matches_played"], 9);
  EXPECT_EQ(section["total_matches_won"], 5);
  EXPECT_EQ(section["total_matches_lost"], 0);
  EXPECT_EQ(section["batsman"]["fastest_fifty_player"], "Arun Rao");
  // Never set: the store's text fallback.
  EXPECT_EQ(section["batsman"]["fastest_thirty_player"], "0");
}

// Filling touches only the fields it knows, skips an entry that is not a dictionary, and adds none
// that is absent, so data from elsewhere in the document survives.
TEST_F(CareerDocumentsTest, FillingKeepsUnknownFieldsAndCreatesNoMissingDictionary) {
  Json section = {{"batsman", {{"nickname", "Ace"}}}, {"bowler", "not a dictionary"}, {"rank", 3}};
  MenuModesController::matchMode = MatchMode::ODI;
  CareerDocuments::FillUserSection(section);
  EXPECT_EQ(section["batsman"]["nickname"], "Ace");
  EXPECT_EQ(section["bowler"], "not a dictionary");
  EXPECT_EQ(section["rank"], 3);
  EXPECT_FALSE(section.contains("fielder"));
  EXPECT_FALSE(section.contains("singlePlayer"));
}

// Team figures are stored under the team's name and player figures under the player's name, which
// filling reads from each entry of players_data.
TEST_F(CareerDocumentsTest, TeamSectionTakesTeamAndPlayerKeysAndUnknownPlayersGetZeros) {
  Store(MatchMode::ODI, "_matchesPlayedWRTTeam", 5, "India");
  Store(MatchMode::ODI, "_multiplayerMatchesPlayedWRTTeam", 2, "India");
  Store(MatchMode::ODI, "_matchesPlayed", 5, "Arun Rao");
  Store(MatchMode::ODI, "_centuriessScored", 1, "Arun Rao");
  Store(MatchMode::ODI, "_bestFiguresWickets", 3, "Arun Rao");
  Store(MatchMode::ODI, "_droppedCatches", 2, "Arun Rao");
  // The 12 is there to be overwritten: filling sets a player's fastest_fifty to 0.
  Json player = {{"name", "Arun Rao"}, {"batsman", {{"fastest_fifty", 12}}}, {"bowler", Json::object()},
                 {"fielder", Json::object()}};
  Json stranger = player;
  stranger["name"] = "Nobody Here";
  Json section = {{"singlePlayer", Json::object()}, {"multiPlayer", Json::object()},
                  {"players_data", {player, stranger}}};
  MenuModesController::matchMode = MatchMode::ODI;
  CareerDocuments::FillTeamSection(section, "India");
  EXPECT_EQ(section["total_matches_played"], 7);
  EXPECT_EQ(section["singlePlayer"]["total_matches_played"], 5);
  EXPECT_EQ(section["multiPlayer"]["total_matches_played"], 2);
  Json arun = section["players_data"][0];
  EXPECT_EQ(arun["total_matches_played"], 5);
  EXPECT_EQ(arun["batsman"]["hundred_scored"], 1);
  EXPECT_EQ(arun["batsman"]["fastest_fifty"], 0);
  EXPECT_EQ(arun["batsman"]["longest_six_hit"], 0);
  EXPECT_EQ(arun["bowler"]["best_bowling_figures_wicket"], 3);
  EXPECT_EQ(arun["fielder"]["total_catches_dropped"], 2);
  Json nobody = section["players_data"][1];
  // A player with nothing in the store gets zeros; the fields are written and not left out.
  EXPECT_EQ(nobody["total_matches_played"], 0);
  EXPECT_EQ(nobody["batsman"]["hundred_scored"], 0);
}

TEST_F(CareerDocumentsTest, FilingStoresWhatFillingSendsInEveryMode) {
  for (MatchMode mode : {MatchMode::ODI, MatchMode::T20, MatchMode::TestMatch}) {
    // Makes the values differ from mode to mode, so a figure filed under the wrong mode cannot
    // pass.
    const int base = static_cast<int>(mode) * 100;
    Store(mode, "_runsScored", base + 1);
    Store(mode, "_catchesDropped", base + 2);
    Store(mode, "_multiplayerMatchesWon", base + 3);
    Store(mode, "_RunsGiven", base + 4, "Dev Shah");
    Store(mode, "_bestFiguresRuns", base + 5, "Dev Shah");
    Store(mode, "_multiplayerMatchesLostWRTTeam", base + 6, "India");
  }
  Json user = {{"T20", UserSection()}, {"TestMatch", UserSection()}};
  // Adds the one-day dictionaries at the root, beside the T20 and TestMatch entries.
  user.update(UserSection());
  Json player = {{"name", "Dev Shah"}, {"batsman", Json::object()}, {"bowler", Json::object()}, {"fielder", Json::object()}};
  Json teamSection = {{"singlePlayer", Json::object()}, {"multiPlayer", Json::object()}, {"players_data", {player}}};
  Json team = {{"team_name", "India"}, {"T20", teamSection}, {"TestMatch", teamSection}};
  team.update(teamSection);
  for (MatchMode mode : {MatchMode::ODI, MatchMode::T20, MatchMode::TestMatch}) {
    MenuModesController::matchMode = mode;
    CareerDocuments::FillUserSection(*CareerDocuments::Section(user, mode));
    CareerDocuments::FillTeamSection(*CareerDocuments::Section(team, mode), "India");
  }
  // Wipes the store between the two directions, so the values read at the end can only have come
  // from filing.
  platform::SecurePrefs::DeleteAll();
  for (MatchMode mode : {MatchMode::ODI, MatchMode::T20, MatchMode::TestMatch}) {
    MenuModesController::matchMode = mode;
    // The return value counts refused values, so 0 means every field was taken.
    EXPECT_EQ(CareerDocuments::FileUserSection(*CareerDocuments::Section(user, mode)), 0);
    EXPECT_EQ(CareerDocuments::FileTeamSection(*CareerDocuments::Section(team, mode), "India"), 0);
  }
  for (MatchMode mode : {MatchMode::ODI, MatchMode::T20, MatchMode::TestMatch}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const int base = static_cast<int>(mode) * 100;
    EXPECT_EQ(Stored(mode, "_runsScored"), base + 1);
    EXPECT_EQ(Stored(mode, "_catchesDropped"), base + 2);
    EXPECT_EQ(Stored(mode, "_multiplayerMatchesWon"), base + 3);
    EXPECT_EQ(Stored(mode, "_RunsGiven", "Dev Shah"), base + 4);
    EXPECT_EQ(Stored(mode, "_bestFiguresRuns", "Dev Shah"), base + 5);
    EXPECT_EQ(Stored(mode, "_multiplayerMatchesLostWRTTeam", "India"), base + 6);
  }
}

TEST_F(CareerDocumentsTest, FilingLeavesOutValuesOfTheWrongKindAndSetsTotalsToWhatWasStored) {
  Store(MatchMode::ODI, "_runsScored", 40);
  Store(MatchMode::ODI, "_matchesLost", 9);
  struct Case {
    const char* object;
    const char* field;
    Json value;
  };
  // Texts for numbers, numbers for texts, a fraction, a list, a text of 300 characters, and
  // numbers outside 32 bits. 4294967296 is 2^32 and would be stored as 0 if it were cut to 32
  // bits.
  const Case refused[] = {{"batsman", "total_run_scored", "40"},
                          {"batsman", "total_six", 2.5},
                          {"batsman", "total_four", 4294967296LL},
                          {"batsman", "ball_faced", -2147483649LL},
                          {"batsman", "fastest_thirty_player", 7},
                          {"batsman", "fastest_fifty_player", std::string(300, 'x')},
                          {"singlePlayer", "total_matches_lost", Json::array()}};
  Json section = UserSection();
  for (const Case& c : refused) section[c.object][c.field] = c.value;
  section["singlePlayer"]["total_matches_played"] = 3;
  section["multiPlayer"]["total_matches_played"] = 2;
  // Wrong on purpose: filing replaces it with the sum of the parts, 3 + 2 = 5.
  section["total_matches_played"] = 99;
  MenuModesController::matchMode = MatchMode::ODI;
  EXPECT_EQ(CareerDocuments::FileUserSection(section), static_cast<int>(std::size(refused)));
  // A refused value leaves the stored one as it was, here 40 and not 0.
  EXPECT_EQ(Stored(MatchMode::ODI, "_runsScored"), 40);
  EXPECT_EQ(Stored(MatchMode::ODI, "_matchesLost"), 9);
  EXPECT_EQ(CareerStore::Get<std::string>(Player_Stats::StatsKey("_fastestFiftyPlName")), "0");
  EXPECT_EQ(section["total_matches_played"], 5);
  // The refused list leaves the stored 9 in place, and the total is made from the store: 9
  // single-player losses plus no multiplayer ones.
  EXPECT_EQ(section["total_matches_lost"], 9);
}

// Filing a team also changes the section passed in: the player's fastest_hundred of 70 becomes 0.
TEST_F(CareerDocumentsTest, FilingATeamZeroesThePlayersMilestonesAndSkipsNamelessEntries) {
  Json players = Json::array();
  players.push_back({{"name", "Dev Shah"}, {"total_matches_played", 4}, {"batsman", {{"fastest_hundred", 70}}}});
  players.push_back({{"total_matches_played", 8}});
  players.push_back("not a player");
  Json section = {{"players_data", players}};
  MenuModesController::matchMode = MatchMode::ODI;
  CareerDocuments::FileTeamSection(section, "India");
  EXPECT_EQ(Stored(MatchMode::ODI, "_matchesPlayed", "Dev Shah"), 4);
  // An entry without a name would have an empty suffix, which is the user's own key; the 8 matches
  // must not end up there.
  EXPECT_EQ(Stored(MatchMode::ODI, "_matchesPlayed"), 0);
  EXPECT_EQ(section["players_data"][0]["batsman"]["fastest_hundred"], 0);
}

// The wallet is kept under its own keys in SecurePrefs and not per mode, so no mode is set here.
TEST_F(CareerDocumentsTest, WalletGoesIntoTheSectionAsWholeNumbers) {
  platform::SecurePrefs::SetInt(Currency::kBalls, 640);
  platform::SecurePrefs::SetInt(Currency::kTrophies, 12);
  Json section = Json::object();
  CareerDocuments::FillWallet(section);
  EXPECT_EQ(section["currency_ball"], 640);
  EXPECT_EQ(section["currency_trophies"], 12);
}

}  // namespace
