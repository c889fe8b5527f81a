/*
 * Makes and handles the widgets of the match screens. The makers create a child, put its
 * components on and return a reference for the caller to keep or wire, while the helpers that act
 * on an existing widget take a pointer and let a null pass.
 */
#include "hud/ScreenParts.h"

#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace ui = platform::ui;

ScreenParts::Object& ScreenParts::Node(Object& parent, std::string name, bool active) {
  Object& node = parent.CreateChild(std::move(name));
  node.AddComponent<ui::Panel>();
  node.SetActive(active);
  return node;
}

ui::Text& ScreenParts::Label(Object& parent, std::string name, std::string text) {
  auto& label = parent.CreateChild(std::move(name)).AddComponent<ui::Text>();
  label.SetText(std::move(text));
  return label;
}

ui::Image& ScreenParts::Picture(Object& parent, std::string name) {
  return parent.CreateChild(std::move(name)).AddComponent<ui::Image>();
}

ui::Button& ScreenParts::Press(Object& parent, std::string name, std::string caption) {
  Object& object = parent.CreateChild(std::move(name));
  // The image goes on the button's own object, not on a child, so the caption stays child 0.
  object.AddComponent<ui::Image>();
  auto& button = object.AddComponent<ui::Button>();
  Label(object, "Caption", std::move(caption));
  return button;
}

void ScreenParts::OnClick(Object* object, std::function<void()> action) {
  // Lets a caller pass the result of a failed Find straight in.
  if (!object) return;
  if (auto* button = object->GetComponent<ui::Button>()) button->onClick.AddListener(std::move(action));
}

void ScreenParts::Show(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

void ScreenParts::Write(platform::ui::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}
