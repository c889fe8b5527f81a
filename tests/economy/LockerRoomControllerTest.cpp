// The locker room in the real menu scene on a fresh data folder: first-run values, buying after
// consent, equipping one item a catalogue, what a card shows, the previews and the batsman's kit.
#include "economy/LockerRoomController.h"

#include <gtest/gtest.h>

#include <string>

#include "backend/QBWPFBackend.h"
#include "economy/CurrencyManager.h"
#include "economy/Kits.h"
#include "match/Stadium.h"
#include "menus/MainMenuAudioController.h"
#include "menus/MenuFixture.h"
#include "menus/PopUpsManager.h"
#include "platform/AnalyticsService.h"
#include "platform/ScopedEnv.h"
#include "platform/SecurePrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

namespace {

using platform::SecurePrefs;
using Catalogue = LockerRoomController::Catalogue;

const std::string kKits = "Canvas/LockerRoomPanel/Shop/Containers/Kits/Row0/";
const std::string kConsent = "Canvas/PopUps/Parent/ConsentPanel";
const std::string kItemDialog = "Canvas/PopUps/Parent/ItemPanel";

// A test starts with the menu open, the team chosen and the first values stored; the helpers reach
// the locker, the wallet and the backend through their shared instances and press buttons by path.
// Open can be called again to act out a second start on the same data.
class LockerRoom : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Open();
  }
  // The menu with India chosen, past the locker room's delayed start.
  void Open() {
    OpenMenu();
    Menu().ConfirmDefaultTeam("India");
    runtime.RunFor(0.5);
  }
  static LockerRoomController& Locker() { return *LockerRoomController::GetInstance(); }
  static Currency& Wallet() { return CurrencyManager::GetInstance()->myWallet; }
  // The path must name an object that carries a Text, as neither lookup is checked.
  std::string TextAt(const std::string& path) const { return Find(path)->GetComponent<platform::ui::Text>()->text(); }
  void OpenLocker() {
    Press("Canvas/HomeScreen/ModeScreens/OfflineModes/LockerRoomButton");
    runtime.Step();
  }
  // Buy pressed, then the consent's continue.
  void BuyWithConsent(const std::string& card) {
    // The item has to be affordable: otherwise the not-enough dialog opens and the consent, whose
    // button is pressed next, is not shown.
    Press(kKits + card + "/BuyButton");
    Press(kConsent + "/YesButton");
  }
  // Counts what a source has played so far, so a test compares two counts around an action. Source
  // 2 plays both the success and the refusal sound; telling them apart takes the clip's name.
  std::size_t PlaysOf(std::size_t source) const {
    return MainMenuAudioController::instance()->sources[source]->log().size();
  }
  const std::vector<platform::AnalyticsService::Event>& Events() {
    return runtime.GetSystem<platform::AnalyticsService>().events();
  }
  static const platform::Json::Value& Purchases() { return QBWPFBackend::GetInstance()->userPurchases; }
};

TEST_F(LockerRoom, TheFirstStartWritesEveryItemOnceAndPushesIt) {
  for (Catalogue catalogue : {Catalogue::Kits, Catalogue::Stadium, Catalogue::Shot})
    for (int i = 0; i < static_cast<int>(Locker().Items(catalogue).size()); ++i) {
      const std::string key(LockerRoomController::KeyOf(catalogue, i));
      // An item has three stored texts. FishEye has "FishEye" for its name, and "boughtFishEye"
      // and "equipedFishEye" for its flags, and the purchases table must hold the same text under
      // the same key.
      for (const std::string& stored : {key, "bought" + key, "equiped" + key}) {
        ASSERT_TRUE(SecurePrefs::HasKey(stored)) << stored;
        ASSERT_TRUE(Purchases().contains(stored)) << stored;
        EXPECT_EQ(Purchases()[stored], SecurePrefs::GetString(stored)) << stored;
      }
    }
  EXPECT_EQ(SecurePrefs::GetString("FishEye"), "Fish Eye");
  EXPECT_EQ(SecurePrefs::GetString("boughtQBW"), "True");
  EXPECT_EQ(SecurePrefs::GetString("equipedQBW"), "True");
  EXPECT_EQ(SecurePrefs::GetString("boughtOval"), "True");
  EXPECT_EQ(SecurePrefs::GetString("boughtSydney"), "False");

  // The second start: stored values win and nothing is written or pushed again.
  SecurePrefs::SetString("FishEye", "Old Fish");
  SecurePrefs::SetString("boughtFishEye", "True");
  // Erased as a probe: if the second start pushed the item again, the key would be back.
  QBWPFBackend::GetInstance()->userPurchases.erase("equipedHarare");
  Open();
  EXPECT_EQ(SecurePrefs::GetString("FishEye"), "Old Fish");
  EXPECT_EQ(Locker().kits[0].name, "Old Fish");
  EXPECT_TRUE(Locker().kits[0].bought);
  EXPECT_FALSE(Purchases().contains("equipedHarare"));
}

