/*
 * Both currency listeners lead to the same redraw of both texts. Enabling also draws once, as
 * changes made while the object was disabled reached no listener here.
 */
#include "economy/LockerRoomWallet.h"

#include <string>

#include "economy/CurrencyManager.h"
#include "hud/ScreenParts.h"
#include "platform/ui/Text.h"

void LockerRoomWallet::OnEnable() {
  balls_ = Currency::OnBallsValueChange.AddListener([this](const Currency&) { Redraw(); });
  trophies_ = Currency::OnTrophiesValueChange.AddListener([this](const Currency&) { Redraw(); });
  Redraw();
}

void LockerRoomWallet::OnDisable() {
  Currency::OnBallsValueChange.RemoveListener(balls_);
  Currency::OnTrophiesValueChange.RemoveListener(trophies_);
}

void LockerRoomWallet::Redraw() {
  CurrencyManager* manager = CurrencyManager::GetInstance();
  // With no manager the texts keep what they last showed.
  if (!manager) return;
  ScreenParts::Write(ballsTxt, std::to_string(manager->myWallet.GetBalls()));
  ScreenParts::Write(trophiesTxt, std::to_string(manager->myWallet.GetTrophies()));
}
