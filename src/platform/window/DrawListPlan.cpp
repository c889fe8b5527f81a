#include "platform/window/DrawListPlan.h"

#include <algorithm>

namespace platform::window {
namespace {

// In framebuffer pixels from the top-left, as the lists' positions are.
struct Bounds {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool Empty() const { return minX >= maxX || minY >= maxY; }
  // Boxes that only touch share no pixel centre.
  bool Overlaps(const Bounds& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
  Bounds Grown(const Bounds& o) const {
    return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
  }
  Bounds Cut(const Bounds& o) const {
    return {std::max(minX, o.minX), std::max(minY, o.minY), std::min(maxX, o.maxX), std::min(maxY, o.maxY)};
  }
};

struct State {
  ImTextureID texture = nullptr;
  bool blended = false;
  std::optional<DrawListPlan::Scissor> scissor;
  bool operator==(const State&) const = default;
};

// Consecutive triangles of one state: a range of the triangles' indices in the lists' order.
struct Run {
  State state;
  Bounds bounds;
  std::size_t first = 0, end = 0;
};

// A batch being gathered, with its runs' bounds to test what would be drawn before it.
struct Gathered {
  State state;
  Bounds bounds;
  std::vector<const Run*> runs;

  bool Overlaps(const Bounds& b) const {
    if (!bounds.Overlaps(b)) return false;
    return std::any_of(runs.begin(), runs.end(), [&b](const Run* run) { return run->bounds.Overlaps(b); });
  }
};

// The command's clip as OpenGL scissors it, cut to the framebuffer; nothing when it shows nothing.
struct Clip {
  Bounds bounds;
  std::optional<DrawListPlan::Scissor> scissor;  // none when the clip covers the framebuffer
};

std::optional<Clip> ClipOf(const ImDrawCmd& cmd, const ImDrawData& data, ImVec2 framebuffer) {
  const ImVec2 pos = data.DisplayPos, scale = data.FramebufferScale;
  const float minX = std::max((cmd.ClipRect.x - pos.x) * scale.x, 0.0f);
  const float minY = std::max((cmd.ClipRect.y - pos.y) * scale.y, 0.0f);
  const float maxX = std::min((cmd.ClipRect.z - pos.x) * scale.x, framebuffer.x);
  const float maxY = std::min((cmd.ClipRect.w - pos.y) * scale.y, framebuffer.y);
  if (maxX <= minX || maxY <= minY) return std::nullopt;
  const DrawListPlan::Scissor scissor{static_cast<int>(minX), static_cast<int>(framebuffer.y - maxY),
                                      static_cast<int>(maxX - minX), static_cast<int>(maxY - minY)};
  const auto x = static_cast<float>(scissor.x), top = framebuffer.y - static_cast<float>(scissor.y + scissor.height);
  Clip clip{{x, top, x + static_cast<float>(scissor.width), top + static_cast<float>(scissor.height)}, scissor};
  if (clip.bounds.minX <= 0 && clip.bounds.minY <= 0 && clip.bounds.maxX >= framebuffer.x &&
      clip.bounds.maxY >= framebuffer.y)
    clip.scissor.reset();
  return clip;
}

class Splitter {
 public:
  Splitter(const ImDrawData& data, const DrawListPlan::Atlas& atlas, const DrawListPlan::OpaqueTexture& opaque)
      : data_(data), atlas_(atlas), opaque_(opaque),
        framebuffer_(data.DisplaySize.x * data.FramebufferScale.x, data.DisplaySize.y * data.FramebufferScale.y) {}

  void Split() {
    std::uint32_t base = 0;
    for (int n = 0; n < data_.CmdListsCount; ++n) {
      const ImDrawList& list = *data_.CmdLists[n];
      for (const ImDrawCmd& cmd : list.CmdBuffer)
        if (!cmd.UserCallback)
          if (const auto clip = ClipOf(cmd, data_, framebuffer_)) Command(list, cmd, base, *clip);
      base += static_cast<std::uint32_t>(list.VtxBuffer.Size);
    }
  }

  std::vector<std::uint32_t> triangles;  // indices, three a triangle
  std::vector<Run> runs;