TEST_F(LockerRoom, OnlyTheTextTrueReadsAsSet) {
  // The comparison is exact, in letter case as well: "true", "1" and "TRUE" read as not bought,
  // just as a missing key does. GetStadiumData(13) reads Harare afresh from the store at every
  // call.
  for (const char* stored : {"true", "1", "TRUE", ""}) {
    SecurePrefs::SetString("boughtHarare", stored);
    Locker().GetStadiumData(13);
    EXPECT_FALSE(Locker().stadiums[13].bought) << '"' << stored << '"';
  }
  SecurePrefs::DeleteKey("boughtHarare");
  Locker().GetStadiumData(13);
  EXPECT_FALSE(Locker().stadiums[13].bought);
  SecurePrefs::SetString("boughtHarare", "True");
  Locker().GetStadiumData(13);
  EXPECT_TRUE(Locker().stadiums[13].bought);
}

TEST_F(LockerRoom, BuyingAsksFirstThenPaysOnceAndWearsTheKit) {
  OpenLocker();
  const int balls = Wallet().GetBalls();
  Press(kKits + "Card_FishEye/BuyButton");
  EXPECT_TRUE(Shown(kConsent));
  EXPECT_EQ(Wallet().GetBalls(), balls) << "nothing is paid before the consent";
  EXPECT_FALSE(Locker().kits[0].bought);

  // Counted here, after the consent opened, so a sound at the buy press is not mistaken for the
  // sale's.
  const std::size_t successes = PlaysOf(2);
  Press(kConsent + "/YesButton");
  EXPECT_EQ(Wallet().GetBalls(), balls - 400);
  EXPECT_TRUE(Locker().kits[0].bought);
  EXPECT_TRUE(Locker().kits[0].equiped);
  EXPECT_EQ(SecurePrefs::GetString("boughtFishEye"), "True");
  EXPECT_EQ(SecurePrefs::GetString("equipedFishEye"), "True");
  EXPECT_EQ(Purchases()["boughtFishEye"], "True");
  EXPECT_EQ(PlaysOf(2), successes + 1);
  EXPECT_FALSE(Shown(kConsent));
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/ItemRewardPanel"));
  EXPECT_EQ(TextAt("Canvas/PopUps/Parent/ItemRewardPanel/Message"), "Fish Eye");
  ASSERT_FALSE(Events().empty());
  EXPECT_EQ(Events().back().name, "Locker Room");
  EXPECT_EQ(Events().back().parameters, (platform::AnalyticsService::Parameters{{"Kits", "Fish Eye"}}));
  // The card now offers to take it off; a second continue sells nothing.
  EXPECT_FALSE(Find(kKits + "Card_FishEye/BuyButton")->activeSelf());
  EXPECT_TRUE(Shown(kKits + "Card_FishEye/UnequipButton"));
  // Called directly, as the dialog is closed by now. The sale must no longer be pending once it is
  // paid, or a second continue would take another 400.
  PopUpsManager::Instance()->ContinueClicked();
  EXPECT_EQ(Wallet().GetBalls(), balls - 400);
}

