// How the widgets' draw lists are batched: what samples a texture, what blends, what is scissored,
// and which triangles may be drawn out of the lists' order (only where nothing between overlaps).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/DrawListPlan.h"

using platform::window::DrawListPlan;

namespace {

constexpr float kWidth = 200, kHeight = 100;
// The texture coordinate that Plan names as the atlas's white pixel. A quad using it needs no
// sampling, since its vertex colour is the whole result.
const ImVec2 kWhite(0.01f, 0.02f);
// The ids are just distinct non-null values to compare. Null is left free because a batch with a
// null texture is one that samples nothing.
const auto kAtlas = reinterpret_cast<ImTextureID>(std::intptr_t{1});
const auto kOpaquePicture = reinterpret_cast<ImTextureID>(std::intptr_t{2});
const auto kClearPicture = reinterpret_cast<ImTextureID>(std::intptr_t{3});
const ImVec4 kScreen(0, 0, kWidth, kHeight);

enum class Look { White, Glyph, OpaquePicture, ClearPicture };

// A rectangle of two triangles, as the widgets draw fills, glyphs and pictures.
struct Quad {
  ImVec4 box;  // x0, y0, x1, y1 in pixels from the top-left
  Look look = Look::White;
  std::uint8_t alpha = 255;
  ImVec4 clip = kScreen;
};

// White and Glyph share the atlas, so the plan can tell them apart only by their texture
// coordinates.
ImTextureID TextureOf(Look look) {
  return look == Look::OpaquePicture ? kOpaquePicture : look == Look::ClearPicture ? kClearPicture : kAtlas;
}

// One command a quad, in a list of its own from `split` on, its vertices from `vertexOffset` on.
class Lists {
 public:
  // With the default split no index matches and all the quads land in one list. With split 1, quad
  // 0 gets its own list and the rest go in a second, the only one that receives the vertex offset.
  explicit Lists(const std::vector<Quad>& quads, std::size_t split = SIZE_MAX, unsigned vertexOffset = 0) {
    for (std::size_t i = 0; i < quads.size(); ++i) {
      if (i == 0 || i == split) Start(i == split ? vertexOffset : 0);
      Add(*lists_.back(), quads[i]);
    }
    for (auto& list : lists_) pointers_.push_back(list.get());
    data_.Valid = true;
    // CmdLists points into pointers_, so that vector has to be complete here and must not grow
    // afterwards.
    data_.CmdLists = pointers_.data();
    data_.CmdListsCount = static_cast<int>(pointers_.size());
    for (ImDrawList* list : pointers_) {
      data_.TotalVtxCount += list->VtxBuffer.Size;
      data_.TotalIdxCount += list->IdxBuffer.Size;
    }
    data_.DisplayPos = ImVec2(0, 0);
    data_.DisplaySize = ImVec2(kWidth, kHeight);
    data_.FramebufferScale = ImVec2(1, 1);
  }

  ImDrawData& data() { return data_; }
  // Where each list's vertices begin once laid end to end.
  unsigned ListStart(int n) const {
    // Sums the vertices of the lists before n, including the unused ones put in ahead of an
    // offset.
    unsigned start = 0;
    for (int i = 0; i < n; ++i) start += static_cast<unsigned>(pointers_[static_cast<std::size_t>(i)]->VtxBuffer.Size);
    return start;
  }

 private:
  void Start(unsigned vertexOffset) {
    // Filled by hand: no shared data is needed.
    lists_.push_back(std::make_unique<ImDrawList>(nullptr));
    // Vertices before the offset belong to no command here, as the first ones of a long list.
    for (unsigned i = 0; i < vertexOffset; ++i) lists_.back()->VtxBuffer.push_back(ImDrawVert{});
    offset_ = vertexOffset;
  }

  void Add(ImDrawList& list, const Quad& q) {
    ImDrawCmd cmd;
    cmd.ClipRect = q.clip;
    cmd.TextureId = TextureOf(q.look);
    cmd.VtxOffset = offset_;
    cmd.IdxOffset = static_cast<unsigned>(list.IdxBuffer.Size);
    cmd.ElemCount = 6;
    list.CmdBuffer.push_back(cmd);
    // Indices count from the command's VtxOffset, not from the start of the buffer. With an offset
    // of 4464, a list's second quad begins at buffer position 4468 but has first index 4.
    const auto first = static_cast<ImDrawIdx>(list.VtxBuffer.Size - static_cast<int>(offset_));
    const ImVec2 uv = q.look == Look::White ? kWhite : ImVec2(0.5f, 0.5f);
    const ImU32 colour = IM_COL32(200, 100, 50, q.alpha);
    for (const ImVec2 corner : {ImVec2(q.box.x, q.box.y), ImVec2(q.box.z, q.box.y), ImVec2(q.box.z, q.box.w),
                                ImVec2(q.box.x, q.box.w)})
      list.VtxBuffer.push_back(ImDrawVert{corner, uv, colour});
    // The two triangles share the diagonal from corner 0 to corner 2, so each quad takes four
    // vertices and six indices.
    for (const int k : {0, 1, 2, 0, 2, 3}) list.IdxBuffer.push_back(static_cast<ImDrawIdx>(first + k));
  }

