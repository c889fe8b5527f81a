#pragma once
// The umpires' signals: each is an animation trigger named after the signal, and the signals of
// one ball queue one after another (each waits for the total duration of those queued before it,
// less the time gone by since), with the matching logo and the wide and no-ball commentary.
#include <array>
#include <cstdint>

#include "platform/Component.h"
#include "platform/EventChannel.h"
#include "platform/SingleInstance.h"

namespace platform {
class Animator;
}
namespace match_events {
struct BallCounted;
}

class UmpireManager : public platform::Component, public platform::SingleInstance<UmpireManager> {
 public:
  enum class UmpireSignal : std::int32_t {
    us_Idle = 0,
    us_Six = 1,
    us_Four = 2,
    us_Out = 3,
    us_NotOut = 4,
    us_LegByeScore = 5,
    us_ByeScore = 6,
    us_NoBall = 7,
    us_WideBall = 8,
    us_FreeHit = 9,
    us_DeadBall = 10,
    us_PowerPlay = 11,
    us_UmpireReview = 12,
    COUNT = 13
  };

  static UmpireManager* GetSharedInstance() { return Get(); }

  // The main umpire's and the square-leg umpire's animators; each model is its animator's object.
  platform::Animator* UmpireAnimator = nullptr;
  platform::Animator* LegUmpireAnimator = nullptr;
  // The last queued signal.
  UmpireSignal umpireSignal = UmpireSignal::us_Idle;
  // Seconds each signal takes, by signal.
  std::array<float, 13> signalTimes{};
  // Seconds until the umpire is free; falls by the frame time to 0.
  float sumDelay = 0;

  float GetTimeForSignal(UmpireSignal sig) const;
  // Sets the trigger named after the signal on the main umpire.
  void PlaySignalAnim(UmpireSignal CurrentSignal);
  // The same after `delay` scaled seconds.
  void PlaySignalAnim(UmpireSignal CurrentSignal, float delay);
  // Queues the signal after the ones still running, and adds its duration to the queue.
  void PlaySignalAnimAutoDelay(UmpireSignal CurrentSignal);
  // Shows the logo of `umpireSignal` for 3 s, then the umpire is idle.
  void ActivateLogo();
  void ResetUmpireDelay();
  // A live ball's signals, one after another: wide or free hit, bye, out.
  void SignalTheBall(const match_events::BallCounted& ball);
  void EnableUmpire();
  void DisableUmpire();

  // The trigger name of a signal ("us_Six"); empty for COUNT.
  static const char* SignalName(UmpireSignal sig);

 protected:
  void OnCreate() override;
  void OnDestroy() override { ballCounted_.Reset(); }
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  platform::Routine PlayAfter(UmpireSignal signal, float delay);
  platform::EventChannel::Subscription ballCounted_;
};
