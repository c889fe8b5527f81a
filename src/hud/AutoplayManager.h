#pragma once
// The autoplay screen: the two sides' scores and the prices of a block of overs and of the rest
// of the innings. Buying goes through GUIManager::AutoplayStart; the simulation itself is the
// match controller's.
//
// Decisions:
// - The rest-of-innings price follows its formula with whole-number divisions: a twenty-over
//   innings at 7.2 overs costs 100 x (20/5 - 7/5) = 300, not 400.
// - The flags and the score-highlight trigger wait for the screen's images and animations; the
//   texts are written when they are present.
#include <string>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace platform

class MatchController;

class AutoplayManager : public platform::Component, public platform::SingleInstance<AutoplayManager> {
 public:
  static AutoplayManager* Instance() { return Get(); }

  float PerAutoplayPrice = 100;
  // Discount on the full-innings price as a fraction (0.2 = 20 %).
  float Discountpercentage = 0;
  int NumOfOversPerAutoplay = 5;
  float FullInningPrice = 0;
  platform::SceneObject* AutoplayScreenGO = nullptr;
  platform::ui::Text* BattingFirstTeamname = nullptr;
  platform::ui::Text* BattingSecondTeamname = nullptr;
  platform::ui::Text* BattingFirstTeamScore = nullptr;
  platform::ui::Text* BattingSecondTeamScore = nullptr;
  platform::SceneObject* AutoplayLoadingScreen = nullptr;
  platform::ui::Text* AuoplaySummaryText = nullptr;
  platform::SceneObject* NotEnoughCoinsGO = nullptr;
  platform::SceneObject* conscentPanel = nullptr;
  platform::ui::Text* NumofGoldBallsTextLeft = nullptr;
  platform::ui::Text* NumofGoldBallsTextRight = nullptr;
  // The caption of the rest-of-innings button ("Complete Session" in a five-day match).
  platform::ui::Text* FullInningsHeadingText = nullptr;
  // The five-day match's innings line, written by the heads-up display.
  platform::ui::Text* InningBasicDetailText_AP = nullptr;

  // The rest-of-innings price of a limited-overs innings with `ballsFaced` legal balls.
  static float FullInningsPriceFor(float perBlock, float discount, int totalOvers, int ballsFaced, int perBlockOvers);
  // A price as the screen prints it: the shortest general form ("100", "87.5").
  static std::string PriceText(float price);
  // A side's score line: "112/3 - 14.2(20)".
  static std::string ScoreLine(int runs, int wickets, int ballsFaced, int totalOvers);

  void AutoplayDialogueShow();
  void AutoplayCalculations();
  void CrossClicked();
  void NotEnoughCoins();
  void CancelNotEnoughCoins();

 protected:
  void OnCreate() override { ClaimInstance(); }

 private:
  // Five-day prices and rows: the rest of the session, the innings in batting order.
  void TestMatchCalculations(MatchController& match);
};