  std::vector<std::unique_ptr<ImDrawList>> lists_;
  std::vector<ImDrawList*> pointers_;
  ImDrawData data_;
  unsigned offset_ = 0;
};

// "flat solid 0 2 | atlas blended 1": each batch's state and the quads it draws, in order (a
// quad's number is its place in the case; both its triangles are checked to go together).
std::string Describe(const DrawListPlan& plan, const std::vector<std::uint32_t>& firstVertex) {
  // Turns a plan into text so that a failing case shows its whole batching at once. firstVertex
  // must be in ascending order, with one entry for each quad.
  std::string out;
  for (const DrawListPlan::Batch& batch : plan.batches) {
    if (!out.empty()) out += " | ";
    out += batch.texture == nullptr        ? "flat"
           : batch.texture == kAtlas        ? "atlas"
           : batch.texture == kOpaquePicture ? "opaque-picture"
                                             : "clear-picture";
    out += batch.blended ? " blended" : " solid";
    if (batch.scissor)
      out += " scissor(" + std::to_string(batch.scissor->x) + "," + std::to_string(batch.scissor->y) + "," +
             std::to_string(batch.scissor->width) + "," + std::to_string(batch.scissor->height) + ")";
    for (std::size_t i = batch.first; i < batch.first + batch.count; i += 6) {
      // Finds the last quad whose first vertex is not past this index: with starts 0, 4 and 8,
      // index 5 belongs to quad 1.
      std::size_t quad = 0;
      while (quad + 1 < firstVertex.size() && plan.indices[i] >= firstVertex[quad + 1]) ++quad;
      // The sixth index must lie in the same batch and below the quad's first vertex plus 4. The
      // range test comes first, so a batch ending in a lone triangle is marked as split without
      // reading beyond it.
      const bool whole = i + 5 < batch.first + batch.count && plan.indices[i + 5] < firstVertex[quad] + 4;
      out += " " + std::to_string(quad) + (whole ? "" : "(split)");
    }
  }
  return out;
}

DrawListPlan Plan(ImDrawData& data) {
  // Only one picture is reported as opaque. The atlas is not, which is why glyphs blend even at
  // full alpha.
  return DrawListPlan::Make(data, {kAtlas, kWhite}, [](ImTextureID texture) { return texture == kOpaquePicture; });
}

std::vector<std::uint32_t> FirstVertices(std::size_t quads, unsigned start = 0) {
  std::vector<std::uint32_t> first;
  for (std::size_t i = 0; i < quads; ++i) first.push_back(start + static_cast<std::uint32_t>(4 * i));
  return first;
}

TEST(DrawListPlan, StatesAndOrderOfTheQuads) {
  // Each text box lies inside its own panel, and the left pair is clear of the right pair, so only
  // the order within a pair matters.
  const ImVec4 left(10, 10, 60, 40), leftText(15, 15, 50, 35), right(120, 10, 180, 40), rightText(125, 15, 170, 35);
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    std::string batches;
  };
  // Quads may move to an earlier batch of the same state only if they overlap nothing they pass.
  // In the fill over a text, quad 2 starts at x 40 and the text ends at 50, so it cannot join quad
  // 0; quad 3 starts at 95, past quad 2's end at 90, so it joins quad 1. Scissors count from the
  // bottom: on a screen 100 high, a clip from y 10 to 30 gives 100 - 30 = 70 and height 20. With a
  // bottom of 30.5, 69.5 is cut to 69.
  const Case cases[] = {
      {"an opaque fill samples nothing and blends not", {{left}}, "flat solid 0"},
      {"a see-through fill blends", {{left, Look::White, 128}}, "flat blended 0"},
      {"a glyph samples the atlas and blends", {{leftText, Look::Glyph}}, "atlas blended 0"},
      {"an opaque picture, opaquely tinted, blends not", {{left, Look::OpaquePicture}}, "opaque-picture solid 0"},
      {"an opaque picture tinted see-through blends", {{left, Look::OpaquePicture, 200}}, "opaque-picture blended 0"},
      {"a picture with clear pixels blends", {{left, Look::ClearPicture}}, "clear-picture blended 0"},
      {"panels apart are gathered by state",
       {{left}, {leftText, Look::Glyph}, {right}, {rightText, Look::Glyph}},
       "flat solid 0 2 | atlas blended 1 3"},
      {"a fill over a text keeps its place after it",
       {{left}, {leftText, Look::Glyph}, {ImVec4(40, 20, 90, 40)}, {ImVec4(95, 20, 110, 40), Look::Glyph}},
       "flat solid 0 | atlas blended 1 3 | flat solid 2"},
      {"boxes that only touch do not overlap",
       {{ImVec4(0, 0, 50, 50)}, {ImVec4(0, 0, 50, 50), Look::Glyph}, {ImVec4(50, 0, 100, 50)}},
       "flat solid 0 2 | atlas blended 1"},
      {"a small solid fill goes with the soft edge it is drawn among",
       {{ImVec4(10, 10, 12, 40), Look::White, 40}, {ImVec4(11, 10, 13, 40)}, {ImVec4(12, 10, 14, 40), Look::White, 40}},
       "flat blended 0 1 2"},
      {"a large solid fill is not blended to save a call",
       {{ImVec4(10, 10, 100, 90), Look::White, 40}, {ImVec4(11, 11, 99, 89)}},
       "flat blended 0 | flat solid 1"},
      {"a small solid fill does not join blended glyphs: those sample",
       {{ImVec4(10, 10, 30, 30), Look::Glyph}, {ImVec4(12, 12, 14, 14)}},
       "atlas blended 0 | flat solid 1"},
      {"a clip as large as the screen does not scissor",
       {{left, Look::White, 255, ImVec4(-5, -5, kWidth + 5, kHeight + 5)}}, "flat solid 0"},
      {"a smaller clip scissors, from the bottom-left, and keeps apart from the unclipped",
       {{left, Look::White, 255, ImVec4(20, 10, 100, 30)}, {right}},
       "flat solid scissor(20,70,80,20) 0 | flat solid 1"},
      {"a clip's fractions are cut as the scissor cuts them",
       {{left, Look::White, 255, ImVec4(20.7f, 10.2f, 100.9f, 30.5f)}}, "flat solid scissor(20,69,80,20) 0"},
      {"a quad wholly outside its clip is left out, and so is an empty clip",
       {{left, Look::White, 255, ImVec4(100, 50, 150, 90)}, {right, Look::White, 255, ImVec4(30, 30, 30, 60)},
        {rightText, Look::Glyph}},
       "atlas blended 2"},
      {"a quad of no area is left out", {{ImVec4(10, 10, 10, 40)}, {left}}, "flat solid 1"},
  };
  for (const Case& c : cases) {
    // Fresh lists for each case, so quad numbers and vertices start from 0 every time.
    Lists lists(c.quads);
    EXPECT_EQ(Describe(Plan(lists.data()), FirstVertices(c.quads.size())), c.batches) << c.what;
  }
}

