/*
 * Draws a calendar tile from its claim state. LookOf turns the state into a plain description, and
 * StateUpdate applies that to whichever parts the tile has, skipping missing ones. While the tile
 * is on offer its animation calls the two glow methods by name to make the pulse.
 */
#include "economy/DailyBonus.h"

#include <cmath>

#include "hud/ScreenParts.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Expects 0 to 1, since the result has to fit a byte: 0.45 gives 114.75, rounded to 115.
std::uint8_t Alpha(float opacity) { return static_cast<std::uint8_t>(std::lround(opacity * 255.0f)); }

// A group's opacity is its pictures' and texts' own.
void SetOpacity(platform::SceneObject& group, float opacity) {
  // Replaces the alpha of each picture and text in the group instead of scaling it, so differences
  // in opacity between the children are lost.
  const std::uint8_t alpha = Alpha(opacity);
  if (auto* image = group.GetComponent<platform::ui::Image>()) {
    platform::Color colour = image->color();
    colour.a = alpha;
    image->SetColor(colour);
  }
  if (auto* text = group.GetComponent<platform::ui::Text>()) {
    platform::Color colour = text->color();
    colour.a = alpha;
    text->SetColor(colour);
  }
  for (std::size_t i = 0; i < group.childCount(); ++i) SetOpacity(*group.GetChild(i), opacity);
}

}  // namespace

DailyBonus::Look DailyBonus::LookOf(ClaimState state) {
  switch (state) {
    case ClaimState::claimed:
      return {.tick = true, .opacity = 0.7f, .container = Container::grey};
    case ClaimState::readyToclaim:
      return {.glow = true, .animating = true, .pack = Pack::gold, .container = Container::green};
    case ClaimState::notReadyToClaim:
      break;
  }
  // Also the answer for a value outside the enumeration, which so draws as a day not yet open.
  return {.opacity = 0.7f, .whiteTitle = true};
}

void DailyBonus::StateUpdate() {
  const Look look = LookOf(_claimState);
  ScreenParts::Show(glow, look.glow);
  ScreenParts::Show(tick, look.tick);
  if (animator) animator->SetEnabled(look.animating);
  // The pulse may have left the glow dim, so a newly drawn offer starts at full brightness.
  if (look.glow) GlowBright();
  if (packImage) packImage->SetSprite(look.pack == Pack::gold ? goldPackSprite : greyPackSprite);
  if (goldBallTextContainerImage) {
    const std::string& sprite = look.container == Container::green ? greenContainerSprite
                                : look.container == Container::grey ? greyContainerSprite
                                                                    : whiteContainerSprite;
    goldBallTextContainerImage->SetSprite(sprite);
  }
  if (dayTitleText) dayTitleText->SetColor(look.whiteTitle ? whiteFontColor : blackFontColor);
  if (content) SetOpacity(*content, look.opacity);
}

void DailyBonus::ShowPopUpView(bool shown) { ScreenParts::Show(popUp, shown); }

void DailyBonus::SetGlow(float opacity) {
  if (glow) SetOpacity(*glow, opacity);
}

void DailyBonus::RegisterMethods(platform::MethodTable& table) const {
  // The animation events find the methods by these texts, so a text must change together with the
  // event that uses it.
  table.Add("GlowBright", &DailyBonus::GlowBright);
  table.Add("GlowDim", &DailyBonus::GlowDim);
}
