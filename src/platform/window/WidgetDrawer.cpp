/*
 * Paints one frame of the widget trees as filled shapes, pictures and text. WidgetDrawer::Draw
 * opens an ImGui frame, has WidgetLayout place the objects, and hands each to a Painter made for
 * that frame; the filled list then goes to the renderer. The painter lays down an object's backing
 * first and its enabled widgets over it, so the order of calls is the stacking order. Pictures
 * come from the texture cache, whose ids travel through the draw list and are asked about again by
 * the renderer's opacity callback.
 */
#include "platform/window/WidgetDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <string>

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
#include "platform/ui/Typeface.h"
#include "platform/ui/WidgetLayout.h"
#include "platform/window/DrawListRenderer.h"

namespace platform::window {
namespace {

ImU32 Packed(Color c) { return IM_COL32(c.r, c.g, c.b, c.a); }

// Screen pixels (origin bottom-left) to ImGui's (origin top-left).
struct Box {
  ImVec2 min, max;
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
};

// The flip also swaps the edges, as the rect's upper edge gets the smaller y. On a screen 720
// high, y from 100 to 150 becomes 570 to 620.
Box ToBox(const ui::Rect& rect, float screenHeight) {
  return {ImVec2(rect.min.x, screenHeight - rect.max.y), ImVec2(rect.max.x, screenHeight - rect.min.y)};
}

// Scales the alpha the colour already has and leaves its other channels: 255 at 0.4 becomes 102,
// and 200 becomes 80. The factor is expected in 0 to 1, since a larger one could push the result
// past its eight bits.
ImU32 Faded(ImU32 colour, float alpha) {
  const auto a = static_cast<ImU32>(static_cast<float>((colour >> IM_COL32_A_SHIFT) & 0xFF) * alpha);
  return (colour & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
}

// Whether a widget on the object is a button or toggle that does not take taps now.
bool Inactive(const SceneObject* object) {
  // Null is accepted because Text asks about its object's parent, which a root does not have.
  if (!object) return false;
  for (const ui::Selectable* selectable : object->GetComponents<ui::Selectable>())
    if (selectable->enabled() && !selectable->interactable()) return true;
  return false;
}

class Painter {
 public:
  Painter(ImDrawList& list, const ui::Typeface& typeface, float scale, ImVec2 screen, TextureCache& textures)
      : list_(list), typeface_(typeface), scale_(scale), screen_(screen), textures_(textures) {}

  // Centred in the box, shortened with an ellipsis where it is too wide.
  void Label(const Box& box, const std::string& text, float pixels, ImU32 ink) const {
    if (text.empty() || box.width() <= 1 || box.height() <= 1) return;
    Write(box, typeface_.Shorten(text, pixels, false, box.width()), pixels, false, ui::TextAlign::Centre, ink);
  }

  // A text at its size and weight, aligned in its box and centred across it; never shrunk or clipped.
  void Write(const Box& box, const std::string& text, float pixels, bool bold, ui::TextAlign align, ImU32 ink) const {
    ImFont* face = typeface_.Face(pixels, bold);
    const glm::vec2 extent = typeface_.Measure(text, pixels, bold);
    // The extent was measured at the same size and weight as the face, so the edges meet. In a box
    // from 100 to 300, a text 80 wide starts at 100, 220 or 160 for left, right or centre. A
    // centred text wider than its box sticks out equally on both sides.
    const float x = align == ui::TextAlign::Left    ? box.min.x
                    : align == ui::TextAlign::Right ? box.max.x - extent.x
                                                    : box.min.x + (box.width() - extent.x) / 2;
    list_.AddText(face, pixels, ImVec2(x, box.min.y + (box.height() - extent.y) / 2), ink, text.c_str());
  }

  void Text(const ui::Text& text, const ui::PlacedObject& placed, const Box& box) const {
    if (text.text().empty()) return;
    const ui::LayoutLook& look = placed.look;
    // The look's font size wins over the text's own, and either is scaled from the reference
    // layout to the screen.
    const float pixels = look.font.value_or(static_cast<float>(text.fontSize())) * scale_;
    const bool bold = look.bold.value_or(false);
    ImU32 ink = Packed(look.colour.value_or(text.color()));
    // The parent is asked, not the text's own object, so a label placed under a button fades
    // together with it. A selected one keeps its full ink.
    if (!placed.selected && Inactive(placed.object->parent())) ink = Faded(ink, kInactiveAlpha);
    const std::string shown = look.ellipsis.value_or(false) ? typeface_.Shorten(text.text(), pixels, bold, box.width()) : text.text();
    Write(box, shown, pixels, bold, look.align.value_or(ui::TextAlign::Centre), ink);
  }

  // The look's fill and edge of the widget's box, after the backdrop of a modal.
  void Backing(const ui::LayoutLook& look, const Box& box, bool inactive) const {
    // The backdrop covers the whole screen, not the box, and so darkens whatever was drawn before
    // this object; the object's own fill and widgets come after it and stay bright.
    if (look.dim.value_or(false)) list_.AddRectFilled(ImVec2(0, 0), screen_, IM_COL32(0, 0, 0, 140));
    const float corner = look.corner.value_or(0.0f) * scale_;
    if (look.background && look.background->a > 0) {
      const ImU32 fill = Packed(*look.background);
      list_.AddRectFilled(box.min, box.max, inactive ? Faded(fill, kInactiveAlpha) : fill, corner);
    }
    if (look.edge) list_.AddRect(box.min, box.max, Packed(*look.edge), corner, 0, 1.0f * scale_);
  }

  // The sprite's picture tinted by the image's colour (a Filled image shows its fill from the left,
  // the rest faint); a flat colour where it has none. The look's colour and sprite stand in where
  // the code set none.
  void Image(const ui::Image& image, const Box& box, const ui::LayoutLook& look) const {
    // The look's colour takes precedence whenever it is set, while its sprite is used only if the
    // image names none.
    const Color c = look.colour.value_or(image.color());
    const std::string& sprite = image.sprite().empty() && look.sprite ? *look.sprite : image.sprite();
    // A fill amount below 1 is honoured whatever the image's type.
    const bool filled = image.type() == ui::Image::Type::Filled || image.fillAmount() < 1.0f;
    const TextureCache::Texture* picture = sprite.empty() ? nullptr : textures_.Find(sprite);
    const ImU32 faint = IM_COL32(c.r, c.g, c.b, c.a / 4);
    // A box 200 wide filled to 0.25 ends its fill 50 pixels from the left. The picture is cut at
    // the same fraction of its width further down, so it is uncovered as the amount grows and not
    // squeezed.
    const ImVec2 fillEnd(box.min.x + box.width() * image.fillAmount(), box.max.y);
    if (!picture) {
      list_.AddRectFilled(box.min, box.max, filled ? faint : Packed(c));
      if (filled) list_.AddRectFilled(box.min, fillEnd, Packed(c));
      return;
    }
    // ImGui carries the texture id as an opaque value. The callback in WidgetDrawer's constructor
    // undoes this same conversion, so the two must change together.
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
    // The square is limited by the box's height and centred in it: at scale 1, a box 40 high gets
    // a side of 27 with 6.5 pixels above and below.
    const float side = std::min(box.height(), 27.0f * scale_);
    const ImVec2 min(box.min.x + 2, box.min.y + (box.height() - side) / 2);
    const ImVec2 max(min.x + side, min.y + side);
    list_.AddRectFilled(min, max, IM_COL32(255, 255, 255, 255));
    list_.AddRect(min, max, IM_COL32(30, 30, 30, 255), 0.0f, 0, 2.0f);
    if (toggle.isOn()) list_.AddRectFilled(ImVec2(min.x + side * 0.2f, min.y + side * 0.2f),
                                           ImVec2(max.x - side * 0.2f, max.y - side * 0.2f), IM_COL32(30, 120, 40, 255));
  }

  // A styled toggle is its look's box, ringed in gold while on.
  void Switched(const ui::Toggle& toggle, const ui::LayoutLook& look, const Box& box) const {
    if (!toggle.isOn()) return;
    // A stroke is centred on its path, so the path is moved inwards by half the ring to keep the
    // ring within the box.
    const float ring = 3.0f * scale_;
    list_.AddRect(ImVec2(box.min.x + ring / 2, box.min.y + ring / 2), ImVec2(box.max.x - ring / 2, box.max.y - ring / 2),
                  IM_COL32(242, 183, 5, 255), look.corner.value_or(0.0f) * scale_, 0, ring);
  }

  void Slider(const ui::Slider& slider, const Box& box) const {
    const float span = slider.maxValue() - slider.minValue();
    // A slider whose ends are equal would divide by zero and rests at the left instead. From 0 to
    // 10, a value of 4 puts the knob at 0.4 of the width; values outside the range stop at the
    // ends.
    const float along = span != 0 ? std::clamp((slider.value() - slider.minValue()) / span, 0.0f, 1.0f) : 0.0f;
    const float mid = (box.min.y + box.max.y) / 2, thick = std::max(3.0f, box.height() * 0.2f);
    const float x = box.min.x + box.width() * along;
    list_.AddRectFilled(ImVec2(box.min.x, mid - thick / 2), ImVec2(box.max.x, mid + thick / 2), IM_COL32(60, 60, 60, 200));
    list_.AddRectFilled(ImVec2(box.min.x, mid - thick / 2), ImVec2(x, mid + thick / 2), IM_COL32(40, 130, 220, 255));
    list_.AddCircleFilled(ImVec2(x, mid), std::clamp(box.height() * 0.35f, 5.0f, 13.0f * scale_), IM_COL32(250, 250, 250, 255));
  }

  void Field(const Box& box, const std::string& text) const {
    list_.AddRectFilled(box.min, box.max, IM_COL32(255, 255, 255, 235));
    list_.AddRect(box.min, box.max, IM_COL32(30, 30, 30, 255), 0.0f, 0, 1.5f);
    Label(box, text, 18.0f * scale_, IM_COL32(0, 0, 0, 255));
  }

  void Scroll(const ui::ScrollView& view, const Box& box) const {
    Frame(box, IM_COL32(30, 30, 30, 160), 1.5f);
    const float bar = std::max(6.0f, 7.0f * scale_), thumb = std::max(12.0f, box.height() * 0.2f);
    // Position 1 is the top of the content and 0 its bottom, hence the reversal. In a box 300 high
    // the thumb is 60 and can travel 240, so position 0.75 puts it 60 pixels below the top.
    const float top = box.min.y + (box.height() - thumb) * (1.0f - view.verticalNormalizedPosition());
    list_.AddRectFilled(ImVec2(box.max.x - bar, top), ImVec2(box.max.x, top + thumb), IM_COL32(80, 80, 80, 200));
  }

  void Draw(const ui::PlacedObject& placed, const Box& box) const;

 private:
  static constexpr float kInactiveAlpha = 0.4f;

  void Draw(const ui::Widget& widget, const ui::PlacedObject& placed, const Box& box) const;

  ImDrawList& list_;
  const ui::Typeface& typeface_;
  // Screen height over the layout's reference height. It multiplies sizes given in layout units;
  // the boxes arrive in pixels already and must not be scaled again.
  float scale_;
  ImVec2 screen_;
  TextureCache& textures_;
};

// The backing is drawn even when the object has no enabled widget. Widgets follow in component
// order, the later ones over the earlier.
void Painter::Draw(const ui::PlacedObject& placed, const Box& box) const {
  // The chosen one of a row of tabs is shown selected, not faded as a disabled control.
  Backing(placed.look, box, !placed.selected && Inactive(placed.object));
  for (const ui::Widget* widget : placed.object->GetComponents<ui::Widget>())
    if (widget->enabled()) Draw(*widget, placed, box);
}

// Picks the drawing by the widget's kind. Images, texts and buttons return from their own branch,
// so the dimming at the end is reached by the other kinds, and a button has to dim itself.
void Painter::Draw(const ui::Widget& widget, const ui::PlacedObject& placed, const Box& box) const {
  const SceneObject& object = widget.object();
  const bool styled = placed.look.background.has_value();
  if (const auto* image = dynamic_cast<const ui::Image*>(&widget)) {
    // A styled box without a picture of its own is its look's fill.
    if (styled && image->sprite().empty() && !placed.look.sprite) return;
    return Image(*image, box, placed.look);
  }
  if (const auto* text = dynamic_cast<const ui::Text*>(&widget)) return Text(*text, placed, box);
  if (dynamic_cast<const ui::Button*>(&widget)) {
    // The backing has already drawn a styled button, faded if need be, so a frame or a dimming
    // here would come on top of that.
    if (styled) return;
    // With an Image on the same object, that widget supplies the face; a grey plate here could
    // cover it.
    if (!object.GetComponent<ui::Image>()) list_.AddRectFilled(box.min, box.max, IM_COL32(215, 215, 215, 255));
    Frame(box, IM_COL32(20, 20, 20, 220), 2.0f);
    if (Inactive(&object)) Dim(box);
    return;
  }
  const auto* selectable = dynamic_cast<const ui::Selectable*>(&widget);
  if (const auto* toggle = dynamic_cast<const ui::Toggle*>(&widget)) {
    // A toggle with a picture of its own shows its state by it.
    if (!object.GetComponent<ui::Image>()) styled ? Switched(*toggle, placed.look, box) : Toggle(*toggle, box);
  } else if (const auto* slider = dynamic_cast<const ui::Slider*>(&widget)) Slider(*slider, box);
  else if (const auto* dropdown = dynamic_cast<const ui::Dropdown*>(&widget)) Field(box, dropdown->captionText() + "  v");
  else if (const auto* field = dynamic_cast<const ui::InputField*>(&widget))
    Field(box, field->shown() + (field->focused() ? "|" : ""));
  else if (const auto* view = dynamic_cast<const ui::ScrollView*>(&widget)) Scroll(*view, box);
  if (selectable && !selectable->interactable() && !placed.selected) Dim(box);
}

}  // namespace

// The renderer is built from the typeface's atlas, so typeface_ has to be declared before
// renderer_. The callback holds this object's address, which is one reason the drawer must stay
// where it was made.
WidgetDrawer::WidgetDrawer()
    : renderer_(std::make_unique<DrawListRenderer>(typeface_.atlas(), [this](ImTextureID texture) {
        return textures_.Opaque(static_cast<unsigned>(reinterpret_cast<std::intptr_t>(texture)));
      })) {
  IMGUI_CHECKVERSION();
  // The context borrows the typeface's atlas instead of making its own, so it must be destroyed
  // while typeface_ still exists.
  context_ = ImGui::CreateContext(&typeface_.atlas());
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from writing its settings and log files.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.BackendRendererName = "cricket";
  // The renderer's indices are 32-bit, so a list may pass 64K vertices.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

// The body runs before the members are destroyed, so the context goes while the atlas it borrows
// is still there.
WidgetDrawer::~WidgetDrawer() { ImGui::DestroyContext(context_); }

void WidgetDrawer::Draw(const Runtime& runtime, glm::ivec2 size) {
  // ImGui's current context is global state, so it is set before any other ImGui call of the
  // frame.
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
  // ImGui expects a positive time step. A fixed one will do, as the frame holds shapes and no
  // ImGui controls that would measure time.
  io.DeltaTime = 1.0f / 60.0f;
  ImGui::NewFrame();
  // The background list can be drawn into without opening an ImGui window.
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  const glm::vec2 screen(size);
  // The scale follows the height alone: a screen twice the reference height draws at 2, however
  // wide it is.
  const Painter painter(list, typeface_, screen.y / ui::WidgetLayout::kReferenceHeight, io.DisplaySize, textures_);
  for (const ui::PlacedObject& placed : ui::WidgetLayout::LayOut(runtime, screen))
    painter.Draw(placed, ToBox(placed.rect, screen.y));
  // Added last so that it covers every widget, and before Render, which closes the lists for the
  // frame.
  if (const ScreenFade* fade = ScreenFade::Current(); fade && fade->alpha() > 0)
    list.AddRectFilled(ImVec2(0, 0), io.DisplaySize, Packed(fade->color()));
  ImGui::Render();
  renderer_->Draw(*ImGui::GetDrawData());
}

}  // namespace platform::window
