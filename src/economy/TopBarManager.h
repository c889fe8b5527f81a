#pragma once
// The wallet's top bar on a menu screen: the gold-ball and trophy balances. While enabled it
// follows the wallet's events: a value change redraws its number, a credit plays the reward
// animation 0.3 s later. Enabling it draws the stored balances on the next frame. Diamonds are
// not shown.
#include <array>
#include <utility>

#include "economy/Currency.h"
#include "platform/Component.h"

namespace platform::ui {
class Text;
}
class UIRewardElementController;

class TopBarManager : public platform::Component {
 public:
  static constexpr double kAnimationDelay = 0.3;

  platform::ui::Text* ballsText = nullptr;
  platform::ui::Text* trophyText = nullptr;
  UIRewardElementController* uiAnimatorController = nullptr;

  void UpdateWithDelay();
  void Currency_OnBallsValueChange(const Currency& wallet);
  void Currency_OnTrophiesValueChange(const Currency& wallet);
  void Currency_OnBallsAnimate(const Currency& wallet);
  void Currency_OnTrophiesAnimate(const Currency& wallet);
  void CallBallssWithDelay();
  void CallTrophiesWithDelay();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void ShowBalls();
  void ShowTrophies();
  void Play(void (UIRewardElementController::*animation)());

  std::array<std::pair<Currency::WalletEvent*, platform::ui::ListenerId>, 4> listeners_{};
};
