/*
 * Drives the rating panel from the star press to the mail or the store. OnStarClick keeps
 * currentStarClicked and repaints the row, and OnRateNowClick branches on that number. The
 * schedule key in the plain store carries the outcome between showings, and isMenu decides whether
 * a low rating or a postponement touches it.
 */
#include "menus/RatePanelManager.h"

#include "economy/AnalyticsController.h"
#include "hud/ScreenParts.h"
#include "platform/DeploymentSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/PlainPrefs.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

std::string RatePanelManager::FeedbackBody(std::string_view version, int bundleCode, std::string_view model,
                                           std::string_view os) {
  std::string body = "\n\n\n\n________\n\nPlease Do Not Modify This\n\nApp Version:";
  body += version;
  body += "\n\nApp Build Code:" + std::to_string(bundleCode);
  body += "\n\nModel: ";
  body += model;
  body += "\n\nOS: ";
  body += os;
  body += "\n\n________";
  return body;
}

// OnRateNowClick invokes this method by the same text, so both strings have to match.
void RatePanelManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("DeactivateRateObjects", &RatePanelManager::DeactivateRateObjects);
}

// Repaints for the stored star count; if that is above 0, OnStarClick hides the blink again.
void RatePanelManager::OnStart() {
  ScreenParts::Show(rateFirstPrompt, false);
  ScreenParts::Show(fiveStarBlink, true);
  OnStarClick(currentStarClicked);
}

void RatePanelManager::OpenRatePanel() {
  ScreenParts::Show(panel, true);
  OnStarClick(0);
  ScreenParts::Show(fiveStarBlink, true);
}

// With 3 stars, positions 0 to 2 turn gold and only position 2 gets the bright face and tag line.
// With 0 all stars are grey and nothing is bright, since no position equals -1.
void RatePanelManager::OnStarClick(int starNumber) {
  currentStarClicked = starNumber;
  if (starNumber > 0) {
    ScreenParts::Show(rateFirstPrompt, false);
    ScreenParts::Show(fiveStarBlink, false);
  }
  for (int position = 0; position < static_cast<int>(allRateButtons.size()); ++position) {
    const RateButton& button = allRateButtons[position];
    const bool chosen = position == starNumber - 1;
    if (button.starImage) button.starImage->SetSprite(position < starNumber ? goldStar : greyStar);
    if (button.emotionFace) button.emotionFace->SetColor(chosen ? emotionNormalColor : emotionFadedColor);
    if (button.tagLineText) button.tagLineText->SetColor(chosen ? textNormalColor : textFadedColor);
  }
}

void RatePanelManager::OnRateNowClick() {
  const int stars = currentStarClicked;
  if (stars == 0) {
    // No star chosen yet: the panel stays open and asks for one.
    ScreenParts::Show(rateFirstPrompt, true);
  } else if (stars <= 3) {
    if (!isMenu) platform::PlainPrefs::SetInt(kScheduleKey, kLowRatingInMatch);
    EmailClicked();
    ScreenParts::Show(rateFirstPrompt, false);
    ScreenParts::Show(panel, false);
  } else {
    platform::UrlOpener::Get().OpenURL(platform::DeploymentSettings::Get().storePage);
    ScreenParts::Show(rateFirstPrompt, false);
    // The old value has to be read before it is overwritten below, otherwise the reward dialog
    // would never appear.
    if (platform::PlainPrefs::GetInt(kScheduleKey, 0) == kRatedInStore) {
      ScreenParts::Show(panel, false);
    } else {
      ScreenParts::Show(rewardPopupPanel, true);
      // The reward dialog and the panel stay up until this delayed call hides both.
      Invoke("DeactivateRateObjects", kRewardSeconds);
    }
    platform::PlainPrefs::SetInt(kScheduleKey, kRatedInStore);
  }
  // Runs for every press, so one without a star is reported as "0".
  if (AnalyticsController* analytics = AnalyticsController::GetInstance())
    analytics->OnRating(isMenu ? "Setting" : "Gameplay", std::to_string(stars));
}

// Only the match's copy resets the schedule and sets time back to normal speed; the menu's copy
// just closes.
void RatePanelManager::OnRateLaterClick() {
  if (!isMenu) {
    platform::PlainPrefs::SetInt(kScheduleKey, 0);
    runtime().SetTimeScale(1);
  }
  ScreenParts::Show(rateFirstPrompt, false);
  ScreenParts::Show(panel, false);
}

void RatePanelManager::EmailClicked() {
  const platform::DeviceInfo& device = platform::DeviceInfo::Get();
  platform::UrlOpener::Get().OpenMail(
      platform::DeploymentSettings::Get().supportMail, kFeedbackSubject,
      FeedbackBody(platform::DeviceInfo::applicationVersion(), BundleCode, device.deviceModel(), device.operatingSystem()));
}

void RatePanelManager::DeactivateRateObjects() {
  ScreenParts::Show(rewardPopupPanel, false);
  ScreenParts::Show(panel, false);
}