TEST_F(LockerRoom, BuyingAKitTakesTheOthersOffAndOneItemIsWornACatalogue) {
  Wallet().SetBalls(10000);
  OpenLocker();
  BuyWithConsent("Card_BlueTiger");
  ASSERT_EQ(Locker().GetCurrentKit(), 1);
  BuyWithConsent("Card_FishEye");
  // Buying equips at once, and equipping clears the flag on the kit worn before, in memory, in the
  // store and on its card, so GetCurrentKit has one answer.
  EXPECT_EQ(Locker().GetCurrentKit(), 0);
  EXPECT_FALSE(Locker().kits[1].equiped);
  EXPECT_EQ(SecurePrefs::GetString("equipedBlueTiger"), "False");
  EXPECT_TRUE(Shown(kKits + "Card_BlueTiger/EquipButton"));
  EXPECT_EQ(Find(kKits + "Card_FishEye")->GetComponent<platform::ui::Image>()->color(), LockerRoomController::kEquipedTint);
  EXPECT_EQ(Find(kKits + "Card_BlueTiger")->GetComponent<platform::ui::Image>()->color(), platform::Color::White());

  // Stadium 1 comes owned, so it can be equipped without a purchase; stadium 0, worn since the
  // first start, must come off.
  Locker().EquipThisStadium(1);
  EXPECT_FALSE(Locker().stadiums[0].equiped);
  EXPECT_EQ(SecurePrefs::GetString("equipedQBW"), "False");
  // Marked as bought in memory, which skips the purchases; the shots follow the rule of one worn
  // item too.
  Locker().shots[2].bought = Locker().shots[4].bought = true;
  Locker().EquipThisShot(2);
  Locker().EquipThisShot(4);
  int worn = 0;
  for (const ShopItem& shot : Locker().shots) worn += shot.equiped;
  EXPECT_EQ(worn, 1);
  EXPECT_EQ(SecurePrefs::GetString("equipedAdvanceLoftFineLeg"), "False");

  // Unequipped, no kit is current and currentKit keeps the last one found.
  Locker().UnEquipThisKit(0);
  EXPECT_EQ(Locker().GetCurrentKit(), -1);
  EXPECT_EQ(Locker().currentKit, 0);
}

TEST_F(LockerRoom, AnUnaffordableBuyChangesNothing) {
  OpenLocker();
  // One hundred balls against a price of 400, so the refusal comes at the buy press and no consent
  // opens.
  Wallet().SetBalls(100);
  const std::size_t fails = PlaysOf(2);
  Press(kKits + "Card_FishEye/BuyButton");
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/NotEnoughBallsPanel"));
  EXPECT_FALSE(Shown(kConsent));
  EXPECT_EQ(PlaysOf(2), fails + 1);
  EXPECT_EQ(MainMenuAudioController::instance()->sources[2]->log().back().clip, "Sounds/WicketsBold");
  EXPECT_EQ(Wallet().GetBalls(), 100);
  EXPECT_FALSE(Locker().kits[0].bought);
  EXPECT_EQ(SecurePrefs::GetString("boughtFishEye"), "False");
  // A trophy kit, bought from its preview, opens the trophies' dialog.
  Press("Canvas/PopUps/Parent/NotEnoughBallsPanel/CloseButton");
  Press(kKits + "Card_StarLight/Picture");
  Press(kItemDialog + "/Price/BuyButton");
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/NotEnoughTrophiesPanel"));
  // A fresh player's 20 trophies do not cover this kit's 60, and they are all still there.
  EXPECT_EQ(Wallet().GetTrophies(), 20);
}

TEST_F(LockerRoom, ATrophyKitIsBoughtFromItsPreviewAfterConsent) {
  OpenLocker();
  Wallet().SetTrophies(100);
  Press(kKits + "Card_StarLight/Picture");
  ASSERT_TRUE(Shown(kItemDialog));
  EXPECT_EQ(TextAt(kItemDialog + "/Price/TrophyPrice/Value"), "60");
  Press(kItemDialog + "/Price/BuyButton");
  EXPECT_FALSE(Shown(kItemDialog));
  ASSERT_TRUE(Shown(kConsent));
  Press(kConsent + "/YesButton");
  EXPECT_EQ(Wallet().GetTrophies(), 40);
  EXPECT_EQ(Locker().GetCurrentKit(), 4);
}

