// The purchases table between the device and the backend: a login files the server's table into
// the store and the wallet, refusing what the device does not keep, and a wallet change made on
// one data folder comes back to a login on a fresh one.
#include <gtest/gtest.h>

#include <string>

#include "BackendFixture.h"
#include "economy/CurrencyManager.h"
#include "platform/Log.h"

using namespace testing_support;
using platform::Json;
using platform::SecurePrefs;

namespace {

// Plays both sides of the exchange: ServerHolds plants a table on the server, LogIn fetches it
// back through the profile, and the tests then look at the store, the wallet and the client's own
// table.
class PurchaseTable : public BackendFixture {
 protected:
  // Puts the table on the server as the account's own, through the client.
  void ServerHolds(Json::Value table) {
    // The client posts its own userPurchases, so the planted table takes its place for the post
    // and the former one is put back after. Otherwise the client would already hold what the login
    // is meant to bring.
    const Json::Value mine = backend->userPurchases;
    backend->userPurchases = std::move(table);
    backend->PostUpdatePurchase();
    ASSERT_TRUE(WaitFor("OnPostUpdatePurchaseComplete"));
    backend->userPurchases = mine;
  }
  bool WaitFor(const std::string& event) {
    return PumpUntil(
        runtime,
        [&] {
          // Looks through every event raised so far, so an earlier one of the same name counts at
          // once. Clear the list before waiting for a repeat, as LogIn does.
          for (const RaisedEvent& e : events.raised)
            if (e.name == event) return true;
          return false;
        },
        10);
  }
  // A login's profile fetch, run to its completion.
  void LogIn() {
    events.raised.clear();
    backend->GetProfile(true);
    ASSERT_TRUE(WaitFor("onGetProfileComplete"));
  }
};

TEST_F(PurchaseTable, ALoginFilesTheServersTableIntoTheStoreAndTheWallet) {
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  SignUp("ann");
  ServerHolds({{"currency_ball", 640},
               {"currency_trophies", "31"},
               {"boughtFishEye", "True"},
               {"FishEye", "gold"},
               {"levelSkill2", "3"},
               {"selectedPlayerNameSkill2", "Arun Rao"}});
  std::vector<std::string> heard;
  const auto change = Currency::OnBallsValueChange.AddListener([&](const Currency&) { heard.push_back("change"); });
  const auto animate = Currency::OnBallsAnimate.AddListener([&](const Currency&) { heard.push_back("animate"); });
  LogIn();
  // The events are static and the listeners refer to the local list, so they must be gone before
  // the test returns.
  Currency::OnBallsValueChange.RemoveListener(change);
  Currency::OnBallsAnimate.RemoveListener(animate);

  EXPECT_EQ(SecurePrefs::GetString("boughtFishEye"), "True");
  EXPECT_EQ(SecurePrefs::GetString("FishEye"), "gold");
  EXPECT_EQ(SecurePrefs::GetInt("levelSkill2"), 3);
  EXPECT_EQ(SecurePrefs::GetString("selectedPlayerNameSkill2"), "Arun Rao");
  EXPECT_EQ(wallet.balls, 640);
  EXPECT_EQ(wallet.trophies, 31);
  EXPECT_EQ(SecurePrefs::GetInt("currency_trophies"), 31);
  EXPECT_EQ(backend->balls, 640);
  EXPECT_EQ(backend->trophy, 31);
  EXPECT_EQ(heard, std::vector<std::string>{"change"}) << "a server balance is never animated";
  EXPECT_EQ(backend->purchase_FromProfile["boughtFishEye"], "True");
  // The table keeps the text "3" as sent, while the store above holds the number 3.
  EXPECT_EQ(backend->userPurchases["levelSkill2"], "3");
}

TEST_F(PurchaseTable, AHostileTableIsFiledWithoutItsBadEntriesAndNothingStoredIsLost) {
  // A balance other than 0, so the 0 at the end shows that the login replaced it.
  CurrencyManager::GetInstance()->myWallet.SetBalls(250);
  SignUp("ann");
  // Three of the keys sent below already have a value here. A refused entry must neither overwrite
  // nor erase it.
  SecurePrefs::SetString("equipedOval", "True");
  SecurePrefs::SetString("user_token_backup", "mine");
  SecurePrefs::SetInt("levelSkill1", 2);
  ServerHolds({{"equipedOval", Json::Value::object()},
               {"levelSkill1", Json::Value::array({1, 2})},
               {"boughtQBW", true},
               {"equipedQBW", nullptr},
               {"user_token_backup", "theirs"},
               {"BowlingTutorial", "Off"},
               {"currency_ball", "plenty"},
               {"boughtHarare", "True"}});
  platform::LogCapture capture;
  LogIn();

  EXPECT_EQ(SecurePrefs::GetString("equipedOval"), "True");
  EXPECT_EQ(SecurePrefs::GetInt("levelSkill1"), 2);
  EXPECT_FALSE(SecurePrefs::HasKey("boughtQBW"));
  EXPECT_FALSE(SecurePrefs::HasKey("equipedQBW"));
  EXPECT_EQ(SecurePrefs::GetString("user_token_backup"), "mine");
  EXPECT_FALSE(SecurePrefs::HasKey("BowlingTutorial"));
  EXPECT_EQ(SecurePrefs::GetString("boughtHarare"), "True");
  EXPECT_EQ(backend->userPurchases.size(), 3u) << backend->userPurchases.dump();
  EXPECT_TRUE(backend->userPurchases.contains("boughtHarare"));
  int warnings = 0;
  for (const auto& line : capture.Lines())
    if (line.level == platform::LogLevel::Warning && line.text.find("is skipped") != std::string::npos) ++warnings;
  // Of the eight entries sent, boughtHarare alone is filed, and the other seven give one warning
  // each.
  EXPECT_EQ(warnings, 7);
  // No balance in the table: the wallet takes the last one seen, none yet on this run.
  EXPECT_EQ(CurrencyManager::GetInstance()->myWallet.balls, 0);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(SecurePrefs::GetInt("currency_ball", -1), 0);
}

TEST_F(PurchaseTable, EachEntrySetIsStoredWithTheWholeTableAndAMissingTableIsLoadedFirst) {
  EXPECT_EQ(SecurePrefs::GetString("user_purchases"), "{}") << "a fresh install's table";
  using Type = QBWPFBackend::PurchaseInfoSaveType;
  // The type picks which of the two values is used: here the text, with the 7 ignored, and in the
  // next call the number.
  backend->SetPurchase("boughtFishEye", 7, "True", Type::k_string);
  EXPECT_EQ(SecurePrefs::GetString("user_purchases"), R"({"boughtFishEye":"True"})");
  backend->SetPurchase("levelSkill1", 2, "ignored", Type::k_int);
  backend->SetPurchase("boughtFishEye", 0, "False", Type::k_string);
  // A type outside the enumeration sets nothing, so levelSkill2 is missing from the stored table.
  backend->SetPurchase("levelSkill2", 1, "", static_cast<Type>(7));
  EXPECT_EQ(SecurePrefs::GetString("user_purchases"), R"({"boughtFishEye":"False","levelSkill1":2})");

  // With the table gone from memory, the next call logs an error, reads the stored text back and
  // adds its entry to that. Starting from an empty table would lose the two earlier purchases.
  backend->userPurchases = Json::Value();
  platform::LogCapture capture;
  backend->SetPurchase("currency_ball", 90, "", Type::k_int);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "User Purchases Hash is not Initialized"));
  EXPECT_EQ(backend->userPurchases,
            (Json::Value{{"boughtFishEye", "False"}, {"levelSkill1", 2}, {"currency_ball", 90}}));
}

