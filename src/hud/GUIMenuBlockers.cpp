/*
 * Runs the menu gates that hold play between balls, overs and innings. EnableBlockerMenu shows one
 * panel, records it in currentBlocker and sets the time scale; HideBlockerMenu closes it and hands
 * the closed gate to Continue, which picks the next step, often another gate. The toss leads
 * through StartInnings to the opener and bowler gates, then to StartInningsPlay and
 * StartMatchFirstBall. overEndFlow carries the user's side and whether a wicket fell from the
 * over's end into the gates that follow, and firstBallPending marks an innings whose first ball is
 * still to come.
 */
#include "hud/GUIMenuBlockers.h"

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/ScoreFormat.h"
#include "economy/AdsManagerQW.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "hud/InfoCanvasManager.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "match/MatchSettings.h"
#include "match/MatchStateManager.h"
#include "match/UtilityMethods.h"
#include "match/WicketsManager.h"
#include "menus/MenuModesController.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/render/ScreenFade.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerMovement.h"
#include "play/FielderManager.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"

namespace {
using Gate = GUIMenuBlockers::BlockerMenus;
using Commentary = PF_SoundManager::CommentarySequenceTypes;
using Scene = CutSceneManager::CutSceneStyle;

void AskNextBall() {
  if (Controller* delivery = Controller::Instance())
    delivery->NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
}
void Speak(Commentary sequence) {
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance()) sound->PlayCommentarySequence(sequence);
}
void PlayCutScene(Scene style) {
  if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->EnableCutScene(style);
}
void ClearBanners() {
  if (InfoCanvasManager* banners = InfoCanvasManager::Instance()) banners->SetitOffNow();
}
void SaveTheGame() {
  if (GUIManager* display = GUIManager::Instance()) display->SaveAtFrameEnd();
}
void ResetStumps() {
  const Controller* delivery = Controller::Instance();
  if (delivery && delivery->wicketManager) delivery->wicketManager->ResetWickets();
}
// The innings' start bowls its first ball; the last ball's walk back must not bowl another.
void EndTheLastBallsWalk() {
  const Controller* delivery = Controller::Instance();
  if (BowlerMovement* walking = delivery ? delivery->CurrentMovement() : nullptr) walking->EndWalk();
}
void HidePitchMarker() {
  const Controller* delivery = Controller::Instance();
  if (delivery && delivery->ballOnPitchPosition) delivery->ballOnPitchPosition->SetActive(false);
}
// The over summary drops a pending milestone banner and, once the batting side's overs are
// used up, swaps the autoplay control for the innings-break figures.
void OpenOverSummary() {
  MatchController* match = MatchController::Get();
  MatchData* board = MatchData::Instance();
  if (!match) return;
  UtilityMethods::ShowAdnovaInterstitial_NoVideo(100);
  match->TFH_Info = -1;
  const auto batting = match->BattingTeam();
  const bool limitedOvers = !MenuModesController::FiveDayMatch();
  // Integer division counts completed overs: with totalOvers at 5, 30 balls faced give 5 and
  // match, while 29 give 4 and do not.
  if (board && limitedOvers && batting && batting->BallsFaced / 6 == match->totalOvers) {
    ScreenParts::Show(board->AutoplayBtnGO, false);
    board->InningsCompleteUpdates();
  } else if (board && !PF_NetworkController::MultiplayerMatch()) {
    ScreenParts::Show(board->AutoplayBtnGO, true);
  }
  // A match loaded from a save keeps its mark; otherwise the over's end clears it for the next
  // choice.
  if (board && !match->savedMatchLoaded) board->isBowlerSelected = false;
}
void OpenInningsBreak() {
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->AdnovaShowInterstitial_PauseScreen();
  Speak(Commentary::c_FirstInningsComplete);
}
// The decision, spoken with the side's name. A side the roster does not know is not announced:
// its name clip would be missing or another side's.
void AnnounceChoice(bool bat, const std::string& teamName) {
  PF_SoundManager* sound = PF_SoundManager::GetInstance();
  const Commentary sequence = bat ? Commentary::c_Toss_ElectedBat : Commentary::c_Toss_ElectedBowl;
  if (sound && sound->PutTeamNameVoice(sequence, teamName)) sound->PlayCommentarySequence(sequence);
}
std::string TeamName(const MatchController::TeamRef& team) { return team ? team->TeamName : ""; }
// A control of a card's parent: the batting card's confirm is child 2, the bowling card's
// continue child 4.
void ShowCardControl(platform::SceneObject* card, std::size_t child) {
  platform::SceneObject* parent = card ? card->parent() : nullptr;
  // A parent with too few children is left alone: child 4 needs at least five of them.
  if (parent && child < parent->childCount()) parent->GetChild(child)->SetActive(true);
}
void ClearBallStrips() {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  board->ResetBallDetails(board->OverDetailsGO);
  if (GUIManager* display = GUIManager::Instance()) board->ResetBallDetails(display->OverBallsDetailGO);
}
// Fills both cards for the innings about to start: the batting side's openers still to choose.
void FillCards() {
  // Both callers run StartNewInnings first, so that the sides read here are those of the innings
  // about to be played.
  MatchController* match = MatchController::Get();
  MatchData* board = MatchData::Instance();
  if (!match || !board) return;
  board->FillPlayerBattingTeam(match->BattingTeam(), board->BattingTeamCard, board->BattingteamEntriesGO);
  board->RemovebOthOpeners();
  board->FillPlayerBowlingTeam(match->BowlingTeam(), board->BowlingTeamCard, board->BowlingteamEntriesGO);
}
void PrepareChoices() {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  board->BatsmanSelection();
  board->BowlerSelection();
}
}  // namespace