TEST_F(LockerRoom, EveryButtonKeepsOneBindingHoweverOftenTheScreenStarts) {
  const auto count = [](platform::SceneObject* object) { return object->GetComponent<platform::ui::Button>()->onClick.listenerCount(); };
  const std::size_t buy = count(Find(kKits + "Card_FishEye/BuyButton"));
  const std::size_t equip = count(Find(kKits + "Card_FishEye/EquipButton"));
  // SetInitialValues is run three more times on the same buttons. If each run added a listener,
  // one press would pay several times; the buy below checks that from the wallet's side.
  for (int again = 0; again < 3; ++again) Locker().SetInitialValues();
  EXPECT_EQ(count(Find(kKits + "Card_FishEye/BuyButton")), buy);
  EXPECT_EQ(count(Find(kKits + "Card_FishEye/EquipButton")), equip);
  OpenLocker();
  const int balls = Wallet().GetBalls();
  BuyWithConsent("Card_FishEye");
  EXPECT_EQ(Wallet().GetBalls(), balls - 400) << "one buy, one payment";
}

// What each card shows for each state of its item.
TEST(LockerRoomCards, ACardShowsWhatItsItemsStateAllows) {
  using View = LockerRoomController::CardView;
  // Sets just the three flags that the cases vary, and leaves the shop item's other fields at
  // their defaults.
  const auto item = [](bool bought, bool equiped, bool trophy) {
    ShopItem shop;
    shop.bought = bought;
    shop.equiped = equiped;
    shop.purchaseWithTrophy = trophy;
    return shop;
  };
  const platform::Color tint = LockerRoomController::kEquipedTint, white = platform::Color::White();
  struct Case {
    const char* what;
    Catalogue catalogue;
    int index;
    ShopItem shop;
    View view;
  };
  // A View lists ball price, trophy price, buy, equip, unequip, tint and worn, in that order. An
  // empty value differs from false: DrawCard says nothing about that part. A worn kit offers
  // unequip and gets the tint; a worn stadium or shot keeps equip and sets worn. A trophy kit has
  // no buy on its card, as it is sold from its preview, while a trophy shot has one.
  const Case cases[] = {
      {"worn kit", Catalogue::Kits, 0, item(true, true, false), {false, false, false, false, true, tint, {}}},
      {"owned kit", Catalogue::Kits, 3, item(true, false, true), {false, false, false, true, false, white, {}}},
      {"trophy kit", Catalogue::Kits, 2, item(false, false, true), {false, true, false, false, false, {}, {}}},
      {"ball kit", Catalogue::Kits, 1, item(false, false, false), {true, false, true, false, false, {}, {}}},
      {"worn stadium", Catalogue::Stadium, 5, item(true, true, false), {false, false, false, true, false, {}, true}},
      {"owned stadium", Catalogue::Stadium, 5, item(true, false, false), {false, false, false, true, false, {}, false}},
      {"trophy stadium", Catalogue::Stadium, 3, item(false, false, true), {false, true, false, false, false, {}, {}}},
      {"ball stadium 1", Catalogue::Stadium, 1, item(false, false, false), {true, false, true, false, false, {}, {}}},
      {"ball stadium 2", Catalogue::Stadium, 2, item(false, false, false), {{}, false, {}, false, false, {}, {}}},
      {"ball stadium 9", Catalogue::Stadium, 9, item(false, false, false), {{}, false, {}, false, false, {}, {}}},
      {"trophy shot", Catalogue::Shot, 4, item(false, false, true), {false, true, true, false, false, {}, {}}},
      {"ball shot", Catalogue::Shot, 0, item(false, false, false), {true, false, true, false, false, {}, {}}},
      {"worn shot", Catalogue::Shot, 7, item(true, true, false), {false, false, false, true, false, {}, true}},
  };
  for (const Case& c : cases) {
    const View view = LockerRoomController::DrawCard(c.catalogue, c.index, c.shop);
    EXPECT_EQ(view.ballPrice, c.view.ballPrice) << c.what;
    EXPECT_EQ(view.trophyPrice, c.view.trophyPrice) << c.what;
    EXPECT_EQ(view.buy, c.view.buy) << c.what;
    EXPECT_EQ(view.equip, c.view.equip) << c.what;
    EXPECT_EQ(view.unequip, c.view.unequip) << c.what;
    EXPECT_EQ(view.tint, c.view.tint) << c.what;
    EXPECT_EQ(view.worn, c.view.worn) << c.what;
  }
}

