#pragma once
// The home screen's mode tabs and the current match mode, which the set-up screens and the
// statistics screen write and everything else reads on each use; None until a mode is chosen.
// Opening a tab shows its screen alone and marks its button (not interactable, black label).
#include <vector>

#include "menus/MatchMode.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

class MenuModesController : public platform::Component, public platform::SingleInstance<MenuModesController> {
 public:
  static MenuModesController* GetInstance() { return Get(); }

  static inline MatchMode matchMode = MatchMode::None;
  static bool LimitedOvers() { return matchMode == MatchMode::ODI || matchMode == MatchMode::T20; }
  static bool FiveDayMatch() { return matchMode == MatchMode::TestMatch; }
  static void SetGameMode(MatchMode mode) { matchMode = mode; }

  int currentMode = 0;
  std::vector<platform::ui::Button*> modeBtns;
  std::vector<platform::ui::Text*> modeTexts;
  std::vector<platform::SceneObject*> modeScreens;

  void SelectModeScreen(int index);

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnStart() override { SelectModeScreen(0); }
};
