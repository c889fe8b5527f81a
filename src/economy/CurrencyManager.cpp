/*
 * Finds or makes the manager that owns the wallet and gives a new player the starting balances
 * once, then refreshes cached balances from the store.
 */
#include "economy/CurrencyManager.h"

#include <fmt/format.h>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"

CurrencyManager* CurrencyManager::GetInstance() {
  if (CurrencyManager* live = Get()) return live;
  if (!platform::Runtime::Exists()) return nullptr;
  CurrencyManager* made = &platform::Runtime::Current().CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
  // Claimed here as well as on creation: inside a scene build the creation callback runs later.
  made->ClaimLatestInstance();
  // Run now so that the caller gets a filled wallet; OnStart runs it again later, which the
  // first-time mark makes harmless.
  made->FirstStart();
  return made;
}

void CurrencyManager::FirstStart() {
  if (platform::SecurePrefs::GetInt(kFirstTimeKey, 0) == 0) {
    myWallet.SetBalls(defaultGoldBallsValue);
    myWallet.SetTrophies(defaultTrophyValue);
    myWallet.SetDiamondTrophies(defaultDiamondValue);
    // Marked last, so a start cut short before this line writes the starting balances again.
    platform::SecurePrefs::SetInt(kFirstTimeKey, 1);
  }
  myWallet.GetBalls();
  myWallet.GetTrophies();
}

std::string CurrencyManager::Describe() const {
  return fmt::format("wallet: gold balls {}, trophies {}, diamonds {}", Currency::Stored(Currency::kBalls),
                     Currency::Stored(Currency::kTrophies), Currency::Stored(Currency::kDiamonds));
}
