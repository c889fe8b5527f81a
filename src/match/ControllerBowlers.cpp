/*
 * Loads the current bowler and keeps his model, starting point and side of the wicket in step.
 * LoadCurrentBowlerPlayerData picks the model from his type and records his starting point, from
 * which the side-switching methods then work. The model carries both a bowling movement and a
 * fielder component, and control passes between them: BowlerWalk gives it to the movement and
 * GetCurrentBowlerFieldComponent to the fielder.
 */
#include <algorithm>

#include "data/CurrentMatchTeam.h"
#include "hud/GUIManager.h"
#include "match/Controller.h"
#include "match/ControllerInternal.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerCharacterstics.h"
#include "play/BowlerMovement.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "presentation/CameraManager.h"
#include "presentation/StadiumAdsAnimation.h"
#include "presentation/ZFollow.h"

using namespace controller_internal;

// ---- bowlers ----

PF_PlayerBowlingData::BowlerType Controller::LoadCurrentBowlerPlayerData(
    const std::shared_ptr<PF_Player>& bowler, const std::string&, const std::string&) {
  // Without a bowler the previous one stays loaded. The two unnamed strings are not used.
  if (!bowler) return BowlerType::UNDEFINED;
  currentBowlerPlayerData = bowler;
  const BowlerType type = bowler->playerBowlingData.bowlerType;
  // Negative type values share index 0, while the caller still gets the type as it was.
  currentBowlerIndex = std::max(0, static_cast<int>(type));
  if (BowlerCharacterstics* skills = CurrentSkills()) skills->AssignBowlerData(bowler);
  DisableAllBowlers();
  const auto index = static_cast<std::size_t>(currentBowlerIndex);
  // A type without a model leaves this null, and the follow object and cameras below then get a
  // null target.
  BowlerGameobject = index < bowlerGameObjects.size() ? bowlerGameObjects[index] : nullptr;
  if (BowlerGameobject) {
    BowlerGameobject->SetActive(true);
    PickupBowlerPoints();
    BowlerGameobject->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 180, 0))));
  }
  if (bowlerFollowObject) bowlerFollowObject->target = BowlerGameobject;
  if (CameraManager* cameras = CameraManager::Instance()) cameras->AssignBowlerTargets(BowlerGameobject);
  if (GUIManager* display = GUIManager::Instance()) display->SetSpritesForBowlerType(currentBowlerIndex);
  // Removes the single entry just past the regular positions, so a list that is one too long is
  // back to kFieldPositions.
  if (FielderManager* field = FielderManager::Instance();
      field && field->fielders.size() > FielderManager::kFieldPositions)
    field->fielders.erase(field->fielders.begin() + FielderManager::kFieldPositions);
  return type;
}

void Controller::PickupBowlerPoints() {
  IsLefttHanded = currentBowlerPlayerData && currentBowlerPlayerData->playerBowlingData.IsLeftHanded();
  multiplicant = IsLefttHanded ? -1 : 1;
  BowlerMovement* movement = CurrentMovement();
  if (movement && currentBowlerPlayerData) {
    const auto& starts =
        IsLefttHanded ? movement->target_RunUpStartListLeft : movement->target_RunUpStartList;
    // Out-of-range variants are brought into the list: with three starts, variant -2 takes the
    // first and variant 5 the last. An empty list gives no starting point.
    const auto variant =
        static_cast<std::size_t>(std::max(0, currentBowlerPlayerData->playerBowlingData.actionVariant));
    startingPoint = variant < starts.size() ? starts[variant] : (starts.empty() ? nullptr : starts.back());
  }
  BaseParent = BowlerGameobject ? BowlerGameobject->parent() : nullptr;
  // Read as the point stands now and later used as the over-the-wicket position, so the point
  // should be on that side when this runs.
  if (startingPoint) defaultStartPos = startingPoint->position();
}

