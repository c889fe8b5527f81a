#include "platform/window/WidgetDrawer.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/render/ScreenFade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetLayout.h"

namespace platform::window {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kFontPixels = 32.0f;

ImU32 Packed(Color c) { return IM_COL32(c.r, c.g, c.b, c.a); }

// Screen pixels (origin bottom-left) to ImGui's (origin top-left).
struct Box {
  ImVec2 min, max;
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
};

Box ToBox(const ui::Rect& rect, float screenHeight) {
  return {ImVec2(rect.min.x, screenHeight - rect.max.y), ImVec2(rect.max.x, screenHeight - rect.min.y)};
}

class Painter {
 public:
  Painter(ImDrawList& list, ImFont* font, float scale, TextureCache& textures)
      : list_(list), font_(font), scale_(scale), textures_(textures) {}

  // Centred in the box, shrunk to fit it, clipped to it.
  void Label(const Box& box, const std::string& text, float pixels, ImU32 ink) const {
    if (text.empty() || box.width() <= 1 || box.height() <= 1) return;
    float size = std::min(pixels, box.height() * 0.9f);
    ImVec2 extent = font_->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
    if (extent.x > box.width() && extent.x > 0) {
      size = std::max(8.0f, size * box.width() / extent.x);
      extent = font_->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
    }
    const ImVec2 at(box.min.x + (box.width() - extent.x) / 2, box.min.y + (box.height() - extent.y) / 2);
    const ImVec4 clip(box.min.x, box.min.y, box.max.x, box.max.y);
    list_.AddText(font_, size, at, ink, text.c_str(), nullptr, 0.0f, &clip);
  }

  // The sprite's picture tinted by the image's colour (a Filled image shows its fill from the left,
  // the rest faint); a flat colour where it has none.
  void Image(const ui::Image& image, const Box& box) const {
    const Color c = image.color();
    const bool filled = image.type() == ui::Image::Type::Filled || image.fillAmount() < 1.0f;
    const TextureCache::Texture* picture = image.sprite().empty() ? nullptr : textures_.Find(image.sprite());
    const ImU32 faint = IM_COL32(c.r, c.g, c.b, c.a / 4);
    const ImVec2 fillEnd(box.min.x + box.width() * image.fillAmount(), box.max.y);
    if (!picture) {
      list_.AddRectFilled(box.min, box.max, filled ? faint : Packed(c));
      if (filled) list_.AddRectFilled(box.min, fillEnd, Packed(c));
      return;
    }
    const auto id = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(picture->id));
    if (!filled) return list_.AddImage(id, box.min, box.max, ImVec2(0, 0), ImVec2(1, 1), Packed(c));
    list_.AddImage(id, box.min, box.max, ImVec2(0, 0), ImVec2(1, 1), faint);
    list_.AddImage(id, box.min, fillEnd, ImVec2(0, 0), ImVec2(image.fillAmount(), 1), Packed(c));
  }

  void Frame(const Box& box, ImU32 colour, float thickness) const {
    list_.AddRect(box.min, box.max, colour, 0.0f, 0, thickness);
  }

  void Dim(const Box& box) const { list_.AddRectFilled(box.min, box.max, IM_COL32(90, 90, 90, 150)); }

  void Toggle(const ui::Toggle& toggle, const Box& box) const {
    const float side = std::min(box.height(), 40.0f * scale_);
    const ImVec2 min(box.min.x + 2, box.min.y + (box.height() - side) / 2);
    const ImVec2 max(min.x + side, min.y + side);
    list_.AddRectFilled(min, max, IM_COL32(255, 255, 255, 255));
    list_.AddRect(min, max, IM_COL32(30, 30, 30, 255), 0.0f, 0, 2.0f);
    if (toggle.isOn()) list_.AddRectFilled(ImVec2(min.x + side * 0.2f, min.y + side * 0.2f),
                                           ImVec2(max.x - side * 0.2f, max.y - side * 0.2f), IM_COL32(30, 120, 40, 255));
  }

  void Slider(const ui::Slider& slider, const Box& box) const {
    const float span = slider.maxValue() - slider.minValue();
    const float along = span != 0 ? std::clamp((slider.value() - slider.minValue()) / span, 0.0f, 1.0f) : 0.0f;
    const float mid = (box.min.y + box.max.y) / 2, thick = std::max(3.0f, box.height() * 0.2f);
    const float x = box.min.x + box.width() * along;
    list_.AddRectFilled(ImVec2(box.min.x, mid - thick / 2), ImVec2(box.max.x, mid + thick / 2), IM_COL32(60, 60, 60, 200));
    list_.AddRectFilled(ImVec2(box.min.x, mid - thick / 2), ImVec2(x, mid + thick / 2), IM_COL32(40, 130, 220, 255));
    list_.AddCircleFilled(ImVec2(x, mid), std::clamp(box.height() * 0.35f, 5.0f, 20.0f * scale_), IM_COL32(250, 250, 250, 255));
  }

