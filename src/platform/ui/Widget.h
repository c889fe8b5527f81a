#pragma once
// Base of every widget: a component with a rectangle, kept as plain values (no layout runs).
// Rect model: the widget sits at anchoredPosition (its pivot's offset, in pixels, from the anchor
// point in the parent's rectangle) with a size in pixels; offsetMin/offsetMax are the lower-left
// and upper-right corners relative to that anchor point, derived from position, size and pivot.
// The anchors (anchorMin, anchorMax) are points in the parent's rectangle: equal ones pin the
// widget to that point (the centre by default), apart ones stretch it with the parent, the offsets
// then counting from each anchor. A canvas's layout files, where they place the widget, win over
// this rect (see WidgetLayout.h). Scale is the object's own localScale.
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace platform::ui {

class Canvas;

class Widget : public Component {
 public:
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(glm::vec2 position) {
    anchoredPosition_ = position;
    hasRect_ = true;
  }
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size) {
    size_ = size;
    hasRect_ = true;
  }
  // (0, 0) is the lower-left corner, (1, 1) the upper-right one.
  glm::vec2 pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot) {
    pivot_ = pivot;
    hasRect_ = true;
  }
  glm::vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 anchor) {
    anchorMin_ = anchor;
    hasRect_ = true;
  }
  glm::vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 anchor) {
    anchorMax_ = anchor;
    hasRect_ = true;
  }
  // True once any of the rect's setters ran.
  bool hasRect() const { return hasRect_; }
  glm::vec2 offsetMin() const { return anchoredPosition_ - size_ * pivot_; }
  glm::vec2 offsetMax() const { return anchoredPosition_ + size_ * (glm::vec2(1.0f) - pivot_); }
  // Move one corner and keep the other; the size follows.
  void SetOffsetMin(glm::vec2 corner);
  void SetOffsetMax(glm::vec2 corner);

  // The nearest canvas at or above this object, or nullptr.
  Canvas* canvas() const;

  // The widget's state for tree dumps, followed by " disabled" while the component is disabled.
  std::string Describe() const final;

 protected:
  // The state part of Describe; empty says nothing.
  virtual std::string DescribeState() const { return {}; }

  // Text in double quotes with \ " and control characters escaped, so a dump stays on one line.
  static std::string Quoted(std::string_view text);
  // Shortest form that reads back as the same float: 0.5, 1, 0.33333334.
  static std::string Number(float value);
  // True (with a warning) for NaN, which setters then ignore.
  bool RejectsNaN(float value, std::string_view what) const;

 private:
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 size_{100.0f, 100.0f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f};
  bool hasRect_ = false;
};

}  // namespace platform::ui
