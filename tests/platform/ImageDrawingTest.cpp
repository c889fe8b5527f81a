// Images as the window draws them, off-screen on Mesa's software renderer: the sprite's picture,
// tinted by the image's colour, a Filled image cut at its fill, and a flat colour (logged once)
// for a sprite without a picture.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/window/OffscreenView.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using Rgb = std::array<int, 3>;

// Writes a 16 by 16 RGBA picture split down the middle: columns 0 to 7 take the left colour and
// leftAlpha, columns 8 to 15 the right colour, fully opaque. Missing parent folders are created.
void WritePicture(const fs::path& file, Rgb left, Rgb right, int leftAlpha = 255) {
  fs::create_directories(file.parent_path());
  std::vector<unsigned char> pixels;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const Rgb& c = x < 8 ? left : right;
      pixels.insert(pixels.end(), {static_cast<unsigned char>(c[0]), static_cast<unsigned char>(c[1]),
                                   static_cast<unsigned char>(c[2]), static_cast<unsigned char>(x < 8 ? leftAlpha : 255)});
    }
  // The last argument is the length of a row in bytes, 16 pixels of 4 bytes. A failed assertion
  // here leaves only this helper, not the caller.
  ASSERT_TRUE(stbi_write_png(file.c_str(), 16, 16, 4, pixels.data(), 16 * 4));
}

class ImageDrawing : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path root = temp_.Path() / "assets";
    fs::create_directories(root);
    std::ofstream(root / "ArtIndex.txt") << "";
    WritePicture(root / "Pictures/Test/RedBlue.png", {255, 0, 0}, {0, 0, 255});
    WritePicture(root / "Pictures/Test/WhiteBlue.png", {255, 255, 255}, {0, 0, 255});
    WritePicture(root / "Pictures/Test/ClearBlue.png", {0, 0, 0}, {0, 0, 255}, 0);
    Resources::SetRoot(root);
    std::string refusal;
    view_ = window::OffscreenView::Create(refusal);
    // The skip returns from SetUp before the canvas component is added; the test body then does
    // not run.
    if (!view_) GTEST_SKIP() << "no OpenGL context: " << refusal;
    canvas_.AddComponent<ui::Canvas>();
  }
  // Runs after a skipped SetUp as well, so the shared asset root does not keep pointing into a
  // temporary folder.
  void TearDown() override { Resources::SetRoot(CRICKET_ASSETS_DIR); }

  // An image filling the `column`th quarter of the screen's width.
  ui::Image& Strip(int column, const std::string& sprite, Color colour) {
    ui::Image& image = canvas_.CreateChild("Strip" + std::to_string(column)).AddComponent<ui::Image>();
    // Column 1, for example, spans 0.25 to 0.5 of the width. With zero offsets the edges lie
    // exactly on the anchors.
    image.SetAnchorMin({0.25f * static_cast<float>(column), 0});
    image.SetAnchorMax({0.25f * static_cast<float>(column + 1), 1});
    image.SetOffsetMin({0, 0});
    image.SetOffsetMax({0, 0});
    image.SetSprite(sprite);
    image.SetColor(colour);
    return image;
  }

  // The screen's pixel at `along` (0..1) of the strip's width, half way down.
  Rgb At(int column, float along) {
    // Takes a new screenshot on each call, overwriting the last one, so changes made to an image
    // between two calls show up.
    const fs::path shot = temp_.Path() / "shot.png";
    EXPECT_FALSE(view_->Screenshot(rt_, shot.string()));
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    if (!pixels) return {-1, -1, -1};
    // On a shot 1920 pixels wide, column 1 at 0.25 gives 1.25 * 1920 / 4 = 600.
    const int x = static_cast<int>((static_cast<float>(column) + along) * static_cast<float>(width) / 4);
    // Three bytes a pixel, because the load above asks for 3 channels; the channels variable holds
    // the file's own count instead.
    const unsigned char* p = pixels + (static_cast<std::size_t>(height / 2) * width + x) * 3;
    const Rgb rgb{p[0], p[1], p[2]};
    stbi_image_free(pixels);
    return rgb;
  }

  testing_support::TempFolder temp_;
  Runtime rt_;
  // Initialised from rt_, which therefore has to be declared before it.
  SceneObject& canvas_ = rt_.CreateObject("Canvas");
  std::unique_ptr<window::OffscreenView> view_;
};

