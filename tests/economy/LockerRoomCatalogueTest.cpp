// The shipped catalogue and what a broken one leaves: faults named, the readable entries kept,
// and a menu whose locker room still opens with them.
#include "economy/LockerRoomCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "economy/LockerRoomController.h"
#include "menus/MenuFixture.h"
#include "platform/Resources.h"
#include "platform/SecurePrefs.h"

namespace {

bool Mentions(const LockerRoomCatalogue& catalogue, const std::string& part) {
  for (const std::string& fault : catalogue.faults)
    if (fault.find(part) != std::string::npos) return true;
  return false;
}

// Writes one kit entry as JSON. A given extra replaces the default price and currency and does not
// add to them, so a caller that wants "bought" or "equiped" must state price and currency too.
std::string Kit(const std::string& key, const std::string& extra = R"("price": 100, "currency": "balls")") {
  return R"({"key": ")" + key + R"(", "name": "A Kit", "picture": "P", "shirt": "#102030", "trim": "#FFFFFF", )" + extra + "}";
}

TEST(LockerRoomCatalogueFile, TheShippedCatalogueNamesEveryItemWithAPictureAndTeamKits) {
  platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
  const LockerRoomCatalogue catalogue = LockerRoomCatalogue::Load();
  // front() is evaluated just when the check fails, that is when there is at least one fault.
  EXPECT_TRUE(catalogue.faults.empty()) << catalogue.faults.front();
  for (const char* list : LockerRoomCatalogue::kLists)
    for (const auto& item : catalogue.List(list)) {
      // A null item is a slot whose entry could not be read, so it is ruled out before its fields
      // are used.
      ASSERT_TRUE(item) << list;
      EXPECT_FALSE(item->name.empty());
      EXPECT_TRUE(platform::Resources::LoadPicture(item->picture)) << item->picture;
    }
  EXPECT_EQ(catalogue.kits.size(), static_cast<std::size_t>(LockerRoomController::kKitItems));
  EXPECT_EQ(catalogue.teamKits.size(), 15u);
  // A new player can afford a first kit, and the first two grounds come owned.
  EXPECT_LE(catalogue.kits[0]->price, 500);
  EXPECT_TRUE(catalogue.stadiums[0]->bought && catalogue.stadiums[1]->bought);
}

TEST(LockerRoomCatalogueFile, ABrokenEntryIsLeftOutWithAFaultAndTheRestIsRead) {
  struct Case {
    std::string kits;
    const char* fault;
  };
  const Case cases[] = {
      {Kit("FishEye", R"("price": -5, "currency": "balls")"), "price"},
      {Kit("FishEye", R"("price": 1.5, "currency": "balls")"), "price"},
      {Kit("FishEye", R"("price": "100", "currency": "balls")"), "price"},
      {Kit("FishEye", R"("price": 100, "currency": "diamonds")"), "currency"},
      {Kit("FishEye", R"("price": 100, "currency": "balls", "bought": "yes")"), "bought"},
      {R"({"key": "FishEye", "name": "A", "picture": "P", "price": 1, "currency": "balls", "shirt": "red", "trim": "#FFFFFF"})",
       "colours"},
      {R"({"key": "FishEye", "picture": "P", "price": 1, "currency": "balls"})", "no name"},
      {Kit("GoldFish"), "no key"},
      {"42", "no key"},
  };
  for (const Case& c : cases) {
    // The broken entry stands before a good one, so reading has to go on past it. Its slot stays
    // null and BlueTiger keeps its own at index 1; the slots do not close up.
    const LockerRoomCatalogue catalogue =
        LockerRoomCatalogue::Parse(R"({"kits": [)" + c.kits + ", " + Kit("BlueTiger") + R"(], "teamKits": []})");
    EXPECT_FALSE(catalogue.kits[0]) << c.kits;
    EXPECT_TRUE(Mentions(catalogue, c.fault)) << c.kits;
    ASSERT_TRUE(catalogue.kits[1]) << c.kits;
    EXPECT_EQ(catalogue.kits[1]->price, 100);
    // The lists it does not have are faults of their own.
    EXPECT_TRUE(Mentions(catalogue, "stadiums: missing"));
  }
}

TEST(LockerRoomCatalogueFile, ASecondEntryOrASecondWornItemIsRefused) {
  // The first entry for a key wins, so FishEye keeps price 1 and not 2. The second worn kit is
  // treated more mildly: HellFire stays in the catalogue and just loses its equipped mark.
  const LockerRoomCatalogue catalogue = LockerRoomCatalogue::Parse(
      R"({"kits": [)" + Kit("FishEye", R"("price": 1, "currency": "balls", "equiped": true)") + ", " +
      Kit("FishEye", R"("price": 2, "currency": "balls")") + ", " +
      Kit("HellFire", R"("price": 3, "currency": "trophies", "equiped": true)") + "]}");
  ASSERT_TRUE(catalogue.kits[0] && catalogue.kits[2]);
  EXPECT_EQ(catalogue.kits[0]->price, 1);
  EXPECT_TRUE(catalogue.kits[2]->inTrophies);
  EXPECT_TRUE(catalogue.kits[0]->equiped);
  EXPECT_FALSE(catalogue.kits[2]->equiped);
  EXPECT_TRUE(Mentions(catalogue, "a second entry"));
  EXPECT_TRUE(Mentions(catalogue, "a second equipped"));
}

TEST(LockerRoomCatalogueFile, TextThatIsNoCatalogueIsOneFault) {
  // The last text is valid JSON with a list of the wrong type; even then Parse returns a
  // catalogue, and its kits are all null.
  for (const char* text : {"", "not json", "[1, 2]", "{\"kits\": 7}"}) {
    const LockerRoomCatalogue catalogue = LockerRoomCatalogue::Parse(text);
    EXPECT_FALSE(catalogue.faults.empty()) << text;
    for (const auto& kit : catalogue.kits) EXPECT_FALSE(kit) << text;
  }
  // Two hex digits make one channel: 0a is 10, and 80 is 128. Without a fourth pair the colour is
  // opaque at 255.
  EXPECT_EQ(LockerRoomCatalogue::ParseColour("#0a0B0c"), (platform::Color{10, 11, 12, 255}));
  EXPECT_EQ(LockerRoomCatalogue::ParseColour("#0A0B0C80"), (platform::Color{10, 11, 12, 128}));
  // No hash, five digits, letters outside hex, and seven digits: a colour takes exactly six or
  // eight.
  for (const char* bad : {"0A0B0C", "#0A0B0", "#GG0000", "#0A0B0C8"}) EXPECT_FALSE(LockerRoomCatalogue::ParseColour(bad)) << bad;
}

// The game's assets with the catalogue taken away or replaced.
class BrokenCatalogue : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    namespace fs = std::filesystem;
    // A copy: the assets folder refuses what links lead outside it.
    fs::copy(CRICKET_ASSETS_DIR, assets_.Path(), fs::copy_options::recursive);
    // Removed from the copy, so a test that calls no Write runs with the file missing.
    fs::remove(assets_.Path() / "DataFiles" / "LockerRoom.json");
    const fs::path root(assets_.Path());
    platform::Resources::SetRoot(root);
  }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // menu reads it. Write must come before OpenMenu.
  void Write(const std::string& text) { std::ofstream(std::filesystem::path(assets_.Path()) / "DataFiles" / "LockerRoom.json") << text; }

  testing_support::TempFolder assets_;
};