 private:
  void Command(const ImDrawList& list, const ImDrawCmd& cmd, std::uint32_t base, const Clip& clip) {
    const bool fromAtlas = cmd.TextureId == atlas_.texture;
    const bool opaqueTexture = !fromAtlas && opaque_ && opaque_(cmd.TextureId);
    for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
      std::uint32_t index[3];
      const ImDrawVert* v[3];
      for (unsigned k = 0; k < 3; ++k) {
        index[k] = cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i + k)];
        v[k] = &list.VtxBuffer[static_cast<int>(index[k])];
      }
      const Bounds bounds = BoundsOf(v).Cut(clip.bounds);
      if (bounds.Empty()) continue;
      const bool white = fromAtlas && std::all_of(v, v + 3, [this](const ImDrawVert* p) {
                           return p->uv.x == atlas_.whitePixel.x && p->uv.y == atlas_.whitePixel.y;
                         });
      const bool solid = (white || opaqueTexture) && std::all_of(v, v + 3, [](const ImDrawVert* p) {
                           return (p->col & IM_COL32_A_MASK) == IM_COL32_A_MASK;
                         });
      Add({white ? nullptr : cmd.TextureId, !solid, clip.scissor}, bounds);
      for (const std::uint32_t k : index) triangles.push_back(base + k);
    }
  }

  // Before the triangle's indices go in.
  void Add(const State& state, const Bounds& bounds) {
    if (!runs.empty() && runs.back().state == state && runs.back().end == triangles.size()) {
      runs.back().bounds = runs.back().bounds.Grown(bounds);
      runs.back().end += 3;
      return;
    }
    runs.push_back({state, bounds, triangles.size(), triangles.size() + 3});
  }

  Bounds BoundsOf(const ImDrawVert* const (&v)[3]) const {
    const ImVec2 pos = data_.DisplayPos, scale = data_.FramebufferScale;
    Bounds b{v[0]->pos.x, v[0]->pos.y, v[0]->pos.x, v[0]->pos.y};
    for (const ImDrawVert* p : v) b = b.Grown({p->pos.x, p->pos.y, p->pos.x, p->pos.y});
    return {(b.minX - pos.x) * scale.x, (b.minY - pos.y) * scale.y, (b.maxX - pos.x) * scale.x, (b.maxY - pos.y) * scale.y};
  }

  const ImDrawData& data_;
  const DrawListPlan::Atlas& atlas_;
  const DrawListPlan::OpaqueTexture& opaque_;
  ImVec2 framebuffer_;
};

// Blending a fully opaque pixel gives that pixel, so a small solid run may go with the blended
// triangles around it (an edge's core with its soft fringe) rather than cost a draw call of its own.
constexpr float kSmallRunPixels = 64 * 64;

bool Takes(const State& batch, const Run& run) {
  if (batch == run.state) return true;
  const Bounds& b = run.bounds;
  return batch.blended && !run.state.blended && batch.texture == run.state.texture &&
         batch.scissor == run.state.scissor && (b.maxX - b.minX) * (b.maxY - b.minY) <= kSmallRunPixels;
}

// Each run into the latest batch that takes it and that nothing gathered after it overlaps, else
// into a new one at the end.
std::vector<Gathered> Gather(const std::vector<Run>& runs) {
  std::vector<Gathered> batches;
  for (const Run& run : runs) {
    Gathered* into = nullptr;
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
      if (Takes(it->state, run)) {
        into = &*it;
        break;
      }
      if (it->Overlaps(run.bounds)) break;
    }
    if (!into) into = &batches.emplace_back(Gathered{run.state, run.bounds, {}});
    into->bounds = into->bounds.Grown(run.bounds);
    into->runs.push_back(&run);
  }
  return batches;
}

}  // namespace

DrawListPlan DrawListPlan::Make(const ImDrawData& data, const Atlas& atlas, const OpaqueTexture& opaque) {
  Splitter splitter(data, atlas, opaque);
  splitter.Split();
  DrawListPlan plan;
  plan.indices.reserve(splitter.triangles.size());
  for (const Gathered& gathered : Gather(splitter.runs)) {
    Batch batch{gathered.state.texture, gathered.state.blended, gathered.state.scissor, plan.indices.size(), 0};
    for (const Run* run : gathered.runs)
      plan.indices.insert(plan.indices.end(), splitter.triangles.begin() + static_cast<std::ptrdiff_t>(run->first),
                          splitter.triangles.begin() + static_cast<std::ptrdiff_t>(run->end));
    batch.count = plan.indices.size() - batch.first;
    plan.batches.push_back(batch);
  }
  return plan;
}

}  // namespace platform::window
