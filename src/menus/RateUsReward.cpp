/*
 * Pays first and then saves; the save runs even without a wallet.
 */
#include "menus/RateUsReward.h"

#include "economy/CurrencyManager.h"
#include "platform/PlainPrefs.h"

void RateUsReward::OnStart() {
  if (CurrencyManager* wallet = CurrencyManager::GetInstance()) wallet->myWallet.IncreaseBalls(kRewardBalls);
  platform::PlainPrefs::Save();
}