void GUIMenuBlockers::OnCreate() {
  ClaimInstance();
  if (Networked())
    SetUpNetworkedMatch();
  else
    ScreenParts::Show(firstScreenContinue, true);
}

void GUIMenuBlockers::OnStart() {
  const MatchController* match = MatchController::Get();
  // TakeUpSavedMatch comes last in the test, so it runs only for a loaded match that is neither
  // multiplayer nor a fake one. When it returns false, the opening cut-scene plays as for a new
  // match.
  if (match && match->savedMatchLoaded && !match->isFakeMultiplayer && !PF_NetworkController::MultiplayerMatch() &&
      TakeUpSavedMatch())
    return;
  PlayCutScene(Scene::cs_StartCamAnimation);
}

// Opens one gate. Every panel is hidden before the chosen one is shown, so a gate can be opened
// straight over another without closing it; the replaced gate's continuation then does not run.
void GUIMenuBlockers::EnableBlockerMenu(BlockerMenus blocker, bool hideGameUI, float timescale) {
  MatchController* match = MatchController::Get();
  const bool wicketGate =
      blocker == BlockerMenus::bm_WicketDown_BatsmanSelect || blocker == BlockerMenus::bm_WicketDown_MatchStats;
  // The side's own count: the replay-confirmed one stays short of ten with replays off.
  const auto batting = match ? match->BattingTeam() : nullptr;
  // With ten wickets down there is no batsman left to send in, so the call ends before it touches
  // the current gate, the panels or the time scale.
  if (wicketGate && batting && batting->WicketsLost >= 10) return;
  // A phone that lost its connection opens no more gates: the disconnection screen is up.
  if (NetworkEnded()) return;
  ScreenParts::Show(blockerMenuParent, true);
  for (platform::SceneObject* panel : blockerPanels) ScreenParts::Show(panel, false);
  const auto index = static_cast<std::size_t>(blocker);
  // The enum's value is the index into blockerPanels, so the two must stay in the same order. A
  // value past the end shows no panel but still becomes the current gate.
  if (index < blockerPanels.size()) ScreenParts::Show(blockerPanels[index], true);
  // Recorded before the event goes out, so a listener that looks at currentBlocker finds the new
  // gate.
  currentBlocker = blocker;
  MatchEvents::Publish(match_events::GateChanged{static_cast<int>(blocker), true});
  if (hideGameUI) DisableGameplayPanel();
  // This comes before the switch because the match-complete case overrides it: FadeToDrawnResult
  // passes 0, and that case sets 1.
  runtime().SetTimeScale(timescale);
  switch (blocker) {
    case BlockerMenus::bm_InningComplete_MatchStats:
      OpenInningsBreak();
      ClearBanners();
      break;
    case BlockerMenus::bm_OverComplete_MatchStats:
      ClearBanners();
      OpenOverSummary();
      if (MenuModesController::FiveDayMatch()) OpenOverSummaryTestMatch();
      break;
    case BlockerMenus::bm_TestMatchInningComplete_MatchStats:
      OpenTestMatchInningsEnd();
      break;
    case BlockerMenus::bm_TestMatchDayEnd_Stats:
    case BlockerMenus::bm_TestMatchSessionEnd_Stats:
      OpenTestMatchBreak();
      break;
    case BlockerMenus::bm_MatchStart_TeamsLineUp:
      if (match) match->ResetCurrentMatchStats();
      break;
    case BlockerMenus::bm_MatchComplete_MatchStats:
      ClearBanners();
      runtime().SetTimeScale(1);
      break;
    case BlockerMenus::bm_Inning_OpenerSelect:
      ResetStumps();
      break;
    default:
      break;
  }
  if (Networked()) OpenNetworkedGate(blocker);
  SaveTheGame();
}

