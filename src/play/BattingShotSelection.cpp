/*
 * Tracks which of the two runners is on strike, puts both at their creases, and loads players onto
 * them. The pair's order is the shared state: entry 0 is the striker, and brControl must point to
 * that same runner. After a ball, the strike is decided from the running state before that state
 * is cleared; after an over, the pair swaps first and is then repositioned by its new order. The
 * lists of remaining and used batsmen are kept separately and do not touch the runners.
 */
#include "play/BattingShotSelection.h"

#include <algorithm>

#include "data/CurrentMatchTeam.h"
#include "data/PF_Player.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"

void BattingShotSelection::OnStart() {
  if (!strinkerNonStriker.empty() && strinkerNonStriker.front())
    strikerStartPos = strinkerNonStriker.front()->object().position();
  // Copies the pointers, not the strokes, so both lists share the same BattingShot objects and a
  // changed lock flag shows through either.
  battingShots_Original = battingShots;
  LoadAllDefenseInformation();
  SeperateValidLoftedUnloftedShots();
}

void BattingShotSelection::RegisterMethods(platform::MethodTable& table) const {
  table.Add("GoToIdleAfterShotPlayed", &BattingShotSelection::GoToIdleAfterShotPlayed);
}

void BattingShotSelection::SwitchStrikerNonStriker() {
  // Anything but a full pair is left alone, since both entries are written below.
  if (strinkerNonStriker.size() != 2) return;
  std::swap(strinkerNonStriker[0], strinkerNonStriker[1]);
  strinkerNonStriker[0]->isStriker = true;
  strinkerNonStriker[1]->isStriker = false;
  // StrikerIsLefty reads brControl while Striker_Player reads entry 0, so a swap that skipped this
  // line would make them disagree.
  brControl = strinkerNonStriker[0];
}

namespace {
// Whether the ball just scored changes the strike.
bool StrikeChanges(const BatsmanRunnerControl& striker) {
  const MatchController* match = MatchController::Get();
  const PerBallData* ball = match ? match->PreviousBallDataStats.get() : nullptr;
  if (!ball) return false;
  const ActionReplayManager* replay = ActionReplayManager::instance();
  const bool dismissalReplay = replay && replay->replayIterationOut;
  using Wicket = MatchController::WicketType;
  // One or three completed runs swap the strike, two do not. A boundary never counts as running
  // here, and a dismissal replay must not swap the pair again.
  if (striker.runCount % 2 == 1 && !ball->isSix && !ball->isFour && ball->wicket == Wicket::None)
    return !dismissalReplay;
  if (ball->wicket != Wicket::RunOut || !striker.triedToTakeRun || ActionReplayManager::Running() || dismissalReplay)
    return false;
  const WicketKeeperControl* keeper = WicketKeeperControl::Instance();
  const BatsmanRunnerControl* judged = keeper ? keeper->_brc : nullptr;
  if (!judged) return false;
  const bool even = judged->runCount % 2 == 0;
  // A cancelled run-out flips the parity rule. With the keeper's judged runner on 2 runs the
  // strike changes, on 1 it stays; with CancelledRunout set, 2 keeps it and 1 changes it.
  return even != striker.CancelledRunout;
}
}  // namespace

void BattingShotSelection::BallIncrementActions() {
  if (strinkerNonStriker.size() != 2) return;
  // Must come before ResetVars, because StrikeChanges reads the striker's run count and run-out
  // flags.
  if (StrikeChanges(*strinkerNonStriker[0])) SwitchStrikerNonStriker();
  for (BatsmanRunnerControl* runner : strinkerNonStriker) runner->ResetVars();
}

void BattingShotSelection::OverIncrementActions() {
  // Swapping first matters because the reset places runners by their position in the pair. If a
  // single has already swapped them on the over's last ball, this second swap gives the same
  // batsman the strike again.
  SwitchStrikerNonStriker();
  ResetBattingPositions();
  if (Controller* delivery = Controller::Instance()) delivery->BowlerSkipToStart();
}

void BattingShotSelection::ResetBattingPositions() {
  if (strinkerNonStriker.size() != 2) return;
  BatsmanRunnerControl& striker = *strinkerNonStriker[0];
  BatsmanRunnerControl& nonStriker = *strinkerNonStriker[1];
  const bool strikerLefty = BatsLeftHanded(&striker);
  // A negative x scale mirrors the right-handed model for a left-hander.
  striker.object().SetLocalScale(glm::vec3(strikerLefty ? -1.0f : 1.0f, 1, 1));
  // A left-hander uses his own mark only when the scene supplies one; otherwise he takes the
  // right-hander's start position.
  striker.object().SetPosition(strikerLefty && strikerStartPosLefty ? strikerStartPosLefty->position()
                                                                    : strikerStartPos);
  nonStriker.object().SetLocalScale(glm::vec3(BatsLeftHanded(&nonStriker) ? -1.0f : 1.0f, 1, 1));
  if (striker.batsmanLeftCreasePoint) striker.object().SetRotation(striker.batsmanLeftCreasePoint->rotation());
  PlaceNonStrikerAtBowlersEnd();
  if (nonStriker.bowlerLeftCreasePoint) nonStriker.object().SetRotation(nonStriker.bowlerLeftCreasePoint->rotation());
  striker.ForceSetIdleAnim();
  nonStriker.ForceSetRunnerIdle();
  if (platform::SceneObject* parent = striker.object().parent()) parent->SetLocalScale(glm::vec3(1.0f));
  // Runs after the non-striker's rotation is set above, which would otherwise overwrite an
  // adjustment made here.
  if (Controller* delivery = Controller::Instance()) delivery->AdjustNonStrikerRotation();
}

