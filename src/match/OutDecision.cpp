/*
 * Turns the facts of one dismissal into a Call through a chain of early returns, so the order of
 * the tests is itself the rule. A skipped replay is settled first, then a wicket undone by a
 * no-ball or free hit, and whatever is left stands.
 */
#include "match/OutDecision.h"

namespace {

OutDecision::Words WordsFor(OutDecision::WicketType wicket) {
  using Wicket = OutDecision::WicketType;
  using Words = OutDecision::Words;
  if (wicket == Wicket::CatchOut) return Words::Caught;
  if (wicket == Wicket::Bowled) return Words::Bowled;
  return wicket == Wicket::RunOut ? Words::None : Words::Out;
}

}  // namespace

OutDecision::Call OutDecision::Decide(const Facts& out) {
  Call call;
  // An empty wicketsDown never equals 9, so with no side batting the skip stays allowed.
  const bool lastWicketLive = out.wicketsDown == 9 && out.replaysOn && !out.inReplay && !out.replayIterationOut;
  call.allowSkip = !lastWicketLive;
  if (out.replaySkipped) {
    call.skipped = true;
    return call;
  }
  if (out.wicket != WicketType::RunOut && (out.ball == BallType::noBall || out.freeHit)) {
    // The other fields keep their defaults here, `scene` and `stripEntry` being true, so `stands`
    // has to be tested before them.
    call.stands = false;
    call.words = out.ball == BallType::noBall ? Words::NoBallWicket : Words::FreeHitWicket;
    return call;
  }
  // Needs replays off, while countMatchWicket needs them on, so one call never sets both.
  call.countWicket = !out.replaysOn && !out.autoplay && out.wicketsDown.has_value();
  call.replay = out.replaysOn && !out.autoplay;
  // The re-run flips the pass: its last pass is the one that began with the pass flag set.
  call.countMatchWicket = call.replay && out.inReplay && out.replayIterationOut;
  call.words = WordsFor(out.wicket);
  call.stripEntry = !(out.replaysOn && out.inReplay);
  if (!out.autoplay) call.runs = out.wicket == WicketType::RunOut ? out.runnerRuns : 0;
  call.scene = !out.autoplay;
  return call;
}
