#pragma once
// A reward's flight: while its object is shown, its icons leave the screen's centre one after the
// other and fly to the target (the top bar's icon of that currency), each hidden as it lands, all
// within the showing's 1.3 s. Showing the object again starts the flight over.
#include <glm/vec2.hpp>
#include <vector>

#include "platform/Component.h"

namespace platform {
class SceneObject;
}
namespace platform::ui {
class Image;
}

class RewardFlyAnimation : public platform::Component {
 public:
  static constexpr float kStagger = 0.1f;
  static constexpr float kFlight = 0.8f;
  // Reference pixels between the icons where they start.
  static constexpr float kSpread = 56.0f;

  std::vector<platform::ui::Image*> icons;
  platform::SceneObject* target = nullptr;
  // Reference pixels from the screen's centre to the middle of the icons at the start, so two
  // flights at once start apart.
  glm::vec2 startOffset{0.0f};

  // Where icon `index` of `count` is at `seconds` into the flight, from `start` to `end`, and
  // whether it is still in the air (false once landed).
  struct Point {
    glm::vec2 at;
    bool flying;
  };
  static Point Flight(int index, int count, float seconds, glm::vec2 start, glm::vec2 end);

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Place();

  float seconds_ = 0;
  // In reference pixels of the icons' parent, from its lower-left corner, y up.
  glm::vec2 start_{0.0f}, end_{0.0f};
};