TEST(DrawListPlan, IndicesReachEveryListsOwnVertices) {
  // Two lists, the second with its vertices past an offset, as a list longer than 16-bit indices
  // reach is split: the plan's indices address the vertices laid end to end.
  const std::vector<Quad> quads{{ImVec4(10, 10, 60, 40)}, {ImVec4(100, 10, 150, 40), Look::Glyph},
                                {ImVec4(120, 50, 180, 90)}};
  // The remainder is 4464, so the second list holds 4464 unused vertices and then quads 1 and 2.
  Lists lists(quads, 1, 70000 % 65536);
  // The first list has 4 vertices, so quad 1 starts at 4 + 4464 = 4468 and quad 2 at 4472. An
  // index that missed the list's start or the offset would fall below 4468 and be described as
  // part of quad 0.
  std::vector<std::uint32_t> first{0, lists.ListStart(1) + 70000 % 65536, lists.ListStart(1) + 70000 % 65536 + 4};
  const DrawListPlan plan = Plan(lists.data());
  // Quad 2 is gathered with quad 0 although they are in different lists, because it starts at y
  // 50, below the glyph that ends at 40.
  EXPECT_EQ(Describe(plan, first), "flat solid 0 2 | atlas blended 1");
  // The bound is 4 + 4464 + 8 = 4476 vertices.
  for (const std::uint32_t index : plan.indices) EXPECT_LT(index, static_cast<std::uint32_t>(lists.data().TotalVtxCount));
}

TEST(DrawListPlan, CallbacksAndEmptyScreensDrawNothing) {
  Lists lists({{ImVec4(10, 10, 60, 40)}});
  ImDrawCmd callback;
  // A full-screen clip and six elements make the command look drawable, so only its callback can
  // be the reason it is skipped.
  callback.ClipRect = kScreen;
  callback.UserCallback = [](const ImDrawList*, const ImDrawCmd*) { FAIL() << "the plan calls no callback"; };
  callback.ElemCount = 6;
  lists.data().CmdLists[0]->CmdBuffer.push_back(callback);
  EXPECT_EQ(Plan(lists.data()).batches.size(), 1u) << "the callback's command is skipped";
  // The lists still hold the quad, so the empty plan comes from the display size alone.
  lists.data().DisplaySize = ImVec2(0, 0);
  EXPECT_TRUE(Plan(lists.data()).batches.empty()) << "a screen of no size shows nothing";
}

}  // namespace
