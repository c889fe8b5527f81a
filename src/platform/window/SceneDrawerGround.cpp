// The ground's dressing around what the match scene builds: the square's mown stripes, the return
// creases, the fielding circle, the rope with the boards behind it, a sight screen behind each end
// and the stands in steps around the field. Metres, the pitch along z, the ground's centre at the
// origin; sized from the boundary's radius.
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/window/SceneDrawer.h"

namespace platform::window {
namespace {

constexpr Color kSquare{98, 160, 74, 255}, kSquareDark{86, 148, 66, 255};
constexpr Color kLine{245, 245, 245, 255};
constexpr Color kSightScreen{242, 242, 238, 255};
constexpr std::array<Color, 5> kBoards{{{30, 80, 170, 255}, {200, 40, 45, 255}, {245, 190, 20, 255},
                                       {235, 235, 235, 255}, {20, 120, 70, 255}}};
// The crowd's colours, picked per block of seats.
constexpr std::array<Color, 6> kCrowd{{{120, 110, 100, 255}, {150, 60, 60, 255}, {70, 90, 140, 255},
                                      {160, 150, 120, 255}, {90, 120, 90, 255}, {130, 100, 140, 255}}};
constexpr float kSquareWidth = 24.0f, kSquareLength = 30.0f;
constexpr int kSquareStripes = 6;
constexpr float kReturnCreaseX = 1.32f, kBowlingCreaseZ = 10.06f, kReturnCreaseLength = 2.44f;
constexpr float kCircleRadius = 27.4f;
constexpr int kCircleDashes = 48;
constexpr float kRopeHeight = 0.08f;
constexpr float kBoardsBehind = 2.5f, kBoardHeight = 0.9f;
constexpr int kBoardCount = 60;
constexpr float kSightScreenBehind = 4.5f, kSightScreenWidth = 16.0f, kSightScreenHeight = 7.0f;
constexpr float kStandsBehind = 6.0f, kTierDepth = 5.0f, kTierRise = 2.2f, kFirstTier = 1.5f;
constexpr int kTiers = 3, kStandBlocks = 40;


glm::mat4 Box(glm::vec3 centre, glm::vec3 size, float yaw = 0) {
  const glm::mat4 placed = glm::rotate(glm::translate(glm::mat4(1.0f), centre), yaw, glm::vec3(0, 1, 0));
  return glm::scale(placed, size);
}

// A block on a ring at the angle (from +z towards +x), its width along the ring.
glm::mat4 OnRing(float radius, float angle, glm::vec3 size, float bottom) {
  const glm::vec3 centre(radius * std::sin(angle), bottom + size.y / 2, radius * std::cos(angle));
  return Box(centre, size, angle);
}

}  // namespace

void SceneDrawer::AddGround(float boundaryRadius, Color rope, std::vector<Item>& out) {
  const float stripe = kSquareWidth / kSquareStripes;
  for (int i = 0; i < kSquareStripes; ++i) {
    const float x = -kSquareWidth / 2 + stripe * (static_cast<float>(i) + 0.5f);
    out.push_back({Shape::Cube, Box(glm::vec3(x, 0.004f, 0), glm::vec3(stripe, 0.004f, kSquareLength)),
                   i % 2 ? kSquareDark : kSquare, 0, 0, Pattern::None, kUnderSquare});
  }
  for (const float x : {-kReturnCreaseX, kReturnCreaseX})
    for (const float z : {-kBowlingCreaseZ, kBowlingCreaseZ})
      out.push_back({Shape::Cube, Box(glm::vec3(x, 0.022f, z), glm::vec3(0.06f, 0.005f, kReturnCreaseLength)), kLine});
  const float tau = glm::two_pi<float>();
  for (int i = 0; i < kCircleDashes; ++i) {
    const float a = tau * static_cast<float>(i) / kCircleDashes;
    out.push_back({Shape::Cube, OnRing(kCircleRadius, a, glm::vec3(1.2f, 0.01f, 0.12f), 0.0f), kLine});
  }
  out.push_back({Shape::Cylinder, glm::scale(glm::mat4(1.0f), glm::vec3(boundaryRadius, kRopeHeight, boundaryRadius)), rope});

  const float boards = boundaryRadius + kBoardsBehind;
  const float boardWidth = tau * boards / kBoardCount;
  for (int i = 0; i < kBoardCount; ++i) {
    const float a = tau * (static_cast<float>(i) + 0.5f) / kBoardCount;
    out.push_back({Shape::Cube, OnRing(boards, a, glm::vec3(boardWidth - 0.1f, kBoardHeight, 0.15f), 0.0f),
                   kBoards[static_cast<std::size_t>(i) % kBoards.size()]});
  }
  const float screens = boundaryRadius + kSightScreenBehind;
  for (const float a : {0.0f, glm::pi<float>()})
    out.push_back({Shape::Cube, OnRing(screens, a, glm::vec3(kSightScreenWidth, kSightScreenHeight, 0.6f), 0.0f),
                   kSightScreen});

  for (int tier = 0; tier < kTiers; ++tier) {
    const float radius = boundaryRadius + kStandsBehind + kTierDepth * (static_cast<float>(tier) + 0.5f);
    const float height = kFirstTier + kTierRise * static_cast<float>(tier);
    const float width = tau * radius / kStandBlocks;
    // A block is centred behind each end, and left out for the sight screen there.
    for (int i = 0; i < kStandBlocks; ++i) {
      if (i % (kStandBlocks / 2) == 0) continue;
      const float a = tau * static_cast<float>(i) / kStandBlocks;
      const Color crowd = kCrowd[static_cast<std::size_t>(i * 7 + tier * 3) % kCrowd.size()];
      out.push_back({Shape::Cube, OnRing(radius, a, glm::vec3(width + 0.05f, height, kTierDepth), 0.0f), crowd, 0, 0,
                     Pattern::Crowd});
    }
  }
}

}  // namespace platform::window
