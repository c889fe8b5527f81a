#pragma once
// The test-match set-up's stadium pager: the stadium buttons five at a time in groups, with
// arrows between the groups and an outline under the button picked. A pick goes through the
// set-up's stadium choice, so a stadium the user does not own is shown picked but not playable.
#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Button;
}  // namespace ui
}  // namespace platform

class TestMatchScreenController;

class StadiumSelectionManager : public platform::Component, public platform::SingleInstance<StadiumSelectionManager> {
 public:
  static StadiumSelectionManager* instance() { return Get(); }

  static constexpr int kButtonsPerGroup = 5;

  // What a group (counted from 1) shows: its arrows and which buttons.
  struct GroupView {
    bool leftInteractable = false;
    bool rightInteractable = false;
    std::vector<bool> shown;
  };
  static GroupView ViewOf(int group, int groups, std::size_t buttons);

  TestMatchScreenController* testMatchMainUI_Controller = nullptr;
  platform::SceneObject* selectionOutlineObj = nullptr;
  std::size_t totalStadiums = 0;
  int totalStadiumUIGroups = 3;
  int activeGroup = 1;
  platform::ui::Button* leftArrowBtn = nullptr;
  platform::ui::Button* rightArrowBtn = nullptr;
  std::vector<platform::SceneObject*> allStadiumButtonObjs;

  void SelectStadium(int index);
  void NavigateLeft();
  void NavigateRight();
  void ShowGroup(int group);

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnStart() override;
};
