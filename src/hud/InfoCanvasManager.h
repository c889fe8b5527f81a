#pragma once
// The banner canvas: the centre banner shows the picture of an umpire's signal (for out, of the
// dismissal's kind) for the signal's time; clearing the canvas at once holds the centre banners
// back for two seconds of game time, while their timed hides still run.
//
// The right-side banner shows thirty, fifty or hundred (the first flag set) with its commentary
// for `OffTime` seconds of game time, then gives the canvas back to the centre banner. It shows
// even while the centre banners are held back, never during autoplay and never once the match is
// complete.
//
// Each centre banner also says in words what it shows (for an out, the kind and the batsman's
// dismissal as the scorecard writes it), and each signal the umpire makes shows as a pictogram
// with its words for the signal's time.
#include <string>
#include <string_view>
#include <vector>

#include "data/MatchTypes.h"
#include "match/UmpireManager.h"
#include "platform/Component.h"
#include "platform/EventChannel.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Image;
class Text;
}
}  // namespace platform

class InfoCanvasManager : public platform::Component, public platform::SingleInstance<InfoCanvasManager> {
 public:
  static InfoCanvasManager* Instance() { return Get(); }

  platform::SceneObject* InfoCanvas = nullptr;
  // The centre banner's picture and its shadow; the right-side banner's picture and its shadow.
  platform::ui::Image* MainImage = nullptr;
  platform::ui::Image* ShadowImage = nullptr;
  platform::ui::Image* RightMainImage = nullptr;
  platform::ui::Image* RightShadowImage = nullptr;
  // The banner pictures.
  std::string SixRuns, FourRuns, BatsmanOut, Catchout, Runout, bowledOut, stumpOut, NotOut, LegByeScore, ByeScore,
      NoBall, WideBall, FreeHit;
  std::string Thirty, Fifty, Hundred;
  // Centre banners are not shown while set.
  bool skipped = false;
  // The centre banner's words and, for an out, the dismissal.
  platform::ui::Text* BannerText = nullptr;
  platform::ui::Text* HowOutText = nullptr;
  // The umpire's signal: its pictogram and words, under `UmpireSignal`.
  platform::SceneObject* UmpireSignal = nullptr;
  platform::ui::Image* UmpireSignalImage = nullptr;
  platform::ui::Text* UmpireSignalText = nullptr;

  // The words of a signal ("FOUR", "WIDE"); for an out, of the dismissal's kind ("CAUGHT").
  static std::string_view BannerWords(UmpireManager::UmpireSignal signal, WicketType wicket);
  // The pictogram of a signal the umpire makes, by its name.
  static std::string SignalPicture(UmpireManager::UmpireSignal signal);

  // Shows the signal's picture (for out, the dismissal's) for `OffTime` seconds of game time. A
  // dismissal repeated inside its replay shows nothing.
  void AssignAndActiveInfoLogo(UmpireManager::UmpireSignal Um_Signal, float OffTime);
  // A milestone's picture in the centre banner.
  void AssignAndActiveInfoLogo(bool isthirty, bool isFifty, bool isHundred, float OffTime);
  void AssignAndActiveRightInfoLogo(bool isthirty, bool isFifty, bool isHundred, float OffTime);
  void SetitOffNow();
  // The umpire makes the signal: its pictogram shows on the banner canvas for `seconds` of game time.
  void ShowUmpireSignal(UmpireManager::UmpireSignal signal, float seconds);
  void SkipFalse() { skipped = false; }

 protected:
  void OnCreate() override;
  void OnDestroy() override { matchEvents_.clear(); }
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  // The no-ball's picture as the ball leaves the hand, and the striker's milestones.
  void ListenToTheMatch();
  std::vector<platform::EventChannel::Subscription> matchEvents_;
  platform::Routine SetItOff(float waitTime);
  platform::Routine SetRightSideItOff(float waitTime);
  platform::Routine HideUmpireSignal(float waitTime);
  // The picture of a signal; nothing for the signals that keep the picture shown.
  const std::string* PictureOf(UmpireManager::UmpireSignal signal) const;
  const std::string& OutPicture() const;
  // A null picture keeps the one shown; empty words keep those shown.
  void ShowCentre(const std::string* picture, std::string_view words, float OffTime, bool walkOffHides);
  // The dismissal of the ball just finished, as the scorecard writes it, after the batsman's name.
  static std::string HowOut();

  double signalShownUntil_ = 0;
};
