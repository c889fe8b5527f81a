/*
 * Looks up one depth from the bowler's type and gives it to every board in the list, skipping
 * empty entries.
 */
#include "presentation/StadiumAdsAnimation.h"

#include "data/PF_Player.h"
#include "platform/SceneObject.h"

namespace {

// The result indexes BowlingSideAds_Zpos, so it must stay within 0 to 2; a type not named here
// gets 2.
std::size_t DepthFor(PF_PlayerBowlingData::BowlerType type) {
  using Type = PF_PlayerBowlingData::BowlerType;
  switch (type) {
    case Type::RAF:
    case Type::LAF: return 0;
    case Type::RAMF:
    case Type::LAMF: return 1;
    default: return 2;
  }
}

}  // namespace

void StadiumAdsAnimation::AdjustBowlingSideAdsPos(const PF_Player& Bowler) {
  const float z = BowlingSideAds_Zpos[DepthFor(Bowler.playerBowlingData.bowlerType)];
  for (platform::SceneObject* board : BowlingSideAds) {
    if (!board) continue;
    glm::vec3 position = board->localPosition();
    position.z = z;
    board->SetLocalPosition(position);
  }
}
