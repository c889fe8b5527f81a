#include "economy/Currency.h"

#include <array>

#include "backend/QBWPFBackend.h"
#include "platform/SecurePrefs.h"

namespace {

using platform::SecurePrefs;

void Push(std::string_view key, int value) {
  QBWPFBackend* backend = QBWPFBackend::Get();
  if (!backend) return;
  backend->SetPurchase(std::string(key), value, "", QBWPFBackend::PurchaseInfoSaveType::k_int);
  backend->PostUserCurrency();
}

void Raise(Currency::WalletEvent& event, const Currency& wallet) {
  if (event.listenerCount() > 0) event.Invoke(wallet);
}

}  // namespace

void Currency::Store(std::string_view key, int value, int& cache) {
  SecurePrefs::SetInt(key, value);
  cache = SecurePrefs::GetInt(key, 0);
  Push(key, cache);
}

int Currency::GetBalls() { return balls = SecurePrefs::GetInt(kBalls, 0); }
int Currency::GetTrophies() { return trophies = SecurePrefs::GetInt(kTrophies, 0); }
int Currency::GetDiamondTrophies() { return diamondTrophies = SecurePrefs::GetInt(kDiamonds, 0); }

void Currency::SetBalls(int value) { Store(kBalls, value, balls); }
void Currency::SetTrophies(int value) { Store(kTrophies, value, trophies); }
void Currency::SetDiamondTrophies(int value) { Store(kDiamonds, value, diamondTrophies); }

void Currency::IncreaseBalls(int amount) {
  Store(kBalls, SecurePrefs::GetInt(kBalls, 0) + amount, balls);
  Raise(OnBallsValueChange, *this);
  if (amount > 0) Raise(OnBallsAnimate, *this);
}

void Currency::IncreaseTrophies(int amount) {
  Store(kTrophies, SecurePrefs::GetInt(kTrophies, 0) + amount, trophies);
  Raise(OnTrophiesValueChange, *this);
  if (amount > 0) Raise(OnTrophiesAnimate, *this);
}

void Currency::IncreaseDiamondTrophies(int amount) {
  Store(kDiamonds, SecurePrefs::GetInt(kDiamonds, 0) + amount, diamondTrophies);
  Raise(OnDiamondTrophiesValueChange, *this);
  if (amount > 0) Raise(OnDiamondTrophiesAnimate, *this);
}

void Currency::BuyFromBalls(int price) {
  SetBalls(GetBalls() - price);
  Raise(OnBallsValueChange, *this);
}

void Currency::BuyFromTrophies(int price) {
  SetTrophies(GetTrophies() - price);
  Raise(OnTrophiesValueChange, *this);
}

void Currency::BuyFromDiamondTrophies(int price) {
  SetDiamondTrophies(GetDiamondTrophies() - price);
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
  static constexpr std::array<std::string_view, 3> kKeys{kBalls, kTrophies, kDiamonds};
  const auto index = static_cast<std::size_t>(currency);
  if (index >= kKeys.size()) return false;
  return SecurePrefs::GetInt(kKeys[index], 0) >= price;
}