std::shared_ptr<PF_Player> Controller::AssignNextBowler() {
  MatchController* match = Match();
  std::shared_ptr<PF_Player> next = match ? match->bowler : nullptr;
  if (!next) return next;
  if (StadiumAdsAnimation* boards = StadiumAdsAnimation::Instance()) boards->AdjustBowlingSideAdsPos(*next);
  // The display's spin or fast indicator follows the bowler and loads him.
  if (GUIManager* display = GUIManager::Instance())
    display->SwitchBowler(next, next->teamName, next->playerName, true);
  else
    LoadCurrentBowlerPlayerData(next, next->teamName, next->playerName);
  return next;
}

void Controller::AutoCreateBowlingLineUp() {
  bowlingLineUp.clear();
  const MatchController* match = Match();
  const auto side = match ? match->BowlingTeam() : nullptr;
  if (!side || side->Playing11.empty()) return;
  const PlayerList& eleven = side->Playing11;
  const auto pick = [&eleven](std::size_t index) {
    return index < eleven.size() ? eleven[index] : eleven[0];
  };
  // Each pass adds two bowlers for two overs, so 4 overs give the indexes 2, 1, 3, 2. An odd total
  // is rounded down, and an index past the end of the eleven falls back to player 0.
  for (int i = 0; i < match->totalOvers / 2; ++i) {
    bowlingLineUp.push_back(pick(static_cast<std::size_t>(i) + 2));
    bowlingLineUp.push_back(pick(static_cast<std::size_t>(i) + 1));
  }
}

// Selection sort in place, strongest bowler first. Empty entries lose every comparison and end up
// last: 40, null, 70 becomes 70, 40, null.
PlayerList& Controller::Sort(PlayerList& players) {
  for (std::size_t i = 0; i < players.size(); ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < players.size(); ++j)
      if (players[j] &&
          (!players[best] || players[j]->GetBowlingStrength() > players[best]->GetBowlingStrength()))
        best = j;
    std::swap(players[i], players[best]);
  }
  return players;
}