TEST_F(PurchaseTable, AProfileWithoutATableFilesNothing) {
  CurrencyManager::GetInstance()->myWallet.SetBalls(250);
  const Json::Value before = backend->userPurchases;
  platform::LogCapture capture;
  // With no table at all the wallet keeps its 250, unlike a login whose table merely lacks a
  // balance, which sets it to 0.
  backend->GetPurchaseFromServer(Json::Value());
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "no purchases table"));
  EXPECT_EQ(backend->userPurchases, before);
  EXPECT_EQ(CurrencyManager::GetInstance()->myWallet.GetBalls(), 250);
}

TEST_F(PurchaseTable, AWalletChangeComesBackToALoginOnAFreshDataFolder) {
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  const std::string token = SignUp("ann");
  // Each change posts the whole wallet; one at a time, so the server takes them in order.
  wallet.IncreaseBalls(140);
  ASSERT_TRUE(WaitFor("OnPostUserCurrencyComplete"));
  // The first post's event would otherwise satisfy the second wait at once.
  events.raised.clear();
  wallet.BuyFromTrophies(8);
  ASSERT_TRUE(WaitFor("OnPostUserCurrencyComplete"));
  // Copied as numbers because the wallet goes with its manager, destroyed below.
  const int balls = wallet.balls, trophies = wallet.trophies;
  EXPECT_EQ(balls, 640);
  EXPECT_EQ(trophies, 12);

  // Another device: a fresh data folder and a fresh client, the same account.
  runtime.Destroy(CurrencyManager::GetInstance()->object());
  runtime.Destroy(backend->object());
  runtime.Step();
  // The store is closed before the path changes, so that it opens again in the new folder.
  platform::PrefsStore::Instance().Close();
  TempFolder other;
  platform::DataFolder::SetPath(other.Path());
  backend = QBWPFBackend::GetInstance();
  ASSERT_NE(backend, nullptr);
  // The new folder starts at 500, so the 640 found after the login can have come from the server
  // alone.
  EXPECT_EQ(CurrencyManager::GetInstance()->myWallet.balls, 500) << "a first start of its own";
  // The saved token stands in for signing in, so the fresh client acts for the same account.
  SecurePrefs::SetString(PF_BackendData::TOKEN, token);
  LogIn();
  Currency& again = CurrencyManager::GetInstance()->myWallet;
  EXPECT_EQ(again.GetBalls(), balls);
  EXPECT_EQ(again.GetTrophies(), trophies);
  // Closes the store while its folder still exists, as the temporary folder goes out of scope
  // next.
  platform::PrefsStore::Instance().Close();
}

}  // namespace
