#pragma once
// The player's wallet: gold balls, trophies and diamonds. The encrypted store holds the balances
// under "currency_ball", "currency_trophies" and "currency_diamonds"; this record caches the last
// values read. Every write is mirrored into the backend's purchases table and posted (when a
// backend client runs), and listeners hear of changes through the static events. Nothing clamps
// a balance at 0 (callers test affordability before a debit), but no change wraps past 32 bits:
// it stops at the limit with a warning. A stored balance that is not a whole number reads as 0,
// with a warning, and stays stored until the next change writes over it.
#include <cstdint>
#include <string_view>

#include "platform/ui/Event.h"

enum class CurrenyEnum : std::int32_t { currency_ball = 0, currency_trophies = 1, currency_diamonds = 2 };

class Currency {
 public:
  using WalletEvent = platform::ui::Event<const Currency&>;

  static constexpr std::string_view kBalls = "currency_ball";
  static constexpr std::string_view kTrophies = "currency_trophies";
  static constexpr std::string_view kDiamonds = "currency_diamonds";

  int balls = 0;
  int trophies = 0;
  int diamondTrophies = 0;

  static inline WalletEvent OnBallsValueChange, OnTrophiesValueChange, OnDiamondTrophiesValueChange;
  static inline WalletEvent OnBallsAnimate, OnTrophiesAnimate, OnDiamondTrophiesAnimate;

  int GetBalls();
  int GetTrophies();
  int GetDiamondTrophies();
  // Write the balance and push it; no event.
  void SetBalls(int value);
  void SetTrophies(int value);
  void SetDiamondTrophies(int value);
  // Add (any sign), push, raise the value change and, for a positive amount, the animation.
  void IncreaseBalls(int amount);
  void IncreaseTrophies(int amount);
  void IncreaseDiamondTrophies(int amount);
  // Subtract the price without testing it, push, raise the value change.
  void BuyFromBalls(int price);
  void BuyFromTrophies(int price);
  void BuyFromDiamondTrophies(int price);
  // A balance the backend sent: written, pushed, the value change raised, never animated.
  void SetBallsFromServer(int amount);
  void SetTrophiesFromServer(int amount);
  void SetDiamondTrophiesFromServer(int amount);

  static bool IsCurrenyAvailable(CurrenyEnum currency, int price);

  // The balance the store holds under the key, 0 (with a warning) when it is not a whole number.
  static int Stored(std::string_view key);

 private:
  // balance + change, held at the 32-bit limits (with a warning).
  static int Sum(std::string_view key, int balance, std::int64_t change);
  // Writes the key, reads it back into `cache` and pushes it to the backend.
  void Store(std::string_view key, int value, int& cache);
};
