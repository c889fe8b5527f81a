// The widgets' draw lists as the window draws them, off-screen on Mesa's software renderer: a
// solid fill, a see-through one over it, a clipped one, text, and a list longer than 16-bit indices
// reach, each against the colours it must show; and the state it leaves for the next frame.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Typeface.h"
#include "platform/window/DrawListRenderer.h"
#include "platform/window/Gl.h"
#include "platform/window/OffscreenContext.h"

using namespace platform;

namespace {

using Rgb = std::array<int, 3>;

constexpr glm::ivec2 kSize{320, 200};
constexpr Rgb kBackground{20, 40, 60};

class DrawListRendering : public testing::Test {
 protected:
  void SetUp() override {
    std::string refusal;
    context_ = window::OffscreenContext::Create(kSize, refusal);
    if (!context_) GTEST_SKIP() << "no OpenGL context: " << refusal;
    typeface_ = std::make_unique<ui::Typeface>();
    imgui_ = ImGui::CreateContext(&typeface_->atlas());
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    renderer_ = std::make_unique<window::DrawListRenderer>(typeface_->atlas(), [](ImTextureID) { return false; });
  }

  void TearDown() override {
    renderer_.reset();
    if (imgui_) ImGui::DestroyContext(imgui_);
  }

  // The frame's list to draw into, over the background.
  ImDrawList& Begin() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(kSize.x, kSize.y);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    return *ImGui::GetBackgroundDrawList();
  }

  void End() {
    ImGui::Render();
    Clear();
    renderer_->Draw(*ImGui::GetDrawData());
    Read();
  }

  static void Clear() {
    glClearColor(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void Read() {
    pixels_.assign(static_cast<std::size_t>(kSize.x * kSize.y) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  }

  // At pixels from the top-left, as the lists place things.
  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(kSize.y - 1 - y) * kSize.x + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

  std::unique_ptr<window::OffscreenContext> context_;
  std::unique_ptr<ui::Typeface> typeface_;
  ImGuiContext* imgui_ = nullptr;
  std::unique_ptr<window::DrawListRenderer> renderer_;
  std::vector<std::uint8_t> pixels_;
};

void ExpectNear(Rgb seen, Rgb expected, const std::string& what, int tolerance = 1) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], expected[i], tolerance) << what << ", channel " << i;
}

TEST_F(DrawListRendering, FillsShowTheirColoursOverWhatIsUnderThem) {
  ImDrawList& list = Begin();
  list.AddRectFilled(ImVec2(10, 10), ImVec2(110, 90), IM_COL32(200, 30, 40, 255));
  // Half over the solid fill, half over the background.
  list.AddRectFilled(ImVec2(60, 50), ImVec2(160, 130), IM_COL32(0, 0, 250, 128));
  // Rounded, so its edges are soft and its core solid.
  list.AddRectFilled(ImVec2(200, 20), ImVec2(300, 80), IM_COL32(250, 250, 0, 255), 12.0f);
  End();
  const float a = 128 / 255.0f;
  const auto over = [a](Rgb under) {
    return Rgb{static_cast<int>(under[0] * (1 - a) + 0.5f), static_cast<int>(under[1] * (1 - a) + 0.5f),
               static_cast<int>(250 * a + under[2] * (1 - a) + 0.5f)};
  };
  ExpectNear(At(30, 30), {200, 30, 40}, "the solid fill");
  ExpectNear(At(80, 70), over({200, 30, 40}), "see-through over the solid fill");
  ExpectNear(At(140, 110), over(kBackground), "see-through over the background");
  ExpectNear(At(250, 50), {250, 250, 0}, "the rounded fill's core");
  ExpectNear(At(200, 20), kBackground, "outside the rounded corner", 20);
  ExpectNear(At(5, 5), kBackground, "the background");
}

TEST_F(DrawListRendering, AClippedFillStopsAtItsClipAndTheNextFrameClearsAll) {
  ImDrawList& list = Begin();
  list.AddRectFilled(ImVec2(200, 150), ImVec2(220, 170), IM_COL32(240, 240, 240, 255));
  list.PushClipRect(ImVec2(50, 40), ImVec2(150, 120));
  list.AddRectFilled(ImVec2(0, 0), ImVec2(kSize.x, kSize.y), IM_COL32(10, 220, 90, 255));
  list.PopClipRect();
  End();
  ExpectNear(At(50, 40), {10, 220, 90}, "the clip's first pixel");
  ExpectNear(At(149, 119), {10, 220, 90}, "the clip's last pixel");
  for (const auto& [x, y] : {std::pair{49, 80}, {150, 80}, {100, 39}, {100, 120}})
    ExpectNear(At(x, y), kBackground, "just outside the clip at " + std::to_string(x) + "," + std::to_string(y));
  ExpectNear(At(210, 160), {240, 240, 240}, "the unclipped fill before it");
  // The scissor does not outlive the draw: a clear reaches the whole framebuffer.
  Clear();
  Read();
  ExpectNear(At(100, 80), kBackground, "cleared inside the old clip");
  ExpectNear(At(210, 160), kBackground, "cleared outside it");
}

TEST_F(DrawListRendering, TextShowsItsGlyphsInItsColour) {
  ImDrawList& list = Begin();
  ImFont* face = typeface_->Face(64, true);
  const ImFontGlyph* glyph = face->FindGlyph('I');
  ASSERT_NE(glyph, nullptr);
  const ImVec2 pen(40, 30);
  list.AddText(face, 64, pen, IM_COL32(255, 200, 0, 255), "I");
  End();
  // The upright's middle is wholly inside the glyph, and the space beside it is not.
  const int midX = static_cast<int>(pen.x + (glyph->X0 + glyph->X1) / 2), midY = static_cast<int>(pen.y + (glyph->Y0 + glyph->Y1) / 2);
  ExpectNear(At(midX, midY), {255, 200, 0}, "inside the glyph");
  ExpectNear(At(static_cast<int>(pen.x + glyph->X1) + 4, midY), kBackground, "beside it");
  ExpectNear(At(midX, static_cast<int>(pen.y + glyph->Y1) + 4), kBackground, "below it");
}

TEST_F(DrawListRendering, AListPastSixteenBitIndicesDrawsItsLastVertices) {
  ImDrawList& list = Begin();
  // A rounded box's fill has dozens of vertices.
  while (list.VtxBuffer.Size < 70000) list.AddRectFilled(ImVec2(0, 0), ImVec2(8, 8), IM_COL32(90, 90, 90, 255), 4.0f);
  list.AddRectFilled(ImVec2(250, 150), ImVec2(300, 190), IM_COL32(255, 0, 255, 255));
  End();
  ASSERT_GT(ImGui::GetDrawData()->TotalVtxCount, 65536);
  ExpectNear(At(270, 170), {255, 0, 255}, "the last fill, past the first 65536 vertices");
  ExpectNear(At(200, 100), kBackground, "nothing stray where no fill is");
}

}  // namespace
