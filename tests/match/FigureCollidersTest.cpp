// The colliders the match scene's figures carry pair with the ball alone: the batsmen's and
// fielders' triggers and the keeper's capsule never spend the physics step on the ground, the
// boundary or each other.
#include <gtest/gtest.h>

#include <string>

#include "match/DeliveryScene.h"
#include "platform/physics/Collider.h"

namespace {

using testing_support::DeliveryScene;

TEST(FigureColliders, EveryFigureColliderPairsWithTheBallLayerOnly) {
  DeliveryScene scene;
  constexpr std::uint32_t kBall = 1u << GameplayScene::kBallLayer;
  for (const std::string root : {"Batting", "FielderManager", "WicketKeeper"}) {
    platform::SceneObject* figures = scene.runtime.Find(root);
    ASSERT_NE(figures, nullptr) << root;
    const auto colliders = figures->GetComponentsInChildren<platform::Collider>(true);
    EXPECT_FALSE(colliders.empty()) << root;
    for (const platform::Collider* collider : colliders)
      EXPECT_EQ(collider->pairLayers(), kBall) << collider->object().Path();
  }
}

}  // namespace