void Controller::BowlerSwitchSide() {
  // Flipped first, because the methods called below read the new side.
  isOverTheWicket = !isOverTheWicket;
  MoveStartToSide();
  // The non-striker stands clear of the bowler's new side.
  if (battingShotSelection) battingShotSelection->PlaceNonStrikerAtBowlersEnd();
  AdjustNonStrikerRotation();
  if (GUIManager* display = GUIManager::Instance()) display->BowlerSideSwitchButton();
  if (UserBowlsOnline())
    if (const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallBowlerSideSwitchRPC();
}

void Controller::MoveStartToSide() {
  if (!startingPoint) return;
  glm::vec3 start = startingPoint->position();
  if (IsBowlerSpinner()) {
    // Worked out from the stored default, not the current x, so repeated switches do not drift: a
    // default of 1 gives -0.5402 round the wicket and 1 again over it.
    start.x = isOverTheWicket ? defaultStartPos.x : defaultStartPos.x * -0.5402f;
    if (BaseParent)
      BaseParent->SetLocalPosition(isOverTheWicket ? glm::vec3(0.0f)
                                                   : glm::vec3(IsLefttHanded ? 1.8f : -1.8f, 0, 0));
  } else {
    // Other bowlers are mirrored, and the parent moves by twice the new x. From 0.8 the point goes
    // to -0.8 and the parent moves by -1.6; the next switch undoes both.
    start.x = -start.x;
    if (BaseParent) {
      glm::vec3 base = BaseParent->localPosition();
      base.x += 2 * start.x;
      BaseParent->SetLocalPosition(base);
    }
  }
  // Set after the parent has moved, so that a point attached below that parent still ends at this
  // position.
  startingPoint->SetPosition(start);
}

void Controller::BolwerSwitchToDefaultSide() {
  // Needed because the mirroring below is relative: done while already over the wicket, it would
  // send the bowler to the other side.
  if (isOverTheWicket) return;
  isOverTheWicket = true;
  if (startingPoint) {
    glm::vec3 start = startingPoint->position();
    start.x = IsBowlerSpinner() ? defaultStartPos.x : -start.x;
    startingPoint->SetPosition(start);
  }
  if (BaseParent) BaseParent->SetLocalPosition(glm::vec3(0.0f));
  if (GUIManager* display = GUIManager::Instance()) display->BowlerSideSwitchButton();
}

Controller::PitchSide Controller::GetBowlerPitchSide() const {
  const bool leftArm = currentBowlerPlayerData && currentBowlerPlayerData->playerBowlingData.IsLeftHanded();
  // Right arm over and left arm round give the left side; right arm round and left arm over give
  // the right.
  return leftArm == isOverTheWicket ? PitchSide::ps_Right : PitchSide::ps_Left;
}

void Controller::AdjustNonStrikerRotation() {
  if (!battingShotSelection || battingShotSelection->strinkerNonStriker.size() < 2) return;
  BatsmanRunnerControl* nonStriker = battingShotSelection->strinkerNonStriker[1];
  if (!nonStriker) return;
  const bool lefty = battingShotSelection->NonStrikerIsLefty();
  // The scale flips when either the batsman's hand or the bowler's side changes. A right-hander
  // gets 1 with right arm over, and -1 once that bowler goes round.
  const float s = lefty == (IsLefttHanded == isOverTheWicket) ? 1.0f : -1.0f;
  // His own model is mirrored where he stands; his parent holds both ends of the pitch.
  platform::SceneObject& model = nonStriker->object();
  model.SetLocalScale(glm::vec3(model.localScale().x, 1, s));
}

void Controller::AssignBowlerLevel(int level) {
  if (BowlerCharacterstics* skills = CurrentSkills()) skills->bowlerCardLevel = level;
}

void Controller::BowlerWalk() {
  // The fielder component is cleared and switched off before the movement is enabled, so that they
  // do not both drive the model.
  if (FielderAI* fielder =
          BowlerGameobject ? BowlerGameobject->GetComponentInChildren<FielderAI>(true) : nullptr) {
    fielder->ClearFielderTriggers();
    fielder->SetEnabled(false);
  }
  if (GUIManager* display = GUIManager::Instance()) display->EnableSkip();
  BowlerMovement* movement = CurrentMovement();
  if (!movement) return;
  movement->SetEnabled(true);
  movement->ResetBowlerTriggers();
  if (movement->bowlerState != BowlerMovement::BowlerState::bs_Walk)
    movement->SwitchState(BowlerMovement::BowlerState::bs_Walk);
}

// More than a lookup: it turns the bowler into a fielder by enabling that component and stopping
// his movement and bowling animator. BowlerWalk gives the model back to the movement.
FielderAI* Controller::GetCurrentBowlerFieldComponent() {
  FielderAI* fielder = BowlerGameobject ? BowlerGameobject->GetComponentInChildren<FielderAI>(true) : nullptr;
  if (!fielder) return nullptr;
  fielder->SetEnabled(true);
  // The movement switches the action back on for the next run-up.
  if (BowlerMovement* movement = CurrentMovement()) movement->SetEnabled(false);
  const auto i = static_cast<std::size_t>(currentBowlerIndex);
  if (i < bowlerAnimators.size() && bowlerAnimators[i]) bowlerAnimators[i]->SetEnabled(false);
  return fielder;
}

// A plain lookup over all bowler models that, unlike GetCurrentBowlerFieldComponent, switches
// nothing on or off.
std::vector<FielderAI*> Controller::GetAllBowlerFieldComponents() const {
  std::vector<FielderAI*> found;
  for (const platform::SceneObject* model : bowlerGameObjects)
    if (FielderAI* fielder = model ? model->GetComponentInChildren<FielderAI>(true) : nullptr)
      found.push_back(fielder);
  return found;
}

void Controller::BowlerSkipToStart() {
  if (BowlerMovement* movement = CurrentMovement()) movement->SkipToStart();
}

void Controller::DisableAllBowlers() {
  for (platform::SceneObject* model : bowlerGameObjects)
    if (model) model->SetActive(false);
}

// Works after DisableAllBowlers too, since that hides the models but leaves BowlerGameobject
// pointing at the current one.
void Controller::EnableCurrentBowler() {
  if (BowlerGameobject) BowlerGameobject->SetActive(true);
}
