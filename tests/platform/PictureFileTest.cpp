/*
 * Builds small PNGs in memory with stb's writer and feeds them to PictureFile::Decode, so no image
 * files are needed. One test checks the decoded size and chosen bytes. The other alters or cuts a
 * good PNG and checks that the refusal text names the reason.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "platform/window/PictureFile.h"

using platform::window::PictureFile;

namespace {

// A PNG of `width` x `height`, red on the left half, blue on the right.
std::string Png(int width, int height) {
  std::vector<unsigned char> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Integer halves: at width 4, x = 0 and 1 are red, 2 and 3 blue.
      const bool left = x < width / 2;
      pixels.insert(pixels.end(), {static_cast<unsigned char>(left ? 255 : 0), 0,
                                   static_cast<unsigned char>(left ? 0 : 255), 255});
    }
  std::string bytes;
  stbi_write_png_to_func([](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
                         &bytes, width, height, 4, pixels.data(), width * 4);
  return bytes;
}

// The same file claiming another width in its header.
std::string WithWidth(std::string png, std::uint32_t width) {
  // The width is big-endian at bytes 16 to 19, after the 8-byte signature, chunk length and chunk
  // name; 2049 gives 00 00 08 01.
  for (int i = 0; i < 4; ++i) png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
  return png;
}

}  // namespace

TEST(PictureFile, DecodesAPngToRgbaTopRowFirst) {
  std::string refusal;
  const auto picture = PictureFile::Decode(Png(4, 2), refusal);
  ASSERT_TRUE(picture) << refusal;
  EXPECT_EQ(picture->size, glm::ivec2(4, 2));
  ASSERT_EQ(picture->bytes(), 4u * 2 * 4);
  EXPECT_EQ(picture->rgba[0], 255);               // left: red
  // Pixel 3 starts at byte 12, so its blue is byte 14.
  EXPECT_EQ(picture->rgba[3 * 4 + 2], 255);       // right: blue
  EXPECT_EQ(picture->rgba[(4 + 3) * 4 + 0], 0);   // second row, right: no red
}

TEST(PictureFile, RefusesWhatIsNotAUsablePictureWithItsReason) {
  const std::string png = Png(8, 8);
  // The halved file keeps its header, so it fails as damaged rather than unrecognised.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "empty"},
      {"not a picture at all", "not a picture"},
      {png.substr(0, png.size() / 2), "damaged"},
      {WithWidth(png, PictureFile::kMaxSide + 1), "over 2048 a side"},
      {WithWidth(png, 0x7FFFFFFF), "not a picture"},
  };
  for (const auto& [bytes, reason] : cases) {
    std::string refusal;
    EXPECT_FALSE(PictureFile::Decode(bytes, refusal)) << reason;
    EXPECT_NE(refusal.find(reason), std::string::npos) << "expected \"" << reason << "\", got \"" << refusal << "\"";
  }
}