  void Field(const Box& box, const std::string& text) const {
    list_.AddRectFilled(box.min, box.max, IM_COL32(255, 255, 255, 235));
    list_.AddRect(box.min, box.max, IM_COL32(30, 30, 30, 255), 0.0f, 0, 1.5f);
    Label(box, text, 28.0f * scale_, IM_COL32(0, 0, 0, 255));
  }

  void Scroll(const ui::ScrollView& view, const Box& box) const {
    Frame(box, IM_COL32(30, 30, 30, 160), 1.5f);
    const float bar = std::max(6.0f, 10.0f * scale_), thumb = std::max(12.0f, box.height() * 0.2f);
    const float top = box.min.y + (box.height() - thumb) * (1.0f - view.verticalNormalizedPosition());
    list_.AddRectFilled(ImVec2(box.max.x - bar, top), ImVec2(box.max.x, top + thumb), IM_COL32(80, 80, 80, 200));
  }

  void Draw(const ui::Widget& widget, const Box& box) const;

 private:
  ImDrawList& list_;
  ImFont* font_;
  float scale_;
  TextureCache& textures_;
};

void Painter::Draw(const ui::Widget& widget, const Box& box) const {
  const SceneObject& object = widget.object();
  if (const auto* image = dynamic_cast<const ui::Image*>(&widget)) return Image(*image, box);
  if (const auto* text = dynamic_cast<const ui::Text*>(&widget))
    return Label(box, text->text(), static_cast<float>(text->fontSize()) * 2.0f * scale_, Packed(text->color()));
  if (const auto* button = dynamic_cast<const ui::Button*>(&widget)) {
    if (!object.GetComponent<ui::Image>()) list_.AddRectFilled(box.min, box.max, IM_COL32(215, 215, 215, 255));
    Frame(box, IM_COL32(20, 20, 20, 220), 2.0f);
    if (!button->interactable()) Dim(box);
    return;
  }
  const auto* selectable = dynamic_cast<const ui::Selectable*>(&widget);
  if (const auto* toggle = dynamic_cast<const ui::Toggle*>(&widget)) {
    if (!object.GetComponent<ui::Image>()) Toggle(*toggle, box);  // else its picture shows its state
  } else if (const auto* slider = dynamic_cast<const ui::Slider*>(&widget)) Slider(*slider, box);
  else if (const auto* dropdown = dynamic_cast<const ui::Dropdown*>(&widget)) Field(box, dropdown->captionText() + "  v");
  else if (const auto* field = dynamic_cast<const ui::InputField*>(&widget)) Field(box, field->text());
  else if (const auto* view = dynamic_cast<const ui::ScrollView*>(&widget)) Scroll(*view, box);
  if (selectable && !selectable->interactable()) Dim(box);
}

}  // namespace

WidgetDrawer::WidgetDrawer() {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  if (std::filesystem::exists(kFontPath)) font_ = io.Fonts->AddFontFromFileTTF(kFontPath, kFontPixels);
  if (!font_) {
    Log::Warning("window: no font at {}; texts use ImGui's own", kFontPath);
    font_ = io.Fonts->AddFontDefault();
  }
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

WidgetDrawer::~WidgetDrawer() {
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context_);
}

void WidgetDrawer::Draw(const Runtime& runtime, glm::ivec2 size) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
  io.DeltaTime = 1.0f / 60.0f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  const glm::vec2 screen(size);
  const Painter painter(list, font_, screen.y / ui::WidgetLayout::kReferenceHeight, textures_);
  for (const ui::PlacedObject& placed : ui::WidgetLayout::LayOut(runtime, screen)) {
    const Box box = ToBox(placed.rect, screen.y);
    for (const ui::Widget* widget : placed.object->GetComponents<ui::Widget>())
      if (widget->enabled()) painter.Draw(*widget, box);
  }
  if (const ScreenFade* fade = ScreenFade::Current(); fade && fade->alpha() > 0)
    list.AddRectFilled(ImVec2(0, 0), io.DisplaySize, Packed(fade->color()));
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace platform::window