TEST_F(LockerRoom, AStadiumPastTheFirstTwoShowsItsPriceButNoBuyButton) {
  OpenLocker();
  Press("Canvas/LockerRoomPanel/Shop/Tabs/StadiumsTab");
  // Sydney is unowned and priced in balls, the case in which DrawCard leaves both the price and
  // the buy button unstated past the first two stadiums: the price shows and the button does not.
  const std::string sydney = "Canvas/LockerRoomPanel/Shop/Containers/Stadiums/Row0/Card_Sydney";
  EXPECT_TRUE(Shown(sydney + "/BallPrice"));
  EXPECT_EQ(TextAt(sydney + "/BallPrice/Value"), "2000");
  EXPECT_FALSE(Shown(sydney + "/BuyButton"));
  EXPECT_FALSE(Shown(sydney + "/EquipButton"));
}

TEST(LockerRoomNames, AShotsPreviewReadsDigitsAndDashesAsSpaces) {
  // Characters are replaced one for one and none is removed, so the length stays: " 360" becomes
  // four spaces and "2-" two.
  const std::pair<const char*, const char*> cases[] = {
      {"Over-the-Head 360", "Over the Head    "}, {"Helicopter", "Helicopter"}, {"2-Step", "  Step"}, {"", ""}};
  for (const auto& [name, shown] : cases) EXPECT_EQ(LockerRoomController::PreviewName(name), shown) << name;
}

TEST_F(LockerRoom, TheShotPreviewPlaysTheShotAndNamesItWithoutDigitsOrDashes) {
  OpenLocker();
  Press("Canvas/LockerRoomPanel/Shop/Tabs/ShotsTab");
  Press("Canvas/LockerRoomPanel/Shop/Containers/Shots/Row1/Card_OverTheHead/Picture");
  EXPECT_EQ(TextAt(kItemDialog + "/Heading"), "Over the Head    ");
  EXPECT_TRUE(Shown(kItemDialog + "/AnimationButton"));
  // The preview plays the shot as it opens, and the newest trigger is last in the list.
  EXPECT_EQ(Locker().models.shotTriggers.back(), "OvertheHeadLoft_0");
  // The last shot: no way right, and right stays on it.
  EXPECT_FALSE(Shown(kItemDialog + "/RightButton"));
  // Called directly because the button is hidden. Ten shots give indices 0 to 9, so the index must
  // stop at 9 and not run past the end.
  PopUpsManager::Instance()->ShowRightItem();
  EXPECT_EQ(PopUpsManager::Instance()->index, 9);
  Press(kItemDialog + "/LeftButton");
  EXPECT_EQ(TextAt(kItemDialog + "/Heading"), "Off Scoop");
  EXPECT_EQ(Locker().models.shotTriggers.back(), "OffScoopLoft_0");
}

