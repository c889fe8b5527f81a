#pragma once
// One day tile of the daily bonus calendar: its day, its claim state and the drawing of that state
// (glow and pulse for the day on offer, the tick of a claimed day, the pack's and the gold-ball
// container's pictures, the title's colour, the content's opacity), and the tile's reward pop-up.
#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {
class Animator;
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class DailyBonus : public platform::Component {
 public:
  enum class ClaimState : std::int32_t { claimed = 0, readyToclaim = 1, notReadyToClaim = 2 };

  // What a state draws.
  enum class Pack { grey, gold };
  enum class Container { white, grey, green };
  struct Look {
    bool glow = false;
    bool tick = false;
    float opacity = 1;
    bool animating = false;
    Pack pack = Pack::grey;
    Container container = Container::white;
    bool whiteTitle = false;
    friend bool operator==(const Look&, const Look&) = default;
  };
  static Look LookOf(ClaimState state);

  int day = 0;
  platform::SceneObject* content = nullptr;
  platform::SceneObject* glow = nullptr;
  platform::SceneObject* popUp = nullptr;
  platform::SceneObject* tick = nullptr;
  platform::Animator* animator = nullptr;
  ClaimState _claimState = ClaimState::notReadyToClaim;
  platform::ui::Image* packImage = nullptr;
  std::string greyPackSprite, goldPackSprite;
  platform::ui::Image* goldBallTextContainerImage = nullptr;
  std::string whiteContainerSprite, greyContainerSprite, greenContainerSprite;
  platform::ui::Text* dayTitleText = nullptr;
  platform::Color whiteFontColor = platform::Color::White();
  platform::Color blackFontColor = platform::Color::Black();

  // Draws `_claimState`.
  void StateUpdate();
  void ShowPopUpView(bool shown);

  // The pulse's animation events: the glow bright and dim.
  void GlowBright() { SetGlow(1.0f); }
  void GlowDim() { SetGlow(0.45f); }

 protected:
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void SetGlow(float opacity);
};
