// The locker room's skill cards in the menu scene: their stored keys, buying and upgrading through
// the consent dialog, attaching a card to one player of the eleven, clearing, the skill bar, and
// the card level the match then reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/QBWPFBackend.h"
#include "economy/LockerRoomController.h"
#include "economy/SkillPlayerDataUIView.h"
#include "menus/MenuFixture.h"
#include "menus/PopUpsManager.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BowlerCharacterstics.h"

namespace {

using platform::SecurePrefs;

// Drives the locker room the way a user does, by pressing objects found by path, and then checks
// three places that must agree: the live card in the controller, the stored keys, and the
// attributes of the players in the eleven. Direct calls on the controller are kept for steps that
// no button offers.
class SkillCards : public testing_support::MenuFixture {
 protected:
  // The steps depend on each other: the locker room is reached from the menu, and the skills tab
  // exists only inside the opened panel. A failed ASSERT here makes the framework skip the test
  // body, so no test runs on a half-opened menu.
  void SetUp() override {
    MenuFixture::SetUp();
    ASSERT_TRUE(QBWPFBackend::GetInstance());
    OpenMenu();
    // The tests index the eleven through Player(k), up to Player(6), so a team has to be confirmed
    // before any of them runs.
    ASSERT_TRUE(Menu().ConfirmDefaultTeam("India"));
    Press("Canvas/HomeScreen/ModeScreens/OfflineModes/LockerRoomButton");
    // The locker room opens on its kits once its catalogues are read.
    runtime.RunFor(0.3);
    Press("Canvas/LockerRoomPanel/Shop/Tabs/SkillsTab");
  }

  static LockerRoomController& Locker() { return *LockerRoomController::GetInstance(); }
  // S counts from 0, while tiles and stored keys count from 1, so Card(3) belongs to the key
  // "levelSkill4". The reference is to the controller's own card, so a test that keeps it sees
  // later purchases and upgrades without fetching it again.
  static UpgradableShopItem& Card(int S) { return Locker().skills[static_cast<std::size_t>(S)]; }
  static Currency& Wallet() { return CurrencyManager::GetInstance()->myWallet; }
  static PF_Player& Player(int k) { return *Menu().myTopEleven[static_cast<std::size_t>(k)]; }
  // Turns the zero-based card index into the one-based object name: Tile(0) ends in "Skill1".
  static std::string Tile(int S) {
    return "Canvas/LockerRoomPanel/Shop/Containers/SkillsContainer/Cards/Skill" + std::to_string(S + 1);
  }
  // The path has to name an object that carries a Text component, as the result is used directly.
  std::string TextAt(const std::string& path) const { return Find(path)->GetComponent<platform::ui::Text>()->text(); }
  // A press of the button, then the consent dialog's continue.
  void PressWithConsent(const std::string& button) {
    Press(button);
    // A failed ASSERT leaves only this helper; the calling test continues with its next statement.
    ASSERT_TRUE(Shown(kConsent));
    Press(std::string(kConsent) + "/YesButton");
  }
  void Buy(int S) { PressWithConsent(Tile(S) + "/BuyButton"); }
  void Upgrade(int S) { PressWithConsent(Tile(S) + "/UpgradeButton"); }
  // Attaches card S to player k of the eleven through the allotment panel.
  void Attach(int S, int k) {
    // A free card's tile offers Use and an attached card's offers Change, so the button is picked
    // by the card's present state. That lets a test call this for a first attachment as well as
    // for a move.
    Press(Tile(S) + (Card(S).equiped ? "/ChangeButton" : "/UseButton"));
    // The player must be selected before Apply, which acts on the current selection. Closing
    // afterwards brings the tiles back, so the next press on a tile can find its button.
    Press(kPlayers + std::string("/Player") + std::to_string(k));
    Press(kAllotment + std::string("/ApplyButton"));
    Press(kAllotment + std::string("/CloseButton"));
  }
  // The first ball-priced card, and enough balls for it and its three upgrades.
  int BallCard() {
    // Only looks the card up; each test fills the wallet itself. When nothing matches, the failure
    // is recorded and index 0 is returned, because a function that returns a value cannot use a
    // fatal ASSERT.
    for (int S = 0; S < LockerRoomController::kSkillItems; ++S)
      if (!Card(S).purchaseWithTrophy) return S;
    ADD_FAILURE() << "no card is priced in gold balls";
    return 0;
  }

