/*
 * Fills the autoplay dialog with prices and score rows, and opens and closes it.
 * AutoplayDialogueShow shows the screen, settles the block size and runs AutoplayCalculations,
 * which hands a five-day match to TestMatchCalculations and prices and writes a limited-overs one
 * itself. The latest rest-of-innings price stays in FullInningPrice.
 */
#include "hud/AutoplayManager.h"

#include <cstdio>

#include "data/CurrentMatchTeam.h"
#include "data/ScoreFormat.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "menus/MenuModesController.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

float AutoplayManager::FullInningsPriceFor(float perBlock, float discount, int totalOvers, int ballsFaced,
                                           int perBlockOvers) {
  // A block size of zero or less counts as one over, which keeps the divisions below from dividing
  // by zero.
  const int n = perBlockOvers > 0 ? perBlockOvers : 1;
  // Each division rounds down, so the price falls only when a whole block is complete: with 20
  // overs in blocks of 5, 59 balls leave 4 - 1 = 3 blocks and 60 balls leave 4 - 2 = 2.
  const int blocks = totalOvers / n - (ballsFaced / 6) / n;
  return (1.0f - discount) * perBlock * static_cast<float>(blocks);
}

std::string AutoplayManager::PriceText(float price) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(price));
  return buffer;
}

std::string AutoplayManager::ScoreLine(int runs, int wickets, int ballsFaced, int totalOvers) {
  return std::to_string(runs) + "/" + std::to_string(wickets) + " - " + ScoreFormat::Overs(ballsFaced) + "(" +
         std::to_string(totalOvers) + ")";
}

void AutoplayManager::AutoplayDialogueShow() {
  ScreenParts::Show(AutoplayScreenGO, true);
  const MatchController* match = MatchController::Get();
  // Set before the prices are worked out: in a two-over innings, blocks of 5 give 2/5 = 0 blocks
  // and a price of 0, while blocks of 2 give one block.
  if (match && match->totalOvers == 2) NumOfOversPerAutoplay = 2;
  AutoplayCalculations();
}

void AutoplayManager::AutoplayCalculations() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  if (MenuModesController::FiveDayMatch()) {
    TestMatchCalculations(*match);
    return;
  }
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  // With no batting side the last price stands and is written again below.
  if (batting)
    FullInningPrice = FullInningsPriceFor(PerAutoplayPrice, Discountpercentage, match->totalOvers,
                                          batting->BallsFaced, NumOfOversPerAutoplay);
  ScreenParts::Write(NumofGoldBallsTextLeft, PriceText(PerAutoplayPrice) + " Gold Balls");
  ScreenParts::Write(NumofGoldBallsTextRight, PriceText(FullInningPrice) + " Gold Balls");
  if (batting && bowling) {
    // The side that batted first keeps the top row: in the last innings that is the side now
    // bowling.
    const auto top = match->lastInnings ? bowling : batting;
    const auto bottom = match->lastInnings ? batting : bowling;
    ScreenParts::Write(BattingFirstTeamname, top->TeamShortName);
    ScreenParts::Write(BattingSecondTeamname, bottom->TeamShortName);
    ScreenParts::Write(BattingFirstTeamScore, ScoreLine(top->RunsScored, top->WicketsLost, top->BallsFaced, match->totalOvers));
    ScreenParts::Write(BattingSecondTeamScore,
          ScoreLine(bottom->RunsScored, bottom->WicketsLost, bottom->BallsFaced, match->totalOvers));
  }
  ScreenParts::Write(AuoplaySummaryText, "");
  if (GUIManager* display = GUIManager::Instance()) display->SaveAtFrameEnd();
}

void AutoplayManager::CrossClicked() {
  const MatchController* match = MatchController::Get();
  const auto batting = match ? match->BattingTeam() : nullptr;
  // Before the first ball of the user's own innings, closing also sets the clock running and asks
  // for the delivery; later it only hides the screen.
  if (match && match->myInningType == MatchController::InningType::Batting && batting &&
      batting->BallsFaced == 0) {
    runtime().SetTimeScale(1);
    if (Controller* delivery = Controller::Instance()) delivery->InvokeDelayedBowlStart(2);
  }
  ScreenParts::Show(AutoplayScreenGO, false);
}

void AutoplayManager::NotEnoughCoins() { ScreenParts::Show(NotEnoughCoinsGO, true); }

void AutoplayManager::CancelNotEnoughCoins() { ScreenParts::Show(NotEnoughCoinsGO, false); }
