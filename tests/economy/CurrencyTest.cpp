// The wallet: the starting balances written once, and which events each kind of change raises.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "backend/BackendTemplates.h"
#include "backend/QBWPFBackend.h"
#include "economy/CurrencyManager.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Runtime.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"

namespace {

// Gives each test its own data folder and runtime. The wallet's events are static members of
// Currency and so outlive the fixture, which is why it records each listener it adds.
class Wallet : public ::testing::Test {
 protected:
  Wallet() { platform::DataFolder::SetPath(temp_.Path() / "data"); }
  // The listeners capture this fixture, so one left behind would write into a destroyed vector
  // when a later test changed a balance. The body runs before the members are destroyed, so the
  // store is closed while its temporary folder still exists.
  ~Wallet() override {
    for (auto& [event, id] : listeners_) event->RemoveListener(id);
    platform::PrefsStore::Instance().Close();
  }
  // The name is captured by value because the listener runs long after this call returns. The
  // event is kept by address and must outlive the fixture.
  void Listen(Currency::WalletEvent& event, std::string name) {
    listeners_.emplace_back(&event, event.AddListener([this, name](const Currency&) { heard.push_back(name); }));
  }

  testing_support::TempFolder temp_;
  platform::Runtime runtime;
  std::vector<std::string> heard;

 private:
  std::vector<std::pair<Currency::WalletEvent*, platform::ui::ListenerId>> listeners_;
};

TEST_F(Wallet, TheFirstStartWritesTheStartingBalancesOnce) {
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  EXPECT_EQ(wallet.GetBalls(), 500);
  EXPECT_EQ(wallet.GetTrophies(), 20);
  EXPECT_EQ(wallet.GetDiamondTrophies(), 1);
  EXPECT_EQ(platform::SecurePrefs::GetInt(CurrencyManager::kFirstTimeKey), 1);
  // Moving away from 500 makes a second write of the starting balances visible: FirstStart must
  // leave 7 in place.
  wallet.SetBalls(7);
  CurrencyManager::GetInstance()->FirstStart();
  EXPECT_EQ(wallet.balls, 7) << "a later start only refreshes the cache";
}

TEST_F(Wallet, ChangesRaiseTheirEventsAndOnlyGainsAnimate) {
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  Listen(Currency::OnBallsValueChange, "change");
  Listen(Currency::OnBallsAnimate, "animate");
  struct Case {
    const char* what;
    void (Currency::*change)(int);
    int amount, balance;
    std::vector<std::string> events;
  };
  // The rows run in order on one wallet, each starting from the balance the last one left: 500 +
  // 100 = 600, then 600, 550, and 550 - 600 = -50. The server's 40 replaces that -50 rather than
  // adding to it. Inserting or reordering rows changes the balances expected after them.
  const Case cases[] = {
      {"a reward", &Currency::IncreaseBalls, 100, 600, {"change", "animate"}},
      {"nothing", &Currency::IncreaseBalls, 0, 600, {"change"}},
      {"a loss", &Currency::IncreaseBalls, -50, 550, {"change"}},
      {"a purchase", &Currency::BuyFromBalls, 600, -50, {"change"}},
      {"the server's balance", &Currency::SetBallsFromServer, 40, 40, {"change"}},
      {"a plain set", &Currency::SetBalls, 30, 30, {}},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so the comparison covers that row's events alone, including their
    // order.
    heard.clear();
    (wallet.*c.change)(c.amount);
    EXPECT_EQ(wallet.balls, c.balance) << c.what;
    EXPECT_EQ(platform::SecurePrefs::GetInt(Currency::kBalls), c.balance) << c.what;
    EXPECT_EQ(heard, c.events) << c.what;
  }
  // The balance is 30 after the last row, so a price equal to the balance is affordable and one
  // more is not.
  EXPECT_TRUE(Currency::IsCurrenyAvailable(CurrenyEnum::currency_ball, 30));
  EXPECT_FALSE(Currency::IsCurrenyAvailable(CurrenyEnum::currency_ball, 31));
}

TEST_F(Wallet, TheFirstStartPushesEachStartingBalanceIntoThePurchasesTable) {
  // The backend has to exist before the manager is first fetched, because that fetch performs the
  // first start, which pushes the balances.
  BackendTemplates::Register(runtime);
  QBWPFBackend* backend = QBWPFBackend::GetInstance();
  ASSERT_NE(backend, nullptr);
  CurrencyManager::GetInstance();
  EXPECT_EQ(backend->userPurchases,
            (platform::Json::Value{{"currency_ball", 500}, {"currency_trophies", 20}, {"currency_diamonds", 1}}));
  // The stored copy is compared as exact text, so key order and spacing count as well as the
  // values.
  EXPECT_EQ(platform::SecurePrefs::GetString("user_purchases"),
            R"({"currency_ball":500,"currency_trophies":20,"currency_diamonds":1})");
}

TEST_F(Wallet, AnIncreaseIsStoredAndInTheTableBeforeItsEventsAndTheAnimationComesLast) {
  BackendTemplates::Register(runtime);
  QBWPFBackend* backend = QBWPFBackend::GetInstance();
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  std::vector<std::string> seen;
  // Builds a listener that notes, at the moment the event fires, the trophies in the wallet's
  // cache, in the stored prefs and in the purchases table. With 20 + 5 all three must read 25; an
  // event raised before the store was written would show 20 in the middle.
  auto record = [&](const char* name) {
    return [&seen, backend, name](const Currency& heard) {
      seen.push_back(std::string(name) + " " + std::to_string(heard.trophies) + " " +
                     std::to_string(platform::SecurePrefs::GetInt(Currency::kTrophies)) + " " +
                     backend->userPurchases["currency_trophies"].dump());
    };
  };
  const auto change = Currency::OnTrophiesValueChange.AddListener(record("change"));
  const auto animate = Currency::OnTrophiesAnimate.AddListener(record("animate"));
  wallet.IncreaseTrophies(5);
  // These listeners were not added through Listen and refer to the local vector, so they must be
  // removed before the test returns.
  Currency::OnTrophiesValueChange.RemoveListener(change);
  Currency::OnTrophiesAnimate.RemoveListener(animate);
  EXPECT_EQ(seen, (std::vector<std::string>{"change 25 25 25", "animate 25 25 25"}));
}

TEST_F(Wallet, ReadingOneBalanceRefreshesOnlyItsOwnCache) {
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  // Writing to the prefs directly leaves the wallet's cached fields behind, which shows who reads
  // what: the diamond getter updates its own field to 4, while the cached trophies stay at 20. The
  // availability check answers from the stored 90, not from that cached 20.
  platform::SecurePrefs::SetInt(Currency::kTrophies, 90);
  platform::SecurePrefs::SetInt(Currency::kDiamonds, 4);
  EXPECT_EQ(wallet.GetDiamondTrophies(), 4);
  EXPECT_EQ(wallet.diamondTrophies, 4);
  EXPECT_EQ(wallet.trophies, 20);
  EXPECT_TRUE(Currency::IsCurrenyAvailable(CurrenyEnum::currency_trophies, 90));
  EXPECT_FALSE(Currency::IsCurrenyAvailable(CurrenyEnum::currency_trophies, 91));
}

TEST_F(Wallet, ABalanceStoredAsTextReadsZeroWithAWarningAndStaysUntilTheNextChange) {
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  platform::SecurePrefs::SetString(Currency::kBalls, "lots");
  platform::LogCapture capture;
  EXPECT_EQ(wallet.GetBalls(), 0);
  EXPECT_FALSE(Currency::IsCurrenyAvailable(CurrenyEnum::currency_ball, 1));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "\"currency_ball\" is not a whole number"));
  // Another start must not replace the unreadable text with a 0 or a starting balance. Only the
  // increase below overwrites it, counting from 0, so 0 + 40 gives 40.
  CurrencyManager::GetInstance()->FirstStart();
  EXPECT_EQ(platform::SecurePrefs::GetString(Currency::kBalls), "lots") << "reading never writes";
  wallet.IncreaseBalls(40);
  EXPECT_EQ(wallet.balls, 40);
  EXPECT_EQ(platform::SecurePrefs::GetInt(Currency::kBalls), 40);

  // A fresh capture is needed because the first one already holds the warning about the text
  // balance.
  platform::LogCapture quiet;
  platform::SecurePrefs::DeleteKey(Currency::kTrophies);
  EXPECT_EQ(wallet.GetTrophies(), 0);
  EXPECT_TRUE(quiet.Lines().empty()) << "an absent balance is simply 0";
}

