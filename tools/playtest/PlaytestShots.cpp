/*
 * Watches a match frame by frame and writes a PNG the first time a moment turns up. Look first
 * drives the queue of settling panels through Step, and searches for new moments only when that
 * queue is idle. Fleeting moments are drawn at once by Shoot, while panels and banners go through
 * Settle and wait their frames. Both record the moment in taken_, which Wanted and Missing read,
 * so a moment is not taken twice. Taps are made by a function the caller hands in.
 */
#include "playtest/PlaytestShots.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <utility>

#include "KitColours.h"
#include "data/CurrentMatchTeam.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/InfoCanvasManager.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/window/OffscreenView.h"

namespace {

using State = Controller::BallState;

// File names in the order a match meets them.
constexpr std::array<std::pair<const char*, const char*>, 12> kMoments{{
    {"lineup", "01-lineup"},
    {"toss", "02-toss"},
    {"bowling", "03-bowling"},
    {"stroke", "04-stroke-in-flight"},
    {"catch", "05-catch"},
    {"boundary", "06-boundary"},
    {"wicket", "07-wicket"},
    {"over", "08-over-summary"},
    {"scorecard", "09-scorecard"},
    {"pause", "10-pause"},
    {"innings", "11-innings-break"},
    {"result", "12-match-complete"},
}};
// Frames a panel's fade and slide take before it reads.
constexpr int kSettleFrames = 45;
// A stroke reads in flight once the ball is this high, in metres.
constexpr float kFlightHeight = 2.0f;
// A ball this high within this reach of a fielder may be caught next, in metres.
constexpr float kCatchHeight = 0.4f, kCatchReach = 3.0f;
// The pause is shown on the match's fourth ball.
constexpr int kPauseBall = 4;

bool Shown(const platform::SceneObject* object) { return object && object->activeInHierarchy(); }

// A known moment gets its numbered name, so "pause" gives "10-pause.png"; another name is used as
// it stands.
std::string FileOf(const std::string& moment) {
  for (const auto& [name, file] : kMoments)
    if (moment == name) return std::string(file) + ".png";
  return moment + ".png";
}

// The banner moment the centre banner's picture stands for, if any.
std::string BannerMoment(const InfoCanvasManager& banners) {
  // An empty answer means no banner is up: the canvas and the picture must both be active before
  // the sprite's name counts.
  if (!Shown(banners.InfoCanvas) || !banners.MainImage || !Shown(&banners.MainImage->object())) return {};
  const std::string& sprite = banners.MainImage->sprite();
  if (sprite.empty()) return {};
  if (sprite == banners.FourRuns || sprite == banners.SixRuns) return "boundary";
  for (const std::string* out : {&banners.BatsmanOut, &banners.Catchout, &banners.Runout, &banners.bowledOut,
                                 &banners.stumpOut})
    if (sprite == *out) return "wicket";
  return {};
}

}  // namespace

PlaytestShots::PlaytestShots(std::filesystem::path folder) : folder_(std::move(folder)) {
  // Failures end up in error_ instead of being thrown, and a folder that already exists is not
  // one. With view_ left empty the match can still be played: Shoot then marks moments as met and
  // draws nothing.
  std::error_code failed;
  std::filesystem::create_directories(folder_, failed);
  if (failed) error_ = "cannot make " + folder_.string() + ": " + failed.message();
  if (!error_.empty()) return;
  view_ = platform::window::OffscreenView::Create(error_);
  if (view_) view_->drawer().scene().SetKitColour(KitColours());
}

// Defined here because the header only declares OffscreenView, and the unique_ptr needs the
// complete type to delete it.
PlaytestShots::~PlaytestShots() = default;

void PlaytestShots::Shoot(const platform::Runtime& runtime, const std::string& moment) {
  // Marked before drawing, so a screenshot that fails is not tried again on the next frame.
  taken_.insert(moment);
  if (!view_) return;
  if (const auto failure = view_->Screenshot(runtime, (folder_ / FileOf(moment)).string()))
    error_ = *failure;
}

void PlaytestShots::Settle(std::string moment, std::vector<std::string> afterwards) {
  taken_.insert(moment);  // once queued it is not looked for again
  queue_.push_back({std::move(moment), kSettleFrames, std::move(afterwards)});
}

// Works on the front entry alone: count down, shoot at zero, then make one tap a frame, and drop
// the entry once no taps are left. True tells the caller to leave the screen alone.
bool PlaytestShots::Step(const platform::Runtime& runtime, const Tap& tap) {
  if (queue_.empty()) return false;
  Settling& next = queue_.front();
  // Starting from 45, the 45th call shoots and goes straight on to the first tap. The test for
  // frames above 0 keeps an entry that is already at 0 from being shot again.
  if (next.frames > 0 && --next.frames == 0) Shoot(runtime, next.moment);
  if (next.frames > 0) return true;
  if (next.afterwards.empty()) {
    queue_.erase(queue_.begin());
    return !queue_.empty();
  }
  // A copy, because the erase below destroys the string it is taken from.
  const std::string path = next.afterwards.front();
  if (!tap(path)) {
    // A button still fading in takes a few frames; one that never shows is reported, not waited on.
    if (++next.failedTaps < kSettleFrames) return true;
    error_ = "could not tap " + path;
  }
  // Reached by a tap that landed and by one given up at its 45th failure; either way the next path
  // starts its own count.
  next.failedTaps = 0;
  next.afterwards.erase(next.afterwards.begin());
  // The over summary's scorecard button opens the scorecard, pictured next.
  if (path.ends_with("ScorecardButton") && error_.empty() && Wanted("scorecard")) {
    taken_.insert("scorecard");
    // Goes in right behind the over summary, which is still in front and is dropped by the next
    // Step once its taps are used up. The insert may move the entries, so the reference next must
    // not be used after it.
    queue_.insert(queue_.begin() + 1, {"scorecard", kSettleFrames, {"Canvas/BattingScoreCard/CloseButton"}});
  }
  return true;
}

