// The scene as the window draws it, off-screen on Mesa's software renderer, from inside what it
// draws: the far sides of a closed shape are not drawn (a camera inside a box sees out of it), but
// the boundary rope, always seen from inside the ground, is.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/Runtime.h"
#include "platform/TempFolder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderWall.h"
#include "platform/render/Camera.h"
#include "platform/window/OffscreenView.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using Rgb = std::array<int, 3>;

constexpr glm::vec3 kEye{0, 2, 0};

class SceneFacing : public testing::Test {
 protected:
  void SetUp() override {
    std::string refusal;
    view_ = window::OffscreenView::Create(refusal);
    if (!view_) GTEST_SKIP() << "no OpenGL context: " << refusal;
    // Looking down along +z at the rope's middle 10 m off, over the boards behind it.
    SceneObject& eye = rt_.CreateObject("Eye");
    eye.SetLocalPosition(kEye);
    eye.SetLocalRotation(glm::angleAxis(std::atan2(kEye.y - 0.04f, 10.0f), glm::vec3(1, 0, 0)));
    eye.AddComponent<Camera>();
    rt_.CreateObject("Boundary").AddComponent<CylinderWall>(10.0f);
  }

  // The pixel in the middle of the screen.
  Rgb Middle() {
    const fs::path shot = temp_.Path() / "shot.png";
    EXPECT_FALSE(view_->Screenshot(rt_, shot.string()));
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    if (!pixels) return {-1, -1, -1};
    const unsigned char* p = pixels + (static_cast<std::size_t>(height / 2) * width + width / 2) * 3;
    const Rgb rgb{p[0], p[1], p[2]};
    stbi_image_free(pixels);
    return rgb;
  }

  testing_support::TempFolder temp_;
  std::unique_ptr<window::OffscreenView> view_;
  Runtime rt_;
};

bool White(const Rgb& c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }

TEST_F(SceneFacing, TheRopeShowsFromInsideAndABoxAroundTheCameraHidesNothing) {
  const Rgb rope = Middle();
  EXPECT_TRUE(White(rope)) << rope[0] << "," << rope[1] << "," << rope[2];
  // A stump grown round the eye: only its inner sides face it.
  rt_.CreateObject("Stump").AddComponent<BoxCollider>(glm::vec3(2.0f), kEye);
  EXPECT_EQ(Middle(), rope);
}

}  // namespace