// Results outside the int range stop at the nearest limit and log a warning. From kMax - 5, adding
// 10 stops at kMax with a warning, while adding 5 lands exactly on kMax without one. Buying at
// kMin from 0 would give 2147483648, one above kMax, so the price can't simply be negated as an
// int.
TEST_F(Wallet, NoChangeWrapsPastThirtyTwoBits) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  struct Case {
    const char* what;
    int balance;
    void (Currency::*change)(int);
    int amount;
    int after;
    bool warned;
  };
  const Case cases[] = {
      {"a reward past the top", kMax - 5, &Currency::IncreaseBalls, 10, kMax, true},
      {"a reward to the top", kMax - 5, &Currency::IncreaseBalls, 5, kMax, false},
      {"a loss past the bottom", -10, &Currency::IncreaseBalls, kMin, kMin, true},
      {"a price past the bottom", kMin + 5, &Currency::BuyFromBalls, 10, kMin, true},
      {"a negative price past the top", 1, &Currency::BuyFromBalls, kMin, kMax, true},
      {"the lowest price from nothing", 0, &Currency::BuyFromBalls, kMin, kMax, true},
      {"an ordinary price", 100, &Currency::BuyFromBalls, 30, 70, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row sets its own starting balance, so unlike the event table these rows don't depend on
    // one another.
    wallet.SetBalls(c.balance);
    // Opened after the balance is set and renewed for each row, so a warning found here comes from
    // this row's change.
    platform::LogCapture capture;
    (wallet.*c.change)(c.amount);
    EXPECT_EQ(wallet.balls, c.after);
    EXPECT_EQ(platform::SecurePrefs::GetInt(Currency::kBalls), c.after);
    EXPECT_EQ(capture.Contains(platform::LogLevel::Warning, "32-bit limit"), c.warned);
  }
}

}  // namespace