void PlaytestShots::LookAtPanels(const platform::Runtime& runtime) {
  const auto panel = [&runtime](const char* path) { return Shown(runtime.Find(path)); };
  if (Wanted("lineup") && panel("Canvas/LineupScreen")) Settle("lineup");
  if (Wanted("toss") && panel("Canvas/Gates/TossPanel")) Settle("toss");
  if (Wanted("over") && panel("Canvas/OverCompletePanel"))
    Settle("over", {"Canvas/OverCompletePanel/ScorecardButton"});
  if (Wanted("innings") && panel("Canvas/InningsCompletePanel")) Settle("innings");
}

void PlaytestShots::LookAtCatch(const platform::Runtime& runtime, const Controller& delivery) {
  if (!Wanted("catch")) return;
  // The moment is marked here and not while drawing, so a ball that drops short leaves the catch
  // wanted for a later delivery.
  if (delivery.ballState == State::bs_Caught) {
    // The frame before the catch, with the fielder under the ball, beats the cut-scene's first.
    if (catchDrawn_) taken_.insert("catch");
    else Shoot(runtime, "catch");
    return;
  }
  // A new run-up forgets the last ball's picture; otherwise a later catch would keep a frame of
  // the wrong ball.
  if (delivery.ballState == State::bs_Runup) catchDrawn_ = false;
  if (delivery.ballState != State::bs_InPlay || !delivery.ballAfterHit) return;
  const glm::vec3 ball = delivery.ballAfterHit->object().position();
  const FielderManager* field = FielderManager::Instance();
  if (!field || ball.y < kCatchHeight) return;
  for (const FielderAI* fielder : field->fielders) {
    // An empty slot is placed a million metres off, so it fails the reach test below.
    const glm::vec3 at = fielder ? fielder->object().position() : glm::vec3(1e6f);
    if (glm::length(glm::vec2(at.x - ball.x, at.z - ball.z)) > kCatchReach) continue;
    // Each frame overwrites the same file, which leaves the latest one before the catch on disk.
    // Screenshot returns a failure or nothing, so an empty answer means the picture was drawn.
    if (view_ && !view_->Screenshot(runtime, (folder_ / FileOf("catch")).string())) catchDrawn_ = true;
    return;
  }
}

void PlaytestShots::LookAtPlay(const platform::Runtime& runtime, const Tap& tap) {
  const Controller* delivery = Controller::Instance();
  const MatchController* match = MatchController::Instance();
  if (!delivery || !match) return;
  const GUIManager* display = GUIManager::Instance();
  const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  if (Wanted("bowling") && match->myInningType == MatchController::InningType::Bowling && display &&
      Shown(display->bowlerUIPanel) && gates && gates->currentBlocker == GUIMenuBlockers::BlockerMenus::bm_None)
    Shoot(runtime, "bowling");
  // Shot on this very frame, since the ball would have moved on during a settling wait.
  if (Wanted("stroke") && delivery->ballState == State::bs_InPlay && delivery->ballAfterHit &&
      Shown(&delivery->ballAfterHit->object()) && delivery->ballAfterHit->object().position().y > kFlightHeight)
    Shoot(runtime, "stroke");
  LookAtCatch(runtime, *delivery);
  if (const InfoCanvasManager* banners = InfoCanvasManager::Instance()) {
    const std::string moment = BannerMoment(*banners);
    if (!moment.empty() && Wanted(moment)) Settle(moment);
  }
  const auto batting = match->BattingTeam();
  // The tap stands last, so the button is pressed only when the other conditions hold. A tap that
  // misses leaves the pause wanted, to be tried on a later look.
  if (Wanted("pause") && batting && batting->BallsFaced >= kPauseBall && delivery->ballState == State::bs_Runup &&
      tap("Canvas/HUD/PauseButton"))
    Settle("pause", {"Canvas/PauseScreen/ResumeButton"});
}

bool PlaytestShots::Look(const platform::Runtime& runtime, const Tap& tap) {
  if (Step(runtime, tap)) return true;
  LookAtPanels(runtime);
  // A panel queued just now ends the look, so the play behind it is not examined in the same
  // frame.
  if (!queue_.empty()) return true;
  LookAtPlay(runtime, tap);
  return !queue_.empty();
}

bool PlaytestShots::Finish(const platform::Runtime& runtime) {
  // Settle marks the result as taken, so later calls only count it down. The tap handed to Step
  // refuses everything.
  if (Wanted("result")) Settle("result");
  if (queue_.empty()) return false;
  return Step(runtime, [](const std::string&) { return false; });
}

// Follows kMoments, so the names come in match order. A moment whose drawing failed still counts
// as met; error() tells of the failure.
std::vector<std::string> PlaytestShots::Missing() const {
  std::vector<std::string> missing;
  for (const auto& [name, file] : kMoments)
    if (Wanted(name)) missing.emplace_back(name);
  return missing;
}
