/*
 * Changes the wallet's balances, with the encrypted store as the authority and the public fields
 * as copies of it. An increase or a purchase reads the stored balance, adds within the 32-bit
 * range, then goes through Store, which writes, refreshes the copy and mirrors the result to the
 * backend. Events are raised after that, so a listener that reads the wallet sees the new balance.
 * The plain setters raise none.
 */
#include "economy/Currency.h"

#include <array>
#include <cstdint>
#include <limits>

#include "backend/QBWPFBackend.h"
#include "platform/Log.h"
#include "platform/SecurePrefs.h"

namespace {

using platform::SecurePrefs;

void Push(std::string_view key, int value) {
  QBWPFBackend* backend = QBWPFBackend::Get();
  if (!backend) return;
  backend->SetPurchase(std::string(key), value, "", QBWPFBackend::PurchaseInfoSaveType::k_int);
  // Posts on every push, so setting three balances in a row makes three posts.
  backend->PostUserCurrency();
}

void Raise(Currency::WalletEvent& event, const Currency& wallet) {
  if (event.listenerCount() > 0) event.Invoke(wallet);
}

}  // namespace

int Currency::Stored(std::string_view key) {
  // A typed store answers a read of another type with the fallback, so two fallbacks tell a
  // balance that is not a whole number from one that is.
  const int balance = SecurePrefs::GetInt(key, 0);
  // A stored 0 answers 0 to both reads and passes quietly. A stored text answers 0, then 1, and is
  // warned about. A missing key would answer the same way, so HasKey rules it out first.
  if (balance == 0 && SecurePrefs::HasKey(key) && SecurePrefs::GetInt(key, 1) == 1)
    platform::Log::Warning("wallet: the stored \"{}\" is not a whole number; it reads as 0 until the next change",
                           key);
  return balance;
}

// The addition is done in 64 bits so that it cannot wrap before the test: 2147483600 plus 100
// gives 2147483700, which is held at 2147483647.
int Currency::Sum(std::string_view key, int balance, std::int64_t change) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  const std::int64_t sum = balance + change;
  if (sum >= kLow && sum <= kHigh) return static_cast<int>(sum);
  platform::Log::Warning("wallet: \"{}\" would pass the 32-bit limit ({} {:+}); it stops at the limit", key,
                         balance, change);
  return static_cast<int>(sum < kLow ? kLow : kHigh);
}

void Currency::Store(std::string_view key, int value, int& cache) {
  SecurePrefs::SetInt(key, value);
  // Read back instead of copied from the argument, so the cache and the backend get what the store
  // really answers.
  cache = SecurePrefs::GetInt(key, 0);
  Push(key, cache);
}

int Currency::GetBalls() { return balls = Stored(kBalls); }
int Currency::GetTrophies() { return trophies = Stored(kTrophies); }
int Currency::GetDiamondTrophies() { return diamondTrophies = Stored(kDiamonds); }

void Currency::SetBalls(int value) { Store(kBalls, value, balls); }
void Currency::SetTrophies(int value) { Store(kTrophies, value, trophies); }
void Currency::SetDiamondTrophies(int value) { Store(kDiamonds, value, diamondTrophies); }

void Currency::IncreaseBalls(int amount) {
  // Starts from the stored balance, not from the cached field, which may be out of date or changed
  // by other code.
  Store(kBalls, Sum(kBalls, Stored(kBalls), amount), balls);
  Raise(OnBallsValueChange, *this);
  // The animation follows the value change and is left out for 0 or a negative amount, though the
  // value change is raised for those too.
  if (amount > 0) Raise(OnBallsAnimate, *this);
}

void Currency::IncreaseTrophies(int amount) {
  Store(kTrophies, Sum(kTrophies, Stored(kTrophies), amount), trophies);
  Raise(OnTrophiesValueChange, *this);
  if (amount > 0) Raise(OnTrophiesAnimate, *this);
}

void Currency::IncreaseDiamondTrophies(int amount) {
  Store(kDiamonds, Sum(kDiamonds, Stored(kDiamonds), amount), diamondTrophies);
  Raise(OnDiamondTrophiesValueChange, *this);
  if (amount > 0) Raise(OnDiamondTrophiesAnimate, *this);
}

void Currency::BuyFromBalls(int price) {
  // Widened before the minus sign, because the lowest int has no positive counterpart in 32 bits.
  SetBalls(Sum(kBalls, GetBalls(), -static_cast<std::int64_t>(price)));
  Raise(OnBallsValueChange, *this);
}

void Currency::BuyFromTrophies(int price) {
  SetTrophies(Sum(kTrophies, GetTrophies(), -static_cast<std::int64_t>(price)));
  Raise(OnTrophiesValueChange, *this);
}

void Currency::BuyFromDiamondTrophies(int price) {
  SetDiamondTrophies(Sum(kDiamonds, GetDiamondTrophies(), -static_cast<std::int64_t>(price)));
  Raise(OnDiamondTrophiesValueChange, *this);
}

void Currency::SetBallsFromServer(int amount) {
  SetBalls(amount);
  Raise(OnBallsValueChange, *this);
}

void Currency::SetTrophiesFromServer(int amount) {
  SetTrophies(amount);
  Raise(OnTrophiesValueChange, *this);
}

void Currency::SetDiamondTrophiesFromServer(int amount) {
  SetDiamondTrophies(amount);
  Raise(OnDiamondTrophiesValueChange, *this);
}

bool Currency::IsCurrenyAvailable(CurrenyEnum currency, int price) {
  // The keys stand in the order of CurrenyEnum's values, which index them. A value outside the
  // enumeration counts as not affordable, and a balance equal to the price is enough.
  static constexpr std::array<std::string_view, 3> kKeys{kBalls, kTrophies, kDiamonds};
  const auto index = static_cast<std::size_t>(currency);
  if (index >= kKeys.size()) return false;
  return Stored(kKeys[index]) >= price;
}