// Each channel may be off by up to 12: for an expected 255, 243 passes and 242 fails.
void ExpectNear(Rgb seen, Rgb expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], expected[i], 12) << what << " channel " << i;
}

}  // namespace

TEST_F(ImageDrawing, APictureShowsTintedByTheImagesColour) {
  Strip(0, "Test/RedBlue", Color::White());
  // The tint multiplies channel by channel: white times red stays red, while blue has nothing in
  // the red channel and turns black.
  Strip(1, "Test/WhiteBlue", Color{255, 0, 0, 255});
  ExpectNear(At(0, 0.25f), {255, 0, 0}, "the picture's left half");
  ExpectNear(At(0, 0.75f), {0, 0, 255}, "the picture's right half");
  ExpectNear(At(1, 0.25f), {255, 0, 0}, "white tinted red");
  ExpectNear(At(1, 0.75f), {0, 0, 0}, "blue tinted red");
}

TEST_F(ImageDrawing, AFilledPictureIsCutAtItsFill) {
  ui::Image& meter = Strip(0, "Test/RedBlue", Color::White());
  meter.SetType(ui::Image::Type::Filled);
  // The cut falls at 0.75 of the strip, so the samples at 0.2 and 0.6 lie in the filled part and
  // the one at 0.9 past it.
  meter.SetFillAmount(0.75f);
  ExpectNear(At(0, 0.2f), {255, 0, 0}, "the filled part's left half");
  ExpectNear(At(0, 0.6f), {0, 0, 255}, "the filled part's right half, not squeezed");
  const Rgb rest = At(0, 0.9f);
  // The picture's own blue there would give a sum near 0, so a higher sum shows that it was not
  // drawn at full strength.
  EXPECT_GT(rest[0] + rest[1], 80) << "the part past the fill is faint over what is behind";
  meter.SetFillAmount(1.0f);
  ExpectNear(At(0, 0.9f), {0, 0, 255}, "all of it once full");
}

TEST_F(ImageDrawing, ASpriteWithoutAPictureIsAFlatColourLoggedOnce) {
  Strip(0, "Test/Missing", Color{0, 200, 0, 255});
  Strip(1, "", Color{200, 0, 200, 255});
  // Capturing starts before the first shot, since the warning comes from drawing and not from
  // setting the sprite. Three shots follow with the missing sprite in view, and one warning is
  // expected.
  LogCapture capture;
  ExpectNear(At(0, 0.5f), {0, 200, 0}, "the missing picture's colour");
  ExpectNear(At(1, 0.5f), {200, 0, 200}, "an image without a sprite");
  At(0, 0.5f);
  int warnings = 0;
  for (const auto& line : capture.Lines())
    if (line.level == LogLevel::Warning && line.text.find("Test/Missing") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(ImageDrawing, AToggleWithAPictureShowsOnlyThePicture) {
  SceneObject& object = Strip(0, "Test/ClearBlue", Color::White()).object();
  object.AddComponent<ui::Toggle>();
  const Rgb clear = At(0, 0.05f);
  // A white box would bring the sum close to 765; the limit is 705.
  EXPECT_LT(clear[0] + clear[1] + clear[2], 3 * 255 - 60) << "no check box under the picture's clear part";
  ExpectNear(At(0, 0.75f), {0, 0, 255}, "the picture");
}

TEST_F(ImageDrawing, APictureShowsWhatIsBehindItsClearPixelsAndCoversItWithItsOpaqueOnes) {
  // A flat green strip behind each picture.
  for (const int column : {0, 1}) Strip(column, "", Color{0, 200, 0, 255});
  // Made after the green strips in the same columns, and expected to be drawn over them.
  Strip(0, "Test/ClearBlue", Color::White());
  Strip(1, "Test/RedBlue", Color::White());
  ExpectNear(At(0, 0.25f), {0, 200, 0}, "through the clear half");
  ExpectNear(At(0, 0.75f), {0, 0, 255}, "the clear picture's opaque half");
  ExpectNear(At(1, 0.25f), {255, 0, 0}, "the opaque picture over the strip");
}
