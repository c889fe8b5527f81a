/*
 * Handles the stumps in two separate ways. ResetWickets and HitWicketKeeperComplete only send
 * animator triggers. The rigid-body way works on single pieces: SetPositions records poses and
 * bodies, HitWicket tilts a stump and frees bails, and ResetPositions puts the recorded poses
 * back. SetPositions has to come first, as steps that find nothing recorded are skipped.
 */
#include "match/WicketsManager.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"

namespace {
void SetIdleIfNeeded(platform::Animator* set) {
  if (set && !set->IsInState("Idle")) set->SetTrigger("Idle");
}

// Gives null past the end, so a piece with nothing recorded is passed over rather than read out of
// range.
template <class T>
const T* Entry(const std::vector<T>& list, std::size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}
}  // namespace

void WicketsManager::ResetWickets() {
  SetIdleIfNeeded(newWickets1);
  SetIdleIfNeeded(newWickets2);
}

void WicketsManager::HitWicketKeeperComplete() {
  if (newWickets1) newWickets1->SetTrigger("Bold");
}

void WicketsManager::HitWicketKeeper(WicketsOrder) {}

void WicketsManager::HitWicketsAnim(WicketsTarget wicketsTarget, WicketsOrder wicketsOrder) {
  platform::Log::Message("stumps hit: target {} piece {}", static_cast<int>(wicketsTarget),
                         static_cast<int>(wicketsOrder));
}

void WicketsManager::Record(const std::vector<platform::SceneObject*>& pieces,
                            std::vector<platform::Rigidbody*>& bodies, std::vector<glm::vec3>& positions,
                            std::vector<glm::quat>& rotations, std::vector<glm::quat>& parentRotations) {
  // Entries are appended here and later looked up by piece index, so the lists line up when the
  // piece list has no null entry and recording starts from empty lists.
  for (platform::SceneObject* piece : pieces) {
    if (!piece) continue;
    positions.push_back(piece->localPosition());
    rotations.push_back(piece->rotation());
    parentRotations.push_back(piece->parent() ? piece->parent()->rotation() : glm::quat(1, 0, 0, 0));
    // Pushed even when the piece has no body, to keep the index in step with the pieces.
    bodies.push_back(piece->GetComponent<platform::Rigidbody>());
  }
}

void WicketsManager::SetPositions() {
  Record(wickets1, wicketsRBs, wicketsStartPosition, wicketsStartRotation, wicketsParentStartRotation);
  Record(wickets2, wickets2RBs, wickets2StartPosition, wickets2StartRotation, wickets2ParentStartRotation);
}

void WicketsManager::RestoreKeeperEnd() {
  for (std::size_t i = 0; i < wickets1.size(); ++i) {
    platform::SceneObject* piece = wickets1[i];
    if (!piece) continue;
    if (const auto* p = Entry(wicketsStartPosition, i)) piece->SetLocalPosition(*p);
    // Stumps, 0 to 2, tilt through their parent, so the parent's rotation is put back; bails get
    // their own.
    if (i < 3) {
      if (const auto* r = Entry(wicketsParentStartRotation, i); r && piece->parent())
        piece->parent()->SetRotation(*r);
    } else if (const auto* r = Entry(wicketsStartRotation, i)) {
      piece->SetRotation(*r);
    }
    // Back to kinematic, which also lets FreeBail release the bail again.
    if (auto* const* body = Entry(wicketsRBs, i); body && *body) (*body)->SetKinematic(true);
  }
}

void WicketsManager::RestoreBowlerEnd() {
  for (std::size_t i = 0; i < wickets2.size(); ++i) {
    platform::SceneObject* piece = wickets2[i];
    if (!piece) continue;
    // Unlike at the keeper's end, stumps here get no position back; only bails do.
    if (i < 3) {
      if (const auto* r = Entry(wickets2ParentStartRotation, i); r && piece->parent())
        piece->parent()->SetRotation(*r);
    } else {
      if (const auto* p = Entry(wickets2StartPosition, i)) piece->SetLocalPosition(*p);
      if (const auto* r = Entry(wickets2StartRotation, i)) piece->SetRotation(*r);
    }
    if (auto* const* body = Entry(wickets2RBs, i); body && *body) (*body)->SetKinematic(true);
  }
}

void WicketsManager::ResetPositions(WicketsTarget wicketsTarget) {
  // wt_None passes both tests and restores both ends.
  if (wicketsTarget != WicketsTarget::wt_BowlerEnd) RestoreKeeperEnd();
  if (wicketsTarget != WicketsTarget::wt_KeeperEnd) RestoreBowlerEnd();
}

void WicketsManager::FreeBail(std::size_t index) {
  auto* const* body = Entry(wicketsRBs, index);
  // A bail already freed is no longer kinematic, so a second hit gives it no further impulse.
  if (!body || !*body || !(*body)->isKinematic()) return;
  (*body)->SetKinematic(false);
  (*body)->AddImpulse(glm::vec3(0, 1, 0) * 0.5f);
}

void WicketsManager::HitWicket(WicketsTarget wicketsTarget, WicketsOrder wicketsOrder, float direction) {
  const int angle = platform::Random::Range(10, 25);
  if (wicketsTarget != WicketsTarget::wt_KeeperEnd || wicketsOrder == WicketsOrder::wo_BailLeft) return;
  const auto index = static_cast<std::size_t>(wicketsOrder);
  if (index < wickets1.size() && wickets1[index] && wickets1[index]->parent()) {
    platform::SceneObject& parent = *wickets1[index]->parent();
    const float radians = glm::radians(static_cast<float>(angle) * direction);
    // Applied on top of the present tilt, so hits add up: 12 and then 15 degrees in the same
    // direction give 27.
    parent.SetLocalRotation(parent.localRotation() * glm::angleAxis(radians, glm::vec3(1, 0, 0)));
  }
  // The centre stump frees both bails, an outer stump only its own: 3 for left, 4 for right.
  if (wicketsOrder == WicketsOrder::wo_Left || wicketsOrder == WicketsOrder::wo_Center) FreeBail(3);
  if (wicketsOrder == WicketsOrder::wo_Center || wicketsOrder == WicketsOrder::wo_Right) FreeBail(4);
}
