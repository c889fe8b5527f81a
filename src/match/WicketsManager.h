#pragma once
// The two sets of stumps, keeper's end and bowler's end. In play each set is animated ("Idle",
// "Bold"); a rigid-body variant (stumps that tilt, bails that fall) can be recorded and restored
// by scene events. The dismissal cut-scenes hide this component's object.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Component.h"

namespace platform {
class Animator;
class Rigidbody;
class SceneObject;
}  // namespace platform

class WicketsManager : public platform::Component {
 public:
  // The three stumps, then the two bails; the piece lists follow this order.
  enum class WicketsOrder : std::int32_t {
    wo_Left = 0,
    wo_Center = 1,
    wo_Right = 2,
    wo_BailLeft = 3,
    wo_BailRight = 4
  };
  enum class WicketsTarget : std::int32_t { wt_None = 0, wt_KeeperEnd = 1, wt_BowlerEnd = 2 };

  platform::Animator* newWickets1 = nullptr;  // keeper's end ("Idle", "Bold")
  platform::Animator* newWickets2 = nullptr;  // bowler's end ("Idle")
  std::vector<platform::SceneObject*> wickets1;
  std::vector<platform::Rigidbody*> wicketsRBs;
  std::vector<glm::vec3> wicketsStartPosition;
  std::vector<glm::quat> wicketsStartRotation;
  std::vector<glm::quat> wicketsParentStartRotation;
  std::vector<platform::SceneObject*> wickets2;
  std::vector<platform::Rigidbody*> wickets2RBs;
  std::vector<glm::vec3> wickets2StartPosition;
  std::vector<glm::quat> wickets2StartRotation;
  std::vector<glm::quat> wickets2ParentStartRotation;
  platform::Animator* keeperEndWickets = nullptr;
  platform::Animator* bowlerEndWickets = nullptr;
  std::vector<WicketsOrder> wicketsHitKeeper;

  // Sets "Idle" on each set not already standing.
  void ResetWickets();
  // Breaks the keeper's-end stumps.
  void HitWicketKeeperComplete();
  void HitWicketKeeper(WicketsOrder wicketsOrder);
  void HitWicketsAnim(WicketsTarget wicketsTarget, WicketsOrder wicketsOrder);
  // Records every piece's pose (set 1, then set 2) for ResetPositions.
  void SetPositions();
  void ResetPositions(WicketsTarget wicketsTarget);
  // Tilts a keeper's-end stump's parent by 10..24 degrees x direction about its x axis and frees
  // the bails it carries with an upward impulse.
  void HitWicket(WicketsTarget wicketsTarget, WicketsOrder wicketsOrder, float direction);

 private:
  void Record(const std::vector<platform::SceneObject*>& pieces, std::vector<platform::Rigidbody*>& bodies,
              std::vector<glm::vec3>& positions, std::vector<glm::quat>& rotations,
              std::vector<glm::quat>& parentRotations);
  void RestoreKeeperEnd();
  void RestoreBowlerEnd();
  void FreeBail(std::size_t index);
};
