/*
 * Keeps two balance texts in step with the wallet and starts the reward animations. Enabling
 * subscribes to four wallet events and schedules a first draw; a value change then redraws its own
 * text, while an animate event schedules a delayed call that plays the animation. Disabling
 * removes the subscriptions.
 */
#include "economy/TopBarManager.h"

#include <string>

#include "economy/CurrencyManager.h"
#include "economy/UIRewardElementController.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace {

// The number of the wallet's balance into the text; a missing wallet or text is logged and skipped.
void Draw(platform::ui::Text* text, int (Currency::*balance)(), const char* what) {
  CurrencyManager* manager = CurrencyManager::GetInstance();
  if (!manager || !text) {
    platform::Log::Warning("top bar: the {} cannot be drawn ({})", what, manager ? "no text" : "no wallet");
    return;
  }
  // The getter arrives as a member pointer, so one function serves both currencies. The inner
  // parentheses are needed because a call binds tighter than .*.
  text->SetText(std::to_string((manager->myWallet.*balance)()));
}

}  // namespace

// Invoke names its method by string, so these names must match the ones passed to it letter for
// letter, the double s in CallBallssWithDelay included.
void TopBarManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("UpdateWithDelay", &TopBarManager::UpdateWithDelay);
  table.Add("CallBallssWithDelay", &TopBarManager::CallBallssWithDelay);
  table.Add("CallTrophiesWithDelay", &TopBarManager::CallTrophiesWithDelay);
}

void TopBarManager::OnEnable() {
  using Handler = void (TopBarManager::*)(const Currency&);
  const std::array<std::pair<Currency::WalletEvent*, Handler>, 4> bindings{{
      {&Currency::OnBallsValueChange, &TopBarManager::Currency_OnBallsValueChange},
      {&Currency::OnTrophiesValueChange, &TopBarManager::Currency_OnTrophiesValueChange},
      {&Currency::OnBallsAnimate, &TopBarManager::Currency_OnBallsAnimate},
      {&Currency::OnTrophiesAnimate, &TopBarManager::Currency_OnTrophiesAnimate},
  }};
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    Currency::WalletEvent* event = bindings[i].first;
    const Handler handler = bindings[i].second;
    // The handler is captured by copy because bindings is gone once OnEnable returns. The event is
    // stored beside its id so that OnDisable removes each listener from the event that issued it.
    listeners_[i] = {event, event->AddListener([this, handler](const Currency& wallet) { (this->*handler)(wallet); })};
  }
  // The events report only later changes, so the present balances need a draw of their own.
  Invoke("UpdateWithDelay", 0);
}

void TopBarManager::OnDisable() {
  for (auto& [event, id] : listeners_)
    if (event) event->RemoveListener(id);
  // Clearing the entries leaves null events, which a repeated OnDisable skips.
  listeners_ = {};
}

void TopBarManager::ShowBalls() { Draw(ballsText, &Currency::GetBalls, "gold balls"); }
void TopBarManager::ShowTrophies() { Draw(trophyText, &Currency::GetTrophies, "trophies"); }

void TopBarManager::UpdateWithDelay() {
  ShowTrophies();
  ShowBalls();
}

// The wallet passed in is ignored; Draw reads the balance from the manager's wallet.
void TopBarManager::Currency_OnBallsValueChange(const Currency&) { ShowBalls(); }
void TopBarManager::Currency_OnTrophiesValueChange(const Currency&) { ShowTrophies(); }
void TopBarManager::Currency_OnBallsAnimate(const Currency&) { Invoke("CallBallssWithDelay", kAnimationDelay); }
void TopBarManager::Currency_OnTrophiesAnimate(const Currency&) { Invoke("CallTrophiesWithDelay", kAnimationDelay); }

// Both delayed calls share this null check, made when the animation is due rather than when it is
// scheduled.
void TopBarManager::Play(void (UIRewardElementController::*animation)()) {
  if (!uiAnimatorController) {
    platform::Log::Warning("top bar: no reward animation to play");
    return;
  }
  (uiAnimatorController->*animation)();
}

void TopBarManager::CallBallssWithDelay() { Play(&UIRewardElementController::PlayBallAnimation); }
void TopBarManager::CallTrophiesWithDelay() { Play(&UIRewardElementController::PlayTrophieAnimation); }