void GUIMenuBlockers::EnableBlockerOverEnd(bool isOut, bool hideGameUI, float timescale) {
  // A second call while the summary is up is dropped, so it cannot change the flow chosen by the
  // first.
  if (currentBlocker == BlockerMenus::bm_OverComplete_MatchStats) return;
  const MatchController* match = MatchController::Get();
  const auto side = match ? match->myInningType : MatchController::InningType::None;
  // The side is the user's: a wicket with the user bowling gives isBowling__Out, which
  // OverCompleteHide and the gates after it read to order their choices. When the side is neither
  // batting nor bowling, overEndFlow keeps its earlier value.
  if (side == MatchController::InningType::Bowling)
    overEndFlow = isOut ? OverEndFlow::isBowling__Out : OverEndFlow::isBowling_Normal;
  else if (side == MatchController::InningType::Batting)
    overEndFlow = isOut ? OverEndFlow::isBatting__Out : OverEndFlow::isBatting_Normal;
  // A drinks break clears the cut-scenes and opens the same summary with the play display hidden
  // and time stopped, whatever the caller asked for. Autoplay goes past it and uses the caller's
  // values.
  if (UtilityMethods::ShowDrinksBreak() && !(match && match->Autoplay)) {
    if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
    if (CameraManager* cameras = CameraManager::Instance())
      cameras->SelectCamera(CameraManager::CameraStyle::c_BowlerWalk, false, false, nullptr, true);
    EnableBlockerMenu(BlockerMenus::bm_OverComplete_MatchStats, true, 0);
    return;
  }
  EnableBlockerMenu(BlockerMenus::bm_OverComplete_MatchStats, hideGameUI, timescale);
}

// ---- The toss ----

void GUIMenuBlockers::GoToToss() { HideBlockerMenu(); }

void GUIMenuBlockers::GoToTossFunc() {
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance()) sound->StopCommentarySequence();
  EnableBlockerMenu(BlockerMenus::bm_Toss_HeadTailSelect, true, 0);
  // Outside a networked match the user makes the call; in one, the phone without the call waits.
  if (Networked() && !MyTossCall())
    TossWait();
  else
    TossSelect();
}

void GUIMenuBlockers::TossSelect() {
  ScreenParts::Show(tossSelection, true);
  ScreenParts::Show(tossWait, false);
  if (Networked() && iAmWaiting) SwitchMultiplayerWait(true);
}

void GUIMenuBlockers::CommentryForHeadsnTails(bool isHeads) {
  headsSelected = isHeads;
  Speak(isHeads ? Commentary::c_Toss_CallsHeads : Commentary::c_Toss_CallsTail);
  CheckWhoWonToss();
}

// The call of heads or tails has no part in the draw. A first draw of 74 wins the toss for the
// player and 75 loses it. Only a loss draws again, where 75 sends the opponent in to bat and 74
// has it bowl; after a win AIwillBatFirst keeps its earlier value.
void GUIMenuBlockers::CheckWhoWonToss() {
  playerWonToss = platform::Random::Range(0, 100) < 75;
  if (!playerWonToss) AIwillBatFirst = platform::Random::Range(0, 100) > 74;
}

