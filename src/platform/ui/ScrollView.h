#pragma once
// A scrolled area: its normalised position on both axes, each clamped to 0..1 ((0, 1) is the
// top-left, where a new view starts), and the content object that holds its rows. A change of
// position calls the onValueChanged listeners. NaN is ignored. Describe: `scroll=0,1`.
#include <glm/vec2.hpp>

#include "platform/ui/Event.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class ScrollView : public Widget {
 public:
  Event<glm::vec2> onValueChanged;

  glm::vec2 normalizedPosition() const { return position_; }
  void SetNormalizedPosition(glm::vec2 position);
  float horizontalNormalizedPosition() const { return position_.x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, position_.y}); }
  float verticalNormalizedPosition() const { return position_.y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({position_.x, y}); }

  // The content must lie below the view's object; anything else is refused with a warning.
  // nullptr once the content has left the view's subtree or was destroyed.
  SceneObject* content() const;
  void SetContent(SceneObject* content);

 protected:
  std::string DescribeState() const override;

 private:
  bool InSubtree(const SceneObject* target) const;

  glm::vec2 position_{0.0f, 1.0f};
  // Only compared against live objects of the subtree, never followed on its own.
  SceneObject* content_ = nullptr;
};

}  // namespace platform::ui
