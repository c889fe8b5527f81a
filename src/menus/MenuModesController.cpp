/*
 * Switches tabs by first clearing every mark and hiding every screen, so the result does not
 * depend on the tab shown before; an index outside the lists leaves nothing marked.
 */
#include "menus/MenuModesController.h"

#include "hud/ScreenParts.h"
#include "platform/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void MenuModesController::SelectModeScreen(int index) {
  for (platform::ui::Button* button : modeBtns)
    if (button) button->SetInteractable(true);
  for (platform::ui::Text* label : modeTexts)
    if (label) label->SetColor(platform::Color::White());
  for (platform::SceneObject* screen : modeScreens) ScreenParts::Show(screen, false);
  const auto at = static_cast<std::size_t>(index);
  if (index >= 0 && at < modeScreens.size()) ScreenParts::Show(modeScreens[at], true);
  // Each list has its own bounds test, as their lengths may differ.
  if (index >= 0 && at < modeBtns.size() && modeBtns[at]) modeBtns[at]->SetInteractable(false);
  if (index >= 0 && at < modeTexts.size() && modeTexts[at]) modeTexts[at]->SetColor(platform::Color::Black());
  currentMode = index;
}
