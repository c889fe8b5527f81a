// The five-day match's buttons: declare, innings complete and the follow-on.
#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/ScreenParts.h"
#include "match/MatchController.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

void GUIManager::DeclareBtnClick() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  // Autoplay is dropped before the innings is closed, because HideBlockerMenu leaves the time
  // scale alone while that flag is set.
  if (match->Autoplay) {
    match->Autoplay = false;
    AutoPlayStop();
    if (AutoplayManager* screen = AutoplayManager::Instance()) screen->CrossClicked();
  }
  if (const auto batting = match->BattingTeam()) {
    // An innings number other than 1 or 2 sets neither flag, and with no batting side the steps
    // below still run.
    if (batting->InningNum == 1) batting->Inn1Declare = true;
    if (batting->InningNum == 2) batting->Inn2Declare = true;
  }
  if (MatchData* board = MatchData::Instance()) board->isInningsDeclared = true;
  match->NextOver();
  match->TestMatchInningComplete();
}

void GUIManager::InningsCompleteBtnClick() {
  if (MatchController* match = MatchController::Get()) match->TestMatchInningComplete();
}

void GUIManager::FollowOnBtnClick() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  match->isFollowOn = true;
  if (const auto batting = match->BattingTeam()) batting->FollowOn = true;
  // This also runs the closed gate's continuation, so both follow-on flags have to be set before
  // it.
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->HideBlockerMenu();
}

void GUIManager::AI_EnforceFollowOn() {
  MatchController* match = MatchController::Get();
  // A draw of 0.5 or more ends the call with nothing changed, while 0.49 enforces the follow-on.
  if (!match || platform::Random::Value() >= 0.5f) return;
  match->isFollowOn = true;
  if (const auto batting = match->BattingTeam()) batting->FollowOn = true;
  MatchData* board = MatchData::Instance();
  if (!board) return;
  if (platform::ui::Text* text = board->AI_EnforceFollowonText) {
    const auto bowling = match->BowlingTeam();
    // The name goes in front of the text the label already holds, so that text must read on from a
    // team name.
    text->SetText((bowling ? bowling->TeamName : std::string()) + " " + text->text());
    // The label's parent is what gets shown, so the label has to sit under its banner.
    ScreenParts::Show(text->object().parent(), true);
  }
  ScreenParts::Show(board->FollowOnBtn, false);
}
