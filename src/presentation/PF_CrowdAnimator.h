#pragma once
// A crowd figure drawn as a flip-book of sprites: each time it is enabled it starts turning its
// frames every `frameDelay` seconds of game time after `startDelay`; a figure that does not
// repeat plays its frames once and rests on the last. A rotating figure moves by its own
// animator instead, and one of both kinds also wakes that animator after a random moment.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {
class Renderer;
}

class PF_CrowdAnimator : public platform::Component {
 public:
  enum class AnimationType : std::int32_t { k_Frames = 0, k_Rotation = 1, k_Frames_Rotation = 2 };

  std::vector<std::string> animationParts;
  platform::Renderer* spriteRenderer = nullptr;
  float startDelay = 0;
  float frameDelay = 0.2f;
  std::int32_t currentPart = 0;
  bool repeat = false;
  AnimationType type = AnimationType::k_Frames;

  void StartAnimation();
  void EnableAnimator();
  void Animate();

 protected:
  void OnEnable() override { StartAnimation(); }
  void RegisterMethods(platform::MethodTable& table) const override;
};