TEST_F(LockerRoom, TheBatsmanWearsTheTeamsKitUntilOneIsEquippedAndTriesAPreviewOn) {
  OpenLocker();
  const auto body = [] { return Locker().skinnedMeshContainers.at(0).body->material(); };
  const auto picture = [this] { return Find("Canvas/LockerRoomPanel/Batsman/Picture")->GetComponent<platform::ui::Image>()->sprite(); };
  EXPECT_EQ(body().name(), "Materials/Indiabody");
  EXPECT_EQ(picture(), "Locker/TeamKits/India");
  // Triumph is neither bought nor equipped here: the preview alone changes the model's material
  // and the picture, so leaving the kits has to put the team's kit back.
  Press(kKits + "Card_Triumph/Picture");
  EXPECT_EQ(body().name(), "Materials/Super_body_3");
  EXPECT_EQ(picture(), "Locker/Batsmen/Triumph");
  EXPECT_EQ(Find(kItemDialog + "/Wearer")->GetComponent<platform::ui::Image>()->sprite(), "Locker/Batsmen/Triumph");
  EXPECT_FALSE(Shown(kItemDialog + "/Picture"));
  PopUpsManager::Instance()->ClosePopUpManager();
  Press("Canvas/LockerRoomPanel/Shop/Tabs/StadiumsTab");
  EXPECT_EQ(body().name(), "Materials/Indiabody") << "a preview ends with the kits' tab";
  Press("Canvas/LockerRoomPanel/Shop/Tabs/KitsTab");
  BuyWithConsent("Card_FishEye");
  // An equipped kit replaces the team's on body and pads alike; ResetKits then brings the team's
  // back and stores the kit as not equipped.
  EXPECT_EQ(body().name(), "Materials/Super_body_0");
  EXPECT_EQ(Locker().skinnedMeshContainers.at(0).pads->material().name(), "Materials/Super_kit_0");
  Locker().ResetKits();
  EXPECT_EQ(body().name(), "Materials/Indiabody");
  EXPECT_EQ(SecurePrefs::GetString("equipedFishEye"), "False");
}

// Closing the screen sends the purchases table; a port nothing listens on answers at once.
TEST_F(LockerRoom, ClosingTheScreenPostsThePurchasesTable) {
  // Set before the screen closes, because closing is what sends the request.
  testing_support::ScopedEnv backend("CRICKET_BACKEND_URL", "http://127.0.0.1:1/");
  SecurePrefs::SetString("token", "account");
  int posted = 0;
  // The failure event is the proof that a post was tried. The listener holds a reference to a
  // local counter, while the event is static, so it has to be removed before the test returns.
  const auto id = QBWPFBackend::OnPostUpdatePurchaseFailed.AddListener([&posted](const std::string&) { ++posted; });
  OpenLocker();
  Press("Canvas/LockerRoomPanel/BackButton");
  // Runs until the answer arrives, with 12 as the limit, so a missing post ends in a failed check
  // and not an endless loop.
  runtime.RunUntil([&posted] { return posted > 0; }, 12);
  QBWPFBackend::OnPostUpdatePurchaseFailed.RemoveListener(id);
  EXPECT_EQ(posted, 1);
  EXPECT_FALSE(Shown("Canvas/LockerRoomPanel"));
}

TEST_F(LockerRoom, ATapOnTheDimmedScreenBehindADialogReachesNothing) {
  OpenLocker();
  Press(kKits + "Card_FishEye/Picture");
  EXPECT_FALSE(Shown(kItemDialog + "/LeftButton")) << "the first kit has none to its left";
  EXPECT_TRUE(Shown(kItemDialog + "/RightButton"));
  const glm::vec2 screen(1280, 720);
  // Finds where the covered card's picture lies on a 1280 by 720 screen; the middle between its
  // two corners is the point tapped.
  const auto behind = platform::ui::WidgetLayout::RectOf(runtime, kKits + "Card_StarLight/Picture", screen);
  ASSERT_TRUE(behind);
  // Tap reports true when something took the tap. The heading shows what did not: had it reached
  // the card, the preview would have changed from Fish Eye to the StarLight kit.
  EXPECT_TRUE(platform::ui::HitTest::Tap(runtime, (behind->min + behind->max) / 2.0f, screen)) << "the backdrop takes it";
  EXPECT_EQ(TextAt(kItemDialog + "/Heading"), "Fish Eye");
}

}  // namespace