  static constexpr const char* kConsent = "Canvas/PopUps/Parent/ConsentPanel";
  static constexpr const char* kAllotment = "Canvas/LockerRoomPanel/SkillAllotmentPanel";
  static constexpr const char* kPlayers = "Canvas/LockerRoomPanel/SkillAllotmentPanel/Players";
};

TEST_F(SkillCards, TheFirstStartStoresEveryCardsSevenKeysAndPushesThem) {
  // The table is the backend's copy of the purchases. Checking it beside the local store shows
  // that the first start wrote both.
  const platform::Json::Value& table = QBWPFBackend::GetInstance()->userPurchases;
  for (int S = 0; S < LockerRoomController::kSkillItems; ++S) {
    const std::string k = "Skill" + std::to_string(S + 1);
    EXPECT_EQ(SecurePrefs::GetString(k), Card(S).name);
    EXPECT_EQ(SecurePrefs::GetString("bought" + k), "False");
    EXPECT_EQ(SecurePrefs::GetString("equiped" + k), "False");
    EXPECT_EQ(SecurePrefs::GetString("limitExceeded" + k), "False");
    // The fallback of -9 differs from the expected 0, so a missing key cannot pass for a stored
    // level of zero.
    EXPECT_EQ(SecurePrefs::GetInt("level" + k, -9), 0);
    EXPECT_EQ(SecurePrefs::GetInt("selectedPlayer" + k), -1);
    // Only the presence of the key is checked in the store; the empty name itself is compared in
    // the pushed table below.
    EXPECT_TRUE(SecurePrefs::HasKey("selectedPlayerName" + k));
    ASSERT_TRUE(table.contains(k)) << k;
    EXPECT_EQ(table["bought" + k], "False");
    EXPECT_EQ(table["level" + k], 0);
    EXPECT_EQ(table["selectedPlayer" + k], -1);
    EXPECT_EQ(table["selectedPlayerName" + k], "");
  }
}

TEST_F(SkillCards, AStoredLevelAboveTheLimitLoadsAsTheLimit) {
  // The key of card 4 is read back by GetSkillData(3). A stored 7 must come down to the card's
  // limit and also set limitExceeded, and the stored -2 further down must come up to 0, so both
  // ends of the range are covered.
  SecurePrefs::SetInt("levelSkill4", 7);
  SecurePrefs::SetString("boughtSkill4", "True");
  Locker().GetSkillData(3);
  EXPECT_EQ(Card(3).level, Card(3).limit);
  EXPECT_TRUE(Card(3).limitExceeded) << "a full card offers no upgrade";
  SecurePrefs::SetInt("levelSkill4", -2);
  Locker().GetSkillData(3);
  EXPECT_EQ(Card(3).level, 0);
}

TEST_F(SkillCards, BuyingAsksFirstThenPaysOnce) {
  const int S = BallCard();
  // The 5 balls on top of the price make the result exact: 5 must remain after the consent, which
  // shows that the price was taken once and in full.
  Wallet().SetBalls(Card(S).priceInBalls + 5);
  Press(Tile(S) + "/BuyButton");
  EXPECT_TRUE(Shown(kConsent));
  EXPECT_EQ(Wallet().GetBalls(), Card(S).priceInBalls + 5) << "nothing is paid before the consent";
  EXPECT_FALSE(Card(S).bought);
  Press(std::string(kConsent) + "/YesButton");
  EXPECT_EQ(Wallet().GetBalls(), 5);
  EXPECT_TRUE(Card(S).bought);
  EXPECT_EQ(SecurePrefs::GetString("boughtSkill" + std::to_string(S + 1)), "True");
  EXPECT_FALSE(Shown(kConsent));
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/SkillRewardPanel"));
  EXPECT_EQ(TextAt("Canvas/PopUps/Parent/SkillRewardPanel/Message"), Card(S).MessageName() + "\nPurchased");
  EXPECT_FALSE(Shown(Tile(S) + "/BuyButton"));
  EXPECT_TRUE(Shown(Tile(S) + "/UseButton"));
  EXPECT_EQ(Find(Tile(S) + "/Picture")->GetComponent<platform::ui::Image>()->sprite(), Card(S).UnlockSprite);
  // The wallet again holds the full price, so a second payment would be possible and would show.
  // BuySkill is called directly because the Buy button is hidden once the card is bought.
  Wallet().SetBalls(Card(S).priceInBalls);
  Locker().BuySkill(S);
  EXPECT_EQ(Wallet().GetBalls(), Card(S).priceInBalls) << "a bought card is not paid for again";
}

TEST_F(SkillCards, AnUnaffordableCardChangesNothing) {
  struct Case {
    bool trophies;
    const char* dialog;
  };
  for (const Case c : {Case{false, "NotEnoughBallsPanel"}, Case{true, "NotEnoughTrophiesPanel"}}) {
    // Finds the first card sold in the currency of this case; the catalogue has to hold one of
    // each kind for the search to end.
    int S = 0;
    while (Card(S).purchaseWithTrophy != c.trophies) ++S;
    // Each balance is set one below the card's price in that currency, the closest amount that
    // must still be refused.
    Wallet().SetBalls(Card(S).priceInBalls - 1);
    Wallet().SetTrophies(Card(S).priceInTrophy - 1);
    Press(Tile(S) + "/BuyButton");
    EXPECT_TRUE(Shown(std::string("Canvas/PopUps/Parent/") + c.dialog)) << c.dialog;
    EXPECT_FALSE(Shown(kConsent)) << c.dialog;
    EXPECT_FALSE(Card(S).bought) << c.dialog;
    EXPECT_EQ(Wallet().GetBalls(), Card(S).priceInBalls - 1) << c.dialog;
    EXPECT_EQ(Wallet().GetTrophies(), Card(S).priceInTrophy - 1) << c.dialog;
    EXPECT_EQ(SecurePrefs::GetString("boughtSkill" + std::to_string(S + 1)), "False") << c.dialog;
    // The dialog is closed so that the next case starts on the bare shop and its own dialog is the
    // one seen.
    PopUpsManager::Instance()->ClosePopUpManager();
  }
}

TEST_F(SkillCards, UpgradingChargesEachLevelUpToTheLimit) {
  const int S = BallCard();
  UpgradableShopItem& card = Card(S);
  // Adds up exactly what the card and its upgrades cost. With a card at 300 and upgrades at 200,
  // 400 and 800 the wallet starts at 1700, then holds 1400 after the purchase and 1200, 800 and 0
  // after the upgrades.
  int balls = card.priceInBalls;
  for (int price : card.upgradePrice) balls += price;
  Wallet().SetBalls(balls);
  Buy(S);
  balls -= card.priceInBalls;
  for (int level = 0; level < card.limit; ++level) {
    Upgrade(S);
    // The upgrade that leaves level n costs upgradePrice[n], so the price list needs an entry for
    // each level below the limit.
    balls -= card.upgradePrice[static_cast<std::size_t>(level)];
    EXPECT_EQ(Wallet().GetBalls(), balls) << "level " << level;
    EXPECT_EQ(card.level, level + 1);
    EXPECT_EQ(SecurePrefs::GetInt("levelSkill" + std::to_string(S + 1)), level + 1);
  }
  EXPECT_TRUE(card.limitExceeded);
  EXPECT_EQ(SecurePrefs::GetString("limitExceededSkill" + std::to_string(S + 1)), "True");
  const std::string message = TextAt("Canvas/PopUps/Parent/SkillRewardPanel/Message");
  // 19 is the length of the expected ending; the card's name in front of it varies, so only the
  // tail is compared.
  EXPECT_EQ(message.substr(message.size() - 19), "CARD FULLY UPGRADED");
  EXPECT_FALSE(Shown(Tile(S) + "/UpgradeButton"));
  // The upgrade button is gone at the limit, so the controller is called directly. The wallet is
  // filled first so that an unchanged balance means no charge was made, not that the balls ran
  // out.
  Wallet().SetBalls(5000);
  Locker().UpgradeSkill(S);
  EXPECT_EQ(Wallet().GetBalls(), 5000) << "a full card only shows its message";
  EXPECT_EQ(card.level, card.limit);
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/ItemRewardPanel"));
}

TEST_F(SkillCards, AnUnaffordableUpgradeChangesNothing) {
  const int S = BallCard();
  // Pays for the card and leaves the first upgrade one ball short: with prices of 300 and 200 the
  // wallet starts at 499 and holds 199 when the upgrade is tried.
  Wallet().SetBalls(Card(S).priceInBalls + Card(S).upgradePrice[0] - 1);
  Buy(S);
  // Pressed without the Upgrade helper, which would fail here because it expects the consent
  // dialog to open.
  Press(Tile(S) + "/UpgradeButton");
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/NotEnoughBallsPanel"));
  EXPECT_EQ(Card(S).level, 0);
  EXPECT_EQ(Wallet().GetBalls(), Card(S).upgradePrice[0] - 1);
}

TEST_F(SkillCards, ACardGoesToOnePlayerAndMovesWithItsLevel) {
  const int S = BallCard();
  Wallet().SetBalls(100000);
  Buy(S);
  Upgrade(S);
  Press(Tile(S) + "/UseButton");
  EXPECT_TRUE(Shown(kAllotment));
  EXPECT_EQ(Locker().currentPlayerIndex, 0) << "use selects the first player without a card";
  Press(kPlayers + std::string("/Player3"));
  Press(kAllotment + std::string("/ApplyButton"));
  // A player's slotNumber holds the zero-based index of his card, or -1 for none, and playerLevel
  // carries the card's level. The card was upgraded once before it was attached, hence level 1.
  EXPECT_EQ(Player(3)._playerAttributes.slotNumber, S);
  EXPECT_EQ(Player(3)._playerAttributes.playerLevel, 1);
  EXPECT_EQ(SecurePrefs::GetString("selectedPlayerNameSkill" + std::to_string(S + 1)), Player(3).playerName);
  EXPECT_EQ(SecurePrefs::GetInt("selectedPlayerSkill" + std::to_string(S + 1)), 3);
  EXPECT_FALSE(Shown(kAllotment + std::string("/ApplyButton")));
  Press(kAllotment + std::string("/CloseButton"));
  EXPECT_TRUE(Shown(Tile(S) + "/ChangeButton"));
  EXPECT_EQ(TextAt(Tile(S) + "/EquipedPanel/PlayerName"), Player(3).playerName);

  // Moving the card must change both ends: player 6 takes the slot and the level, while player 3
  // goes back to slot -1 and level 0. Otherwise two players would hold one card.
  Press(Tile(S) + "/ChangeButton");
  EXPECT_EQ(Locker().currentPlayerIndex, 3) << "change selects the card's holder";
  Press(kPlayers + std::string("/Player6"));
  Press(kAllotment + std::string("/ApplyButton"));
  EXPECT_EQ(Player(6)._playerAttributes.slotNumber, S);
  EXPECT_EQ(Player(6)._playerAttributes.playerLevel, 1);
  EXPECT_EQ(Player(3)._playerAttributes.slotNumber, -1) << "the first holder gives the card up";
  EXPECT_EQ(Player(3)._playerAttributes.playerLevel, 0);
  Press(kAllotment + std::string("/CloseButton"));
  EXPECT_TRUE(Shown(Tile(S))) << "the cards come back when the panel closes";
  // Upgrading an attached card must also reach its holder, since the level is kept on the player
  // too; here it goes from 1 to 2 with no new Apply.
  Upgrade(S);
  EXPECT_EQ(Player(6)._playerAttributes.playerLevel, 2) << "the holder plays at the card's new level";
}

TEST_F(SkillCards, PlayersHoldingAnotherCardAreRedAndCannotBeChosen) {
  // Both balances are filled because cards 0 and 1 are bought whatever currency each is priced in.
  Wallet().SetBalls(100000);
  Wallet().SetTrophies(1000);
  Buy(0);
  Buy(1);
  Attach(0, 2);
  Press(Tile(1) + "/UseButton");
  EXPECT_EQ(Locker().currentPlayerIndex, 0);
  const std::string taken = kPlayers + std::string("/Player2");
  EXPECT_EQ(Find(taken)->GetComponent<platform::ui::Image>()->color(), SkillPlayerDataUIView::kTaken);
  // Click is used for its result, which reports whether the tap was accepted; here the refusal is
  // what is expected.
  EXPECT_FALSE(platform::ui::Click(taken)) << "the entry refuses the tap";
  // Goes past the entry and asks the controller itself, which must keep the selection on player 0
  // for the same reason.
  Locker().SelectThisPlayer(2);
  EXPECT_EQ(Locker().currentPlayerIndex, 0) << "nor can a call take his card away";
  EXPECT_EQ(Find(kPlayers + std::string("/Player5"))->GetComponent<platform::ui::Image>()->color(),
            SkillPlayerDataUIView::kFree);
  Press(kAllotment + std::string("/CloseButton"));
  // The colour depends on the card being attached: player 2 is taken while card 1 is offered, but
  // chosen when the panel opens for card 0, which he holds.
  Press(Tile(0) + "/ChangeButton");
  EXPECT_EQ(Find(taken)->GetComponent<platform::ui::Image>()->color(), SkillPlayerDataUIView::kChosen)
      << "his own card's panel shows him chosen";
  EXPECT_EQ(Locker().playersList.size(), Menu().myTopEleven.size()) << "a second opening lists the eleven once";
}

TEST_F(SkillCards, ATeamChangeALeavingPlayerAndADetachedCardLeaveNoPlayerWithACard) {
  Wallet().SetBalls(100000);
  Wallet().SetTrophies(1000);
  Buy(0);
  Buy(1);
  Attach(0, 1);
  Attach(1, 4);
  // Clearing starts from the player, so card 0, which he holds, is freed in memory and in the
  // store, while card 1 stays with player 4.
  Locker().ClearThisPlayerSkill(Player(1));
  EXPECT_EQ(Player(1)._playerAttributes.slotNumber, -1);
  EXPECT_FALSE(Card(0).equiped);
  EXPECT_EQ(SecurePrefs::GetString("equipedSkill1"), "False");
  EXPECT_TRUE(Card(1).equiped) << "the other card stays";
  Locker().ClearEverySkill();
  for (int S = 0; S < LockerRoomController::kSkillItems; ++S) {
    EXPECT_FALSE(Card(S).equiped) << S;
    EXPECT_EQ(SecurePrefs::GetString("selectedPlayerNameSkill" + std::to_string(S + 1)), "") << S;
  }
  for (const auto& player : Menu().myTopEleven) {
    EXPECT_EQ(player->_playerAttributes.slotNumber, -1);
    EXPECT_EQ(player->_playerAttributes.playerLevel, 0);
  }
  EXPECT_TRUE(Card(1).bought) << "the cards stay bought";
  // Works as a first attachment again, because clearing has reset equiped and the tile offers Use.
  // UnUseThisSkill then detaches by card index, the other way round from ClearThisPlayerSkill.
  Attach(1, 4);
  Locker().UnUseThisSkill(1);
  EXPECT_EQ(Player(4)._playerAttributes.slotNumber, -1) << "a detached card leaves its holder";
  EXPECT_EQ(Player(4)._playerAttributes.playerLevel, 0);
  EXPECT_EQ(SecurePrefs::GetString("equipedSkill2"), "False");
}

TEST_F(SkillCards, AHolderWhoLeftTheElevenFreesHisCard) {
  Wallet().SetBalls(100000);
  Wallet().SetTrophies(1000);
  Buy(0);
  // Writes a stored holder whose index 4 is within the eleven but whose name matches nobody in it.
  // The card must come free, so a valid index alone is not enough to keep it attached.
  SecurePrefs::SetString("equipedSkill1", "True");
  SecurePrefs::SetString("selectedPlayerNameSkill1", "Nobody Of This Team");
  SecurePrefs::SetInt("selectedPlayerSkill1", 4);
  Locker().GetSkillData(0);
  EXPECT_FALSE(Card(0).equiped);
  for (const auto& player : Menu().myTopEleven) EXPECT_EQ(player->_playerAttributes.slotNumber, -1);
}

TEST_F(SkillCards, TheSkillBarFillsWithEveryCardAtTheHighestLevel) {
  // No card is bought here, so the bar follows the stored levels alone. Eleven cards at level 3
  // make 33 points and a full bar; with the first card at 0 it is 30 of 33, about 0.91.
  for (int S = 0; S < LockerRoomController::kSkillItems; ++S) SecurePrefs::SetInt("levelSkill" + std::to_string(S + 1), 3);
  Locker().SetEverySkillFromOutSide();
  EXPECT_FLOAT_EQ(Find("Canvas/HomeScreen/SkillBar/Fill")->GetComponent<platform::ui::Image>()->fillAmount(), 1.0f);
  SecurePrefs::SetInt("levelSkill1", 0);
  Locker().SetEverySkillFromOutSide();
  EXPECT_FLOAT_EQ(Find("Canvas/HomeScreen/SkillBar/Fill")->GetComponent<platform::ui::Image>()->fillAmount(), 30.0f / 33);
}

TEST_F(SkillCards, AnAttachedCardIsTheLevelTheMatchPlaysHimAt) {
  const int S = BallCard();
  Wallet().SetBalls(100000);
  Buy(S);
  Upgrade(S);
  Upgrade(S);
  int k = 0;
  while (!Player(k).isBatsman || !Player(k).isBowler) ++k;
  Attach(S, k);
  const std::shared_ptr<PF_Player> player = Menu().myTopEleven[static_cast<std::size_t>(k)];
  auto& batsman = runtime.CreateObject("Batsman").AddComponent<BatsmanCharacteristics>();
  batsman.OverLoadBatsmanData(player);
  EXPECT_EQ(batsman.batsmanCardLevel, 2);
  // Kept before the card is cleared, as the second load overwrites the batsman's value.
  const float early = batsman.earlyTimingPercentage;
  auto& bowler = runtime.CreateObject("Bowler").AddComponent<BowlerCharacterstics>();
  bowler.AssignBowlerData(player);
  EXPECT_EQ(bowler.bowlerCardLevel, 2);
  Locker().ClearThisPlayerSkill(*player);
  // The batsman is loaded again after the clearing to take over the player's new level of 0.
  batsman.OverLoadBatsmanData(player);
  EXPECT_EQ(batsman.batsmanCardLevel, 0);
  EXPECT_LT(batsman.earlyTimingPercentage, early) << "without the card he times his strokes worse";
}

}  // namespace
