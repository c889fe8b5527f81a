#pragma once
// Owner of the wallet. The first start on a device writes the starting balances (500 gold balls,
// or what the start-up set for this run; 20 trophies, 1 diamond) once, marked by "FirstTimeCurrency"; every start refreshes the cache.
// Made on first use and kept across scene loads, so the match scene reaches the same wallet as
// the menus.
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

  // The live manager, made (and its first start run) when there is none; nullptr without a runtime.
  static CurrencyManager* GetInstance();
  static CurrencyManager* instance() { return GetInstance(); }

  void FirstStart();

 protected:
  void OnCreate() override { ClaimKeptInstance(); }
  void OnStart() override { FirstStart(); }
};
