/*
 * Bakes four faces into one atlas in the constructor and only reads them afterwards. Measure picks
 * its face through Face, and Shorten judges each candidate through Measure, so a shortened text is
 * tested with the face and size it is drawn in.
 */
#include "platform/ui/Typeface.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/Log.h"

namespace platform::ui {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kSmallBake = 24.0f, kLargeBake = 64.0f;
// Texts up to this size use the small bake.
constexpr float kLargeFrom = 36.0f;
constexpr std::string_view kEllipsis = "...";

ImFont* AddFace(ImFontAtlas& atlas, const char* path, float pixels) {
  if (!std::filesystem::exists(path)) return nullptr;
  ImFontConfig config;
  // Small glyphs get two horizontal samples for smoother edges; large ones make do with one, which
  // takes less atlas room.
  config.OversampleH = pixels > kLargeFrom ? 1 : 2;
  return atlas.AddFontFromFileTTF(path, pixels, &config);
}

}  // namespace

Typeface::Typeface() : atlas_(std::make_unique<ImFontAtlas>()) {
  for (int bold = 0; bold < 2; ++bold)
    for (int large = 0; large < 2; ++large)
      faces_[bold][large] = AddFace(*atlas_, bold ? kBold : kRegular, large ? kLargeBake : kSmallBake);
  ImFont* fallback = nullptr;
  for (auto& pair : faces_)
    for (ImFont*& face : pair) {
      if (face) continue;
      // Added at most once and shared by each missing face, so if only the bold file is absent,
      // just the two bold slots use it.
      if (!fallback) {
        Log::Warning("ui: no DejaVu font in /usr/share/fonts/truetype/dejavu; texts use the atlas's own");
        fallback = atlas_->AddFontDefault();
      }
      face = fallback;
    }
  // Must follow the last added font, since this rasterises the glyphs and fills in the advances
  // that Measure needs.
  atlas_->Build();
}

Typeface::~Typeface() = default;

ImFont* Typeface::Face(float pixels, bool bold) const { return faces_[bold ? 1 : 0][pixels > kLargeFrom ? 1 : 0]; }

glm::vec2 Typeface::Measure(std::string_view text, float pixels, bool bold) const {
  // No wrapping and no width limit; the end is passed because a string_view need not be
  // null-terminated.
  const ImVec2 size = Face(pixels, bold)->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  return {size.x, size.y};
}

std::string Typeface::Shorten(std::string_view text, float pixels, bool bold, float width) const {
  if (Measure(text, pixels, bold).x <= width) return std::string(text);
  // The longest prefix, cut between UTF-8 characters, that fits with the ellipsis; a prefix is
  // never wider than a longer one, so the cut is searched by halves.
  std::vector<std::size_t> cuts{0};
  // UTF-8 continuation bytes look like 10xxxxxx, so a cut before one would split a character:
  // "aéb" gives cuts 0, 1 and 3.
  for (std::size_t end = 1; end < text.size(); ++end)
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) cuts.push_back(end);
  const auto fits = [&](std::size_t cut) {
    std::string candidate(text.substr(0, cut));
    return Measure(candidate.append(kEllipsis), pixels, bold).x <= width;
  };
  std::size_t low = 0, high = cuts.size() - 1;  // cuts[low] fits (or is the empty prefix)
  while (low < high) {
    // Rounded up so that low = mid always advances: with low 0 and high 1, rounding down would
    // test 0 forever.
    const std::size_t mid = (low + high + 1) / 2;
    if (fits(cuts[mid])) low = mid;
    else high = mid - 1;
  }
  std::string out(text.substr(0, cuts[low]));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out.append(kEllipsis);
}

}  // namespace platform::ui
