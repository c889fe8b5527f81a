/*
 * Turns a counted ball into umpire signals, played one after another. SignalTheBall zeroes the
 * queue and passes each signal to PlaySignalAnimAutoDelay, which starts a waiting routine and adds
 * the signal's length to sumDelay; OnFrame runs that figure down. umpireSignal carries the latest
 * signal to ActivateLogo, which is called later by name when a wicket fell. Only the main umpire's
 * animator gets triggers; the leg umpire is just shown and hidden.
 */
#include "match/UmpireManager.h"

#include <algorithm>

#include "hud/InfoCanvasManager.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "match/PerBallData.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "presentation/PF_SoundManager.h"

namespace {

// Seconds per signal, indexed by the enum's value like kSignalNames below, so a new signal needs
// an entry in the same place in both.
constexpr std::array<float, 13> kSignalTimes{0.0f, 3.25f, 2.75f, 2.75f, 2.25f, 4.33f, 2.75f,
                                             1.4f, 2.2f,  4.66f, 2.3f,  0.0f,  4.85f};
constexpr std::array<const char*, 13> kSignalNames{
    "us_Idle",   "us_Six",      "us_Four",    "us_Out",      "us_NotOut",    "us_LegByeScore", "us_ByeScore",
    "us_NoBall", "us_WideBall", "us_FreeHit", "us_DeadBall", "us_PowerPlay", "us_UmpireReview"};

// A negative value turns into a huge index, so the callers' single size check covers both ends of
// the range.
std::size_t Index(UmpireManager::UmpireSignal sig) {
  return static_cast<std::size_t>(sig);
}

void ShowModel(platform::Animator* animator, bool shown) {
  if (animator) animator->object().SetActive(shown);
}

}  // namespace

void UmpireManager::OnCreate() {
  signalTimes = kSignalTimes;
  // A component that fails to claim the instance does not subscribe, and so signals no ball by
  // itself.
  if (ClaimInstance())
    ballCounted_ = MatchEvents::Subscribe<match_events::BallCounted>([this](const match_events::BallCounted& ball) {
      if (ball.live) SignalTheBall(ball);
    });
}

void UmpireManager::OnFrame() {
  sumDelay = std::max(0.0f, sumDelay - runtime().deltaTime());
}

void UmpireManager::RegisterMethods(platform::MethodTable& table) const {
  // The name must match the string given to Invoke in PlaySignalAnimAutoDelay.
  table.Add("ActivateLogo", &UmpireManager::ActivateLogo);
}

const char* UmpireManager::SignalName(UmpireSignal sig) {
  return Index(sig) < kSignalNames.size() ? kSignalNames[Index(sig)] : "";
}

float UmpireManager::GetTimeForSignal(UmpireSignal sig) const {
  return Index(sig) < signalTimes.size() ? signalTimes[Index(sig)] : 0.0f;
}

void UmpireManager::PlaySignalAnim(UmpireSignal CurrentSignal) {
  if (UmpireAnimator && Index(CurrentSignal) < kSignalNames.size())
    UmpireAnimator->SetTrigger(SignalName(CurrentSignal));
  if (InfoCanvasManager* canvas = InfoCanvasManager::Instance())
    canvas->ShowUmpireSignal(CurrentSignal, GetTimeForSignal(CurrentSignal));
}

void UmpireManager::PlaySignalAnim(UmpireSignal CurrentSignal, float delay) {
  StartRoutine(PlayAfter(CurrentSignal, delay));
}

platform::Routine UmpireManager::PlayAfter(UmpireSignal signal, float delay) {
  // A zero wait would resume only on the next frame; a free umpire signals at once.
  if (delay > 0) co_await platform::Wait::Seconds(delay);
  PlaySignalAnim(signal);
}

void UmpireManager::PlaySignalAnimAutoDelay(UmpireSignal CurrentSignal) {
  umpireSignal = CurrentSignal;
  // The delay is read before this signal's own length is added. A wide with byes and a wicket
  // plays its signals at 0, 2.2 and 4.95 s, and leaves sumDelay at 7.7.
  PlaySignalAnim(CurrentSignal, sumDelay);
  // Accumulated, so that a third signal of the ball waits for the first two.
  sumDelay += GetTimeForSignal(CurrentSignal);

  const MatchController* match = MatchController::Get();
  const PerBallData* ball = match ? match->CurrentBallDataStats.get() : nullptr;
  const auto wicket = ball ? ball->wicket : MatchController::WicketType::None;
  if (wicket != MatchController::WicketType::None) {
    // With a wicket the logo comes later, after 3 s for bowled and 1 s otherwise, and is taken
    // from umpireSignal at that time.
    Invoke("ActivateLogo", wicket == MatchController::WicketType::Bowled ? 3.0 : 1.0);
  } else if (InfoCanvasManager* canvas = InfoCanvasManager::Instance()) {
    canvas->AssignAndActiveInfoLogo(CurrentSignal, GetTimeForSignal(CurrentSignal));
  }

  PF_SoundManager* sound = PF_SoundManager::GetInstance();
  if (!sound) return;
  using Commentary = PF_SoundManager::CommentarySequenceTypes;
  if (CurrentSignal == UmpireSignal::us_WideBall) sound->PlayCommentarySequence(Commentary::c_WideBall);
  // A dismissal other than a run-out leaves out the no-ball commentary.
  const bool noBallCommentary =
      wicket == MatchController::WicketType::None || wicket == MatchController::WicketType::RunOut;
  if (CurrentSignal == UmpireSignal::us_NoBall && noBallCommentary)
    sound->PlayCommentarySequence(Commentary::c_NoBall);
}

void UmpireManager::ActivateLogo() {
  if (InfoCanvasManager* canvas = InfoCanvasManager::Instance())
    canvas->AssignAndActiveInfoLogo(umpireSignal, 3.0f);
  umpireSignal = UmpireSignal::us_Idle;
}

void UmpireManager::ResetUmpireDelay() {
  // Clears only the figure: routines already waiting still play their signals.
  sumDelay = 0;
}

void UmpireManager::SignalTheBall(const match_events::BallCounted& ball) {
  using BallType = MatchController::BallType;
  ResetUmpireDelay();
  if (ball.ball == BallType::WideBall)
    PlaySignalAnimAutoDelay(UmpireSignal::us_WideBall);
  else if (ball.ball == BallType::noBall)
    PlaySignalAnimAutoDelay(UmpireSignal::us_FreeHit);
  if (ball.byes > 0) PlaySignalAnimAutoDelay(UmpireSignal::us_ByeScore);
  if (ball.wicket != MatchController::WicketType::None) PlaySignalAnimAutoDelay(UmpireSignal::us_Out);
}

void UmpireManager::EnableUmpire() {
  ShowModel(UmpireAnimator, true);
  ShowModel(LegUmpireAnimator, true);
}

void UmpireManager::DisableUmpire() {
  ShowModel(UmpireAnimator, false);
  ShowModel(LegUmpireAnimator, false);
}
