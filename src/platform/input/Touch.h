#pragma once
// One finger on the screen as the input system reports it for the current frame.
#include <glm/vec2.hpp>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = -1;
  glm::vec2 position{0.0f};       // pixels, origin at the bottom-left corner, y up
  glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Ended;
};

}  // namespace platform
