#pragma once
// A twenty-over match on the game's own "Gameplay" scene as a player meets it, with its opening
// flight, line-up, walk-outs and cut-scenes, timed in real seconds: the player answers every gate
// at once and, batting, lets every ball go. What it measures is the game's own pace, from the
// line-up's continue to the first release and from the end of one ball to the next release.
#include <cstdint>
#include <string>
#include <vector>

#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/GameplayGame.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/Image.h"

namespace testing_support {

class PacedMatch : public GameplayGame {
 public:
  // One ball the player let go: when it was released, when it ended (counted) and when the next
  // one was released, in real seconds, and whether an over, a wicket or a boundary came between.
  struct Gap {
    double released = 0, ended = 0, nextRelease = 0;
    bool quiet = true;  // inside an over, no wicket, no boundary
    double Seconds() const { return nextRelease - ended; }
    double BallToBall() const { return nextRelease - released; }
  };

  explicit PacedMatch(std::uint64_t seed) : GameplayGame(seed), seed_(seed) {}

  // Loads the match and plays to its first release; false, with `error`, when a screen did not come.
  bool PlayToFirstBall() {
    LoadMatch(MatchMode::T20, 20, "India", "New Zealand", seed_, true);
    if (!runtime.RunUntil([this] { return Shown(kLineupContinue); }, 60)) return Fail("no line-up");
    const double continued = runtime.realTime();
    platform::ui::Click(kLineupContinue);
    if (!PlayUntil([] { return Delivery().ballState == Controller::BallState::bs_Bowled; }, 120))
      return Fail("no first release");
    firstBallSeconds = runtime.realTime() - continued;
    lastRelease_ = runtime.realTime();
    return true;
  }

  // Lets `balls` more balls go, recording the gap after each.
  bool PlayBalls(int balls) {
    for (int i = 0; i < balls; ++i) {
      const PerBallData* before = Match().PreviousBallDataStats.get();
      if (!PlayUntil([&] { return Match().PreviousBallDataStats.get() != before; }, 90)) return Fail("no ball's end");
      Gap gap{lastRelease_, runtime.realTime(), 0, true};
      const PerBallData& ball = *Match().PreviousBallDataStats;
      gap.quiet = ball.wicket == MatchController::WicketType::None && !ball.isFour && !ball.isSix;
      const int over = Batting().BallsFaced / 6;
      if (!PlayUntil([] { return Delivery().ballState == Controller::BallState::bs_Bowled; }, 120))
        return Fail("no next release");
      gap.nextRelease = lastRelease_ = runtime.realTime();
      gap.quiet = gap.quiet && Batting().BallsFaced / 6 == over && Batting().BallsFaced % 6 != 0;
      gaps.push_back(gap);
      if (Match().isMatchComplete) return true;
    }
    return true;
  }

  static Controller& Delivery() { return *Controller::Instance(); }
  MatchController& Match() const { return *MatchController::Instance(); }
  const CurrentMatchTeam& Batting() const { return *Match().BattingTeam(); }

  double firstBallSeconds = 0;
  std::vector<Gap> gaps;
  std::string error;

 private:
  static constexpr const char* kLineupContinue = "Canvas/LineupScreen/ContinueButton";
  // The gates' buttons, in the order a player looks for them; batting is chosen when the toss is won.
  static constexpr const char* kGateButtons[] = {
      "Canvas/Gates/TossPanel/Selection/HeadsButton",
      "Canvas/Gates/BatBowlPanel/Selection/BatButton",
      "Canvas/Gates/AiTossPanel/ContinueButton",
      "Canvas/BatsmanSelectionPanel/ConfirmButton",
      "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton",
      "Canvas/OverCompletePanel/ContinueButton",
      "Canvas/InningsCompletePanel/ContinueButton",
  };

  bool Fail(std::string what) {
    error = what + " (" + std::to_string(runtime.realTime()) + " s in)";
    return false;
  }

  bool Shown(const char* path) const {
    const platform::SceneObject* object = runtime.Find(path);
    return object && object->activeInHierarchy();
  }

  // The player's side: he picks the first two batsmen offered and confirms each gate at once.
  void AnswerGates() {
    const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
    if (!gates || gates->currentBlocker == GUIMenuBlockers::BlockerMenus::bm_None) return;
    if (Shown("Canvas/BatsmanSelectionPanel") && !(Match().striker && Match().nonStriker))
      for (const char* row : {"Canvas/BatsmanSelectionPanel/BattingEntries/Row0",
                              "Canvas/BatsmanSelectionPanel/BattingEntries/Row1"})
        if (Shown(row)) platform::ui::TryClick(row);
    for (const char* path : kGateButtons)
      if (Shown(path) && !platform::ui::TryClick(path)) return;
  }

  // Bowling, he takes the straight delivery at a middling power as soon as each is offered.
  static void Bowl() {
    GUIManager* display = GUIManager::Instance();
    if (!display || display->ballDirectionButtons.size() < 2) return;
    if (!display->directed) {
      if (platform::ui::Button* straight = display->ballDirectionButtons[1])
        platform::ui::TryClick(straight->object());
      return;
    }
    const bool strong = display->ballMeterFillBowler && display->ballMeterFillBowler->fillAmount() >= 0.5f;
    platform::SceneObject* press = display->powerParent ? display->powerParent->Find("PowerButton") : nullptr;
    if (display->filling && strong && press) platform::ui::TryClick(*press);
  }

  template <class Done>
  bool PlayUntil(Done done, double limitSeconds) {
    const double until = runtime.realTime() + limitSeconds;
    while (!done()) {
      if (runtime.realTime() > until) return false;
      runtime.Step();
      AnswerGates();
      if (Match().myInningType == MatchController::InningType::Bowling) Bowl();
    }
    return true;
  }

  std::uint64_t seed_;
  double lastRelease_ = 0;
};

}  // namespace testing_support
