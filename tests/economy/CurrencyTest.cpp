// The wallet: the starting balances written once, and which events each kind of change raises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CurrencyManager.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Runtime.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"

namespace {

class Wallet : public ::testing::Test {
 protected:
  Wallet() { platform::DataFolder::SetPath(temp_.Path() / "data"); }
  ~Wallet() override {
    for (auto& [event, id] : listeners_) event->RemoveListener(id);
    platform::PrefsStore::Instance().Close();
  }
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
  const Case cases[] = {
      {"a reward", &Currency::IncreaseBalls, 100, 600, {"change", "animate"}},
      {"nothing", &Currency::IncreaseBalls, 0, 600, {"change"}},
      {"a loss", &Currency::IncreaseBalls, -50, 550, {"change"}},
      {"a purchase", &Currency::BuyFromBalls, 600, -50, {"change"}},
      {"the server's balance", &Currency::SetBallsFromServer, 40, 40, {"change"}},
      {"a plain set", &Currency::SetBalls, 30, 30, {}},
  };
  for (const Case& c : cases) {
    heard.clear();
    (wallet.*c.change)(c.amount);
    EXPECT_EQ(wallet.balls, c.balance) << c.what;
    EXPECT_EQ(platform::SecurePrefs::GetInt(Currency::kBalls), c.balance) << c.what;
    EXPECT_EQ(heard, c.events) << c.what;
  }
  EXPECT_TRUE(Currency::IsCurrenyAvailable(CurrenyEnum::currency_ball, 30));
  EXPECT_FALSE(Currency::IsCurrenyAvailable(CurrenyEnum::currency_ball, 31));
}

}  // namespace
