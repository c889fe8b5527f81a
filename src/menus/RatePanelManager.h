#pragma once
// The five-star rating panel. One to three stars open the feedback mail; four or five open the
// store page and, the first time ever, show the reward dialog (which pays the reward) for three
// seconds. "CanShowRatePanel" (plain store) keeps the match's rating schedule: 0 rate later,
// -3 a low rating in a match, -99 rated in the store (never offered again).
#include <array>
#include <string>
#include <string_view>

#include "menus/RateButton.h"
#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {
class SceneObject;
}

class RatePanelManager : public platform::Component {
 public:
  static constexpr const char* kScheduleKey = "CanShowRatePanel";
  static constexpr int kRatedInStore = -99;
  static constexpr int kLowRatingInMatch = -3;
  static constexpr double kRewardSeconds = 3;

  // True for the copy in the menu's settings, false for the match's.
  bool isMenu = true;
  int currentStarClicked = 0;
  std::string greyStar, goldStar;
  platform::Color emotionFadedColor{255, 255, 255, 90}, emotionNormalColor = platform::Color::White();
  platform::Color textFadedColor{184, 196, 206, 110}, textNormalColor = platform::Color::White();
  platform::SceneObject* panel = nullptr;
  platform::SceneObject* rateFirstPrompt = nullptr;
  platform::SceneObject* fiveStarBlink = nullptr;
  platform::SceneObject* rewardPopupPanel = nullptr;
  std::array<RateButton, 5> allRateButtons;
  // The build code the feedback mail names.
  int BundleCode = 45;

  static constexpr std::string_view kFeedbackSubject = "FEEDBACK/SUGGESTION";
  // The feedback mail's body: the version, the build code, the device model and its system,
  // below a line the player is asked to leave alone.
  static std::string FeedbackBody(std::string_view version, int bundleCode, std::string_view model,
                                  std::string_view os);

  void OnStarClick(int starNumber);
  void OnRateNowClick();
  void OnRateLaterClick();
  void EmailClicked();
  void DeactivateRateObjects();
  void OpenRatePanel();

 protected:
  void OnStart() override;
  void RegisterMethods(platform::MethodTable& table) const override;
};