TEST_F(BrokenCatalogue, TheLockerRoomOpensWithWhatIsReadableAndStoresNothingForTheRest) {
  // One good kit, one with neither a name nor a numeric price, and a list that is text. The
  // default price of 100 balls is low enough for a new player, so the buy gets as far as the
  // consent.
  Write(R"({"kits": [)" + Kit("BlueTiger") + R"(, {"key": "FishEye", "price": "free"}], "stadiums": "none"})");
  OpenMenu();
  Menu().ConfirmDefaultTeam("India");
  runtime.RunFor(0.5);
  Press("Canvas/HomeScreen/ModeScreens/OfflineModes/LockerRoomButton");
  const std::string kits = "Canvas/LockerRoomPanel/Shop/Containers/Kits/Row0/";
  EXPECT_TRUE(Shown(kits + "Card_BlueTiger"));
  // Find is used because the card must not exist at all; a hidden card would also fail Shown.
  EXPECT_FALSE(Find(kits + "Card_FishEye"));
  EXPECT_EQ(platform::SecurePrefs::GetString("BlueTiger"), "A Kit");
  EXPECT_FALSE(platform::SecurePrefs::HasKey("FishEye"));
  EXPECT_FALSE(platform::SecurePrefs::HasKey("boughtQBW"));
  Press(kits + "Card_BlueTiger/BuyButton");
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/ConsentPanel"));
}

TEST_F(BrokenCatalogue, AMissingCatalogueLeavesAnEmptyLockerRoomThatStillOpensAndCloses) {
  OpenMenu();
  Menu().ConfirmDefaultTeam("India");
  runtime.RunFor(0.5);
  Press("Canvas/HomeScreen/ModeScreens/OfflineModes/LockerRoomButton");
  EXPECT_TRUE(Shown("Canvas/LockerRoomPanel/Shop/Tabs/KitsTab"));
  EXPECT_FALSE(Find("Canvas/LockerRoomPanel/Shop/Containers/Kits/Row0"));
  Press("Canvas/LockerRoomPanel/BackButton");
  runtime.Step();
  EXPECT_TRUE(Shown("Canvas/HomeScreen"));
}

}  // namespace
