#pragma once
// Owner of the wallet, a component of the main menu: each menu scene's manager takes the single
// instance. Its start writes the starting balances of a first start (500 gold balls, or what the
// start-up set for this run; 20 trophies, 1 diamond) once, marked by "FirstTimeCurrency", and
// refreshes the cache. The store holds the balances, so a scene without the menu (a match begun
// by a script) gets a manager of its own on first use, and reaches the same wallet.
#include <string>

#include "economy/Currency.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class CurrencyManager : public platform::Component, public platform::SingleInstance<CurrencyManager> {
 public:
  static constexpr int defaultTrophyValue = 20;
  // A fresh installation's start-up raises it for the run.
  static inline int defaultGoldBallsValue = 500;
  static constexpr int defaultDiamondValue = 1;
  static constexpr const char* kFirstTimeKey = "FirstTimeCurrency";

  Currency myWallet;

  // The live manager, made in the active scene (and its first start run) when there is none;
  // nullptr without a runtime.
  static CurrencyManager* GetInstance();
  static CurrencyManager* instance() { return GetInstance(); }

  void FirstStart();

  // The three stored balances, for tree dumps.
  std::string Describe() const override;

 protected:
  void OnCreate() override { ClaimLatestInstance(); }
  void OnStart() override { FirstStart(); }
};