void BattingShotSelection::PlaceNonStrikerAtBowlersEnd() {
  if (strinkerNonStriker.size() != 2 || !strinkerNonStriker[1]) return;
  BatsmanRunnerControl& nonStriker = *strinkerNonStriker[1];
  const Controller* delivery = Controller::Instance();
  const bool side1 = delivery && delivery->GetBowlerPitchSide() == Controller::PitchSide::ps_Right;
  // Without a Controller the right crease point is used. A missing point leaves the non-striker
  // where he is.
  if (platform::SceneObject* spot = side1 ? nonStriker.bowlerLeftCreasePoint : nonStriker.bowlerRightCreasePoint)
    nonStriker.object().SetPosition(spot->position());
}

void BattingShotSelection::PopulateInitialBattingList() {
  const MatchController* match = MatchController::Get();
  const auto batting = match ? match->BattingTeam() : nullptr;
  // The eleven are copied, so taking batsmen off this list leaves the team's own list whole. With
  // no match or batting team the list is empty and UseNextBatsman does nothing.
  remainingBatsmen = batting ? batting->Playing11 : std::vector<std::shared_ptr<PF_Player>>{};
  usedBatsmen.clear();
}

void BattingShotSelection::UseBatsman(const std::shared_ptr<PF_Player>& player) {
  // There is no duplicate check, so a second call for the same player lists him twice as used.
  usedBatsmen.push_back(player);
  std::erase(remainingBatsmen, player);
}

void BattingShotSelection::UseNextBatsman() {
  if (remainingBatsmen.empty()) return;
  // Copied before the erase, which would destroy the entry being read.
  usedBatsmen.push_back(remainingBatsmen.front());
  remainingBatsmen.erase(remainingBatsmen.begin());
}

namespace {
void LoadRunner(const std::vector<BatsmanRunnerControl*>& runners, std::size_t index,
                const std::shared_ptr<PF_Player>& player) {
  // A short pair or an empty slot gives null, so assigning a player before the runners exist is
  // quietly skipped.
  BatsmanRunnerControl* runner = index < runners.size() ? runners[index] : nullptr;
  if (runner && runner->batsmanCharacteristics) runner->batsmanCharacteristics->OverLoadBatsmanData(player);
}
}  // namespace

void BattingShotSelection::AssignStriker() {
  if (const MatchController* match = MatchController::Get()) LoadRunner(strinkerNonStriker, 0, match->striker);
}

void BattingShotSelection::AssignNonStriker() {
  if (const MatchController* match = MatchController::Get())
    LoadRunner(strinkerNonStriker, 1, match->nonStriker);
}

void BattingShotSelection::AssignStriker(const std::shared_ptr<PF_Player>& player) {
  LoadRunner(strinkerNonStriker, 0, player);
}

void BattingShotSelection::AssignNonStriker(const std::shared_ptr<PF_Player>& player) {
  LoadRunner(strinkerNonStriker, 1, player);
}

void BattingShotSelection::EnableBothBatsmen() {
  for (BatsmanRunnerControl* runner : strinkerNonStriker)
    if (runner) runner->object().SetActive(true);
}

void BattingShotSelection::DisableBothBatsmen() {
  for (BatsmanRunnerControl* runner : strinkerNonStriker)
    if (runner) runner->object().SetActive(false);
}

bool BattingShotSelection::BatsLeftHanded(const BatsmanRunnerControl* runner) {
  const BatsmanCharacteristics* skills = runner ? runner->batsmanCharacteristics : nullptr;
  // A player with an empty name counts as not loaded, and the runner is then treated as
  // right-handed.
  return skills && skills->batsmanPlayerData && !skills->batsmanPlayerData->playerName.empty() &&
         skills->batsmanPlayerData->playerBattingData.batsmanType == PF_PlayerBattingData::BatsmanType::LHB;
}

bool BattingShotSelection::StrikerIsLefty() const {
  return BatsLeftHanded(brControl);
}

bool BattingShotSelection::NonStrikerIsLefty() const {
  return strinkerNonStriker.size() > 1 && BatsLeftHanded(strinkerNonStriker[1]);
}

namespace {
std::shared_ptr<PF_Player> PlayerOf(const std::vector<BatsmanRunnerControl*>& runners, std::size_t index) {
  const BatsmanRunnerControl* runner = index < runners.size() ? runners[index] : nullptr;
  return runner && runner->batsmanCharacteristics ? runner->batsmanCharacteristics->batsmanPlayerData : nullptr;
}
}  // namespace

std::shared_ptr<PF_Player> BattingShotSelection::Striker_Player() const {
  return PlayerOf(strinkerNonStriker, 0);
}

std::shared_ptr<PF_Player> BattingShotSelection::Non_Striker_Player() const {
  return PlayerOf(strinkerNonStriker, 1);
}