void GUIMenuBlockers::SelectHeadsOrTails() {
  if (Networked() && MyTossCall())
    if (const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallHeadTailSelectionCompleteRPC();
  HideBlockerMenu();
}

// A networked match takes its winner from MyTossWin, not from playerWonToss, and one phone chooses
// while the other waits. In other matches a won toss opens the choice, and a lost one shows the
// opponent's decision and starts the innings here.
void GUIMenuBlockers::SelectHeadOrTailsFunc() {
  if (Networked()) {
    EnableBlockerMenu(BlockerMenus::bm_Toss_BatBowlSelect, true, 0);
    if (MyTossWin())
      BatBowlSelect();
    else
      BatBowlWait();
    return;
  }
  if (playerWonToss) {
    EnableBlockerMenu(BlockerMenus::bm_Toss_BatBowlSelect, true, 0);
    BatBowlSelect();
    return;
  }
  EnableBlockerMenu(BlockerMenus::bm_AiWonTheToss, true, 0);
  MatchController* match = MatchController::Get();
  MatchData* board = MatchData::Instance();
  const std::string opponent = match ? TeamName(match->enemyTeam) : "";
  if (board && board->AItossDecision)
    board->AItossDecision->SetText(ScoreFormat::Upper(opponent) + (AIwillBatFirst ? " HAVE WON THE TOSS AND ELECTED TO BAT FIRST"
                                                                     : " HAVE WON THE TOSS AND ELECTED TO BOWL FIRST"));
  AnnounceChoice(AIwillBatFirst, opponent);
  if (match) {
    // The argument tells whether the user's side bats, so an opponent batting first passes false.
    // It has to run before FillCards, which reads the two sides from the match.
    match->StartNewInnings(!AIwillBatFirst);
    match->PlayerBatting = AIwillBatFirst ? 1 : 2;
  }
  FillCards();
  // The gate was opened with time stopped; time runs again while the decision is on screen.
  runtime().SetTimeScale(1);
}

void GUIMenuBlockers::BatBowlSelect() {
  ScreenParts::Show(batBowlSelection, true);
  ScreenParts::Show(batBowlWait, false);
}

void GUIMenuBlockers::SelectBatting() {
  TellTheChoice(true);
  // Continue has no case for the bat-or-bowl gate, so the next step is taken here. The gate must
  // be closed before StartInnings, or the close would shut the opener gate that has just been
  // opened.
  HideBlockerMenu();
  StartInnings(true);
}

void GUIMenuBlockers::SelectBowling() {
  TellTheChoice(false);
  HideBlockerMenu();
  StartInnings(false);
}

// The other phone's choice was announced as it arrived; the winner's phone sends its own.
void GUIMenuBlockers::TellTheChoice(bool bat) {
  if (choiceFromOtherPhone_) return;
  if (Networked())
    if (const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallBatBallSelectionCompleteRPC(bat);
  AnnounceChoice(bat, TossWinnerName());
}

std::string GUIMenuBlockers::TossWinnerName() const {
  const MatchController* match = MatchController::Get();
  if (!match) return "";
  // A networked match gives myTeam whatever AIwonTheToss holds, because only the winner's own
  // phone announces from here.
  return TeamName(AIwonTheToss && !Networked() ? match->enemyTeam : match->myTeam);
}

void GUIMenuBlockers::StartInnings(bool userBats) {
  MatchController* match = MatchController::Get();
  if (match) match->StartNewInnings(userBats);
  FillCards();
  PrepareChoices();
  // The user's own choice comes first. A batting user gets the opener gate, whose closing opens
  // the bowler gate; a bowling user gets them the other way round. Closing the second one starts
  // play.
  EnableBlockerMenu(userBats ? BlockerMenus::bm_Inning_OpenerSelect : BlockerMenus::bm_Inning_BowlerSelect, true, 0);
  runtime().SetTimeScale(1);
  if (match) match->PlayerBatting = userBats ? 1 : 2;
  SaveTheGame();
}

// ---- Openers and bowler ----

void GUIMenuBlockers::SelectBatsman() {
  HideBlockerMenu();
  SelectBatsmanFunc();
}

void GUIMenuBlockers::SelectBatsmanFunc() {
  const MatchController* match = MatchController::Get();
  BattingShotSelection* pair = Controller::BattingPair();
  if (!match || !pair) return;
  // The gate tested here is the one current after any close. When a batting user confirms the
  // openers outside a networked match, HideBlockerMenu has already moved on to the bowler gate, so
  // that value, not the opener gate, means the openers. StartMatchFirstBall gets here with the
  // gates closed, hence bm_None.
  if (currentBlocker == BlockerMenus::bm_Inning_BowlerSelect || currentBlocker == BlockerMenus::bm_None) {
    pair->UseBatsman(match->striker);
    pair->AssignStriker();
    pair->UseBatsman(match->nonStriker);
    pair->AssignNonStriker();
  } else if (currentBlocker == BlockerMenus::bm_WicketDown_BatsmanSelect) {
    pair->UseNextBatsman();
  }
}

void GUIMenuBlockers::SelectBowler() {
  // While the openers are being chosen a bowler click is ignored; closing that gate from here
  // would run CloseOpeners.
  if (currentBlocker == BlockerMenus::bm_Inning_OpenerSelect) return;
  HideBlockerMenu();
}

void GUIMenuBlockers::SelectBowlerFunc() {
  if (Controller* delivery = Controller::Instance()) delivery->AssignNextBowler();
}

void GUIMenuBlockers::EnableSkipInitBats() {
  // StartMatchFirstBall reads this flag after the cut-scene or the fade, so it is set before they
  // start.
  isBatting = true;
  StartInningsPlay();
}

void GUIMenuBlockers::EnableSkipInitBowl() {
  isBatting = false;
  StartInningsPlay();
}

void GUIMenuBlockers::StartInningsPlay() {
  runtime().SetTimeScale(1);
  // The opponent's choice is spent on this innings; the next one waits for a new one.
  if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->opponentInningStartSelectionComplete = false;
  const MatchController* match = MatchController::Get();
  if (!match || MenuModesController::matchMode == MatchMode::None) return;
  if (CameraManager* cameras = CameraManager::Instance()) cameras->DisableAllCameras();
  // A five-day match has more than two innings, so "not the last" would not mean the first there;
  // it compares the innings number instead.
  const bool firstInnings = MenuModesController::FiveDayMatch()
                                ? match->CurrentInning == MatchController::InningNumber::FirstInning
                                : !match->lastInnings;
  // Set before the walk-out or the fade begins, so that TakeUpFirstBall can cut either short. It
  // stays set until the first ball is taken up by one way or the other.
  firstBallPending = true;
  if (firstInnings) {
    PlayCutScene(Scene::cs_TeamEnteringScene3);
    return;
  }
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->EnableOverrideCamera(CameraManager::CameraStyle::c_MatchStart);
  // Later innings have no walk-out: the match-start camera is held while the screen fades, and
  // FirstBall is handed to the fade to carry on from there.
  CutSceneAnimationKeys::FadeToBlack(CutSceneAnimationKeys::kLongFade, CutSceneAnimationKeys::FirstBall);
}

void GUIMenuBlockers::StartMatchFirstBall() {
  // Cleared before anything else, so a TakeUpFirstBall that comes later finds nothing pending and
  // cannot start the ball twice.
  firstBallPending = false;
  MatchController* match = MatchController::Get();
  if (!match) return;
  // Either sign is enough to treat the user as batting, and isBatting is brought into line because
  // EnableSkipInitial is given it below.
  if (isBatting || match->myInningType == MatchController::InningType::Batting) {
    isBatting = true;
    match->StartNewInnings(true);
    SelectBatsmanFunc();
    SelectBowlerFunc();
  } else {
    match->StartNewInnings(false);
    SelectBowlerFunc();
    SelectBatsmanFunc();
  }
  if (GUIManager* display = GUIManager::Instance()) display->EnableSkipInitial(isBatting);
  ShowDeclareControl();
  // Passing false leaves the play display hidden if a cut-scene is still running.
  EnableGameplayPanel(false);
}

// Goes straight to the first ball while the walk-out or the fade is still on. The flag is cleared
// first, so a second call does nothing.
void GUIMenuBlockers::TakeUpFirstBall() {
  if (!firstBallPending) return;
  firstBallPending = false;
  // The fade's continuation would bowl the ball; the walk-out's end goes with the cut-scenes,
  // which the field's showing stops.
  if (platform::ScreenFade* fade = platform::ScreenFade::Current()) runtime().Destroy(fade->object());
  if (MatchStateManager* state = MatchStateManager::Instance())
    state->ChangeMatchState(MatchStateManager::MatchState::MatchFirstBall);
}

// ---- Closing ----

void GUIMenuBlockers::HideBlockerMenu() {
  // The closing gate is remembered because Continue may open another one and change
  // currentBlocker.
  const BlockerMenus closed = currentBlocker;
  // The continuation runs only if the parent was showing, so closing twice does not take the next
  // step twice. The parent is hidden before Continue, since a gate opened there shows it again;
  // hiding it afterwards would cover the new gate.
  if (blockerMenuParent && blockerMenuParent->activeSelf()) {
    blockerMenuParent->SetActive(false);
    for (platform::SceneObject* panel : blockerPanels) ScreenParts::Show(panel, false);
    // Autoplay keeps its own time scale; the gate's continuation runs all the same.
    const MatchController* match = MatchController::Get();
    if (!(match && match->Autoplay)) runtime().SetTimeScale(1);
    MatchEvents::Publish(match_events::GateChanged{static_cast<int>(closed), false});
    Continue(closed);
  }
  // Only a gate that is still the closed one is cleared. When a batting user closes the opener
  // gate outside a networked match, Continue opens the bowler gate, and currentBlocker must go on
  // naming that one.
  if (currentBlocker == closed) currentBlocker = BlockerMenus::bm_None;
  SaveTheGame();
}

// Takes the step that follows a closed gate. A gate with no case here, such as those of the toss,
// just closes, and its caller does the rest.
void GUIMenuBlockers::Continue(BlockerMenus closed) {
  switch (closed) {
    case BlockerMenus::bm_MatchStart_TeamsLineUp:
      CloseLineUp();
      break;
    case BlockerMenus::bm_Inning_OpenerSelect:
      CloseOpeners();
      break;
    case BlockerMenus::bm_Inning_BowlerSelect:
      CloseOpeningBowler();
      break;
    case BlockerMenus::bm_AiWonTheToss:
      PrepareChoices();
      // The user's choice comes first here too: if the opponent bats, the user picks a bowler
      // before the openers gate appears.
      EnableBlockerMenu(AIwillBatFirst ? BlockerMenus::bm_Inning_BowlerSelect : BlockerMenus::bm_Inning_OpenerSelect,
                        true, 0);
      break;
    case BlockerMenus::bm_OverComplete_MatchStats:
      CloseOverSummary();
      break;
    case BlockerMenus::bm_OverComplete_BowlerSelect:
      CloseOverBowler();
      break;
    case BlockerMenus::bm_WicketDown_BatsmanSelect:
      CloseNewBatsman();
      break;
    case BlockerMenus::bm_WicketDown_MatchStats:
    case BlockerMenus::bm_NewBowler_BowlerStats:
      EnableGameplayPanel(false);
      break;
    case BlockerMenus::bm_NewBatsman_BatsmanStats:
      CloseNewBatsmanCard();
      break;
    case BlockerMenus::bm_InningComplete_MatchStats:
      CloseInningsBreak();
      break;
    case BlockerMenus::bm_MatchComplete_MatchStats:
      if (GUIManager* display = GUIManager::Instance()) display->GoToMenu();
      break;
    case BlockerMenus::bm_TestMatchInningComplete_MatchStats:
      CloseTestMatchInningsEnd();
      break;
    case BlockerMenus::bm_TestMatchDayEnd_Stats:
      CloseDayEnd();
      break;
    case BlockerMenus::bm_TestMatchSessionEnd_Stats:
      CloseSessionEnd();
      break;
    default:
      break;
  }
}

void GUIMenuBlockers::CloseLineUp() {
  PlayCutScene(Scene::cs_Commentary);
  const MatchController* match = MatchController::Get();
  if (match) {
    using Pitch = MatchController::PitchCondition;
    // A pitch condition outside these three gets the cut-scene but no spoken report.
    switch (match->matchPitchCondition) {
      case Pitch::Dry:
        Speak(Commentary::c_PitchReport_ForDry);
        break;
      case Pitch::Dusty:
        Speak(Commentary::c_PitchReport_ForDusty);
        break;
      case Pitch::Green:
        Speak(Commentary::c_PitchReport_ForGrassy);
        break;
    }
  }
  if (CameraManager* cameras = CameraManager::Instance()) cameras->DisableAllCameras();
}

void GUIMenuBlockers::CloseOpeners() {
  const MatchController* match = MatchController::Get();
  const bool userBats = match && match->myInningType == MatchController::InningType::Batting;
  if (Networked()) {
    // Both phones must have chosen before play starts. The one that finishes first returns here
    // with its gate closed and play not yet started.
    if (OpponentHasChosen()) EnableSkipInitBats();
    return;
  }
  // For a batting user this is the first of the two choices, so the bowler gate follows; for a
  // bowling user it is the second, so play starts.
  if (userBats)
    EnableBlockerMenu(BlockerMenus::bm_Inning_BowlerSelect, true, 0);
  else
    EnableSkipInitBowl();
  // A multiplayer match that is not Networked() stops here and is not given the autoplay control.
  if (PF_NetworkController::MultiplayerMatch()) return;
  if (GUIManager* display = GUIManager::Instance()) display->DisableBowlerUI();
  if (MatchData* board = MatchData::Instance()) ScreenParts::Show(board->AutoplayBtnGO, true);
  HidePitchMarker();
}

void GUIMenuBlockers::CloseOpeningBowler() {
  const MatchController* match = MatchController::Get();
  const bool userBats = match && match->myInningType == MatchController::InningType::Batting;
  if (Networked()) {
    if (match && match->lastInnings)
      if (const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallLastInnFirstBowlerSelectedRPC();
    if (OpponentHasChosen()) EnableSkipInitBowl();
    return;
  }
  // The mirror of CloseOpeners: the bowler is a batting user's second choice and a bowling user's
  // first.
  if (userBats)
    EnableSkipInitBats();
  else
    EnableBlockerMenu(BlockerMenus::bm_Inning_OpenerSelect, true, 0);
}

void GUIMenuBlockers::CloseOverBowler() {
  if (Networked()) {
    CloseNetworkedOverBowler();
  } else if (overEndFlow == OverEndFlow::isBowling__Out) {
    EnableBlockerMenu(BlockerMenus::bm_WicketDown_BatsmanSelect, true, 0);
    SelectBowlerFunc();
    if (const MatchData* board = MatchData::Instance()) ShowCardControl(board->BattingTeamCard, 2);
  } else {
    // Nothing is left to choose on this path. A batting user who lost a wicket has already sent in
    // the new man, so the flow ends and the next ball is asked for.
    overEndFlow = OverEndFlow::none;
    SelectBowlerFunc();
    AskNextBall();
  }
  ClearBallStrips();
}

void GUIMenuBlockers::CloseNewBatsman() {
  if (Networked()) {
    CloseNetworkedNewBatsman();
  } else if (overEndFlow == OverEndFlow::isBatting__Out) {
    if (MatchData* board = MatchData::Instance()) board->BowlerSelection();
    EnableBlockerMenu(BlockerMenus::bm_OverComplete_BowlerSelect, true, 0);
    if (const MatchData* board = MatchData::Instance()) ShowCardControl(board->BowlingTeamCard, 4);
  } else {
    // This has to come before EnableGameplayPanel, which can reset overEndFlow to none. A wicket
    // in mid-over has no such flow, and no ball is asked for here.
    if (overEndFlow == OverEndFlow::isBowling__Out) AskNextBall();
    EnableGameplayPanel(false);
  }
  ResetStumps();
}

void GUIMenuBlockers::CloseNewBatsmanCard() {
  const MatchController* match = MatchController::Get();
  const Controller* delivery = Controller::Instance();
  // No ball is asked for when overBalls is 0 or when nextBallDone is already set; without a
  // Controller only the first test counts.
  if (!match || match->overBalls == 0 || (delivery && delivery->nextBallDone)) return;
  AskNextBall();
}

void GUIMenuBlockers::CloseOverSummary() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  if (MenuModesController::FiveDayMatch())
    CloseOverSummaryTestMatch();
  else if (!match->NextOver())
    OverCompleteHide();
  ClearBallStrips();
  // Emptied after the over's gates have been dealt with, so the record starts clean for the next
  // over.
  match->PerBallFullOverData.clear();
  OtherArriveAtOverComplete = false;
}

void GUIMenuBlockers::FadeToDrawnResult() {
  if (MatchData* board = MatchData::Instance()) board->MatchCompleteUpdates();
  // The summary gates stop time, so it is set running before the fade starts.
  runtime().SetTimeScale(1);
  // The continuation holds this object by pointer, so the object must outlive the fade. The
  // cut-scenes and the camera are changed there, before the result gate is opened.
  CutSceneAnimationKeys::FadeToBlack(CutSceneAnimationKeys::kFade, [this] {
    if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
    if (CameraManager* cameras = CameraManager::Instance())
      cameras->SelectCamera(CameraManager::CameraStyle::c_MatchStart, false, false, nullptr, false);
    EnableBlockerMenu(BlockerMenus::bm_MatchComplete_MatchStats, true, 0);
  });
}

void GUIMenuBlockers::CloseInningsBreak() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  EndTheLastBallsWalk();
  // Everything below reads the match after this step: myInningType for the user's new side and
  // lastInnings for the wait at the end. Moving it down would set up the display for the innings
  // just finished.
  match->InningIncrement();
  if (match->matchDayTime == MatchController::DayTime::DaynNight)
    if (MatchSettings* settings = MatchSettings::Instance()) settings->ApplySkybox();
  // The next innings' set-up: the display shows its 0/0, target line and sides.
  MatchEvents::Publish(match_events::InningsStarted{});
  if (GUIManager* display = GUIManager::Instance()) {
    display->SetOvers(0, 0);
    display->DisableBowlerUI();
    const bool userBats = match->myInningType == MatchController::InningType::Batting;
    // The timing display comes back only for a user who bats outside multiplayer; its parent is
    // the object switched on.
    if (userBats && !PF_NetworkController::MultiplayerMatch() && display->earlyLateBatsman)
      if (platform::SceneObject* timing = display->earlyLateBatsman->object().parent()) timing->SetActive(true);
  }
  if (FielderManager* field = FielderManager::Instance()) {
    // The stored index and the field that is set are both put back to 0, so that they agree at the
    // start of the innings.
    field->fieldIndex = 0;
    field->SetField(0, true);
  }
  HidePitchMarker();
  if (Networked() && match->lastInnings) WaitAtLastInningsStart();
}

// Opens the first choice after the over. A batting user who lost a wicket picks the batsman first;
// in the other flows the bowler comes first, and with no flow set nothing opens.
void GUIMenuBlockers::OverCompleteHide() {
  switch (overEndFlow) {
    case OverEndFlow::isBowling_Normal:
    case OverEndFlow::isBatting_Normal:
    case OverEndFlow::isBowling__Out:
      if (MatchData* board = MatchData::Instance()) board->BowlerSelection();
      EnableBlockerMenu(BlockerMenus::bm_OverComplete_BowlerSelect, true, 0);
      // The batting phone's new batsman comes first: his arrival lifts this wait.
      if (overEndFlow == OverEndFlow::isBowling__Out && PF_NetworkController::MultiplayerBowling()) {
        ShowBowlingCardContinue(false);
        SwitchMultiplayerWait(true);
      }
      break;
    case OverEndFlow::isBatting__Out:
      EnableBlockerMenu(BlockerMenus::bm_WicketDown_BatsmanSelect, true, 0);
      break;
    case OverEndFlow::none:
      break;
  }
}

void GUIMenuBlockers::EnableGameplayPanel(bool forceOn) {
  const CutSceneManager* scenes = CutSceneManager::Instance();
  // A running cut-scene keeps the play display hidden unless forceOn is true; forceOn does not get
  // past an ended network match.
  if (!forceOn && scenes && scenes->currentCutScene != CutSceneManager::CutSceneStyle::cs_None) return;
  if (NetworkEnded()) return;
  const MatchController* match = MatchController::Get();
  const bool replaying = ActionReplayManager::Running();
  // Showing play ends the over's flow, so a caller that still needs overEndFlow must read it
  // before this call. A replay or a match loaded from a save keeps it.
  if (!(match && match->savedMatchLoaded) && !replaying) overEndFlow = OverEndFlow::none;
  if (!replaying) ScreenParts::Show(gameplayMenuParent, true);
}

void GUIMenuBlockers::DisableGameplayPanel() { ScreenParts::Show(gameplayMenuParent, false); }

// Only the parent is hidden: unlike HideBlockerMenu, this leaves currentBlocker and the time scale
// as they are and runs no continuation.
void GUIMenuBlockers::MP_HideBlockerMenuParent() { ScreenParts::Show(blockerMenuParent, false); }

void GUIMenuBlockers::SwitchMultiplayerWait(bool show) {
  // After the network match has ended a wait can no longer be shown, but one already up can still
  // be taken down.
  if (show && NetworkEnded()) return;
  multiplayerWaitShown = show;
  if (multiplayerWait) multiplayerWait->SetActive(show);
}
