/*
 * Pages through the stadium buttons one group at a time and passes the chosen index to the
 * test-match screen. Choosing and paging are separate: a choice does not turn the page.
 */
#include "menus/StadiumSelectionManager.h"

#include "hud/ScreenParts.h"
#include "menus/TestMatchScreenController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"

// Groups count from 1, buttons from 0, so group 1 starts at button 0. With three groups, the first
// allows only the right arrow and the last only the left.
StadiumSelectionManager::GroupView StadiumSelectionManager::ViewOf(int group, int groups, std::size_t buttons) {
  GroupView view;
  view.leftInteractable = group > 1;
  view.rightInteractable = group < groups;
  view.shown.resize(buttons);
  for (std::size_t i = 0; i < buttons; ++i) {
    const auto at = static_cast<int>(i);
    view.shown[i] = at >= kButtonsPerGroup * (group - 1) && at < kButtonsPerGroup * group;
  }
  return view;
}

void StadiumSelectionManager::OnStart() {
  totalStadiums = allStadiumButtonObjs.size();
  // The default goes through the same path as a press, so the screen and the outline agree from
  // the start.
  if (testMatchMainUI_Controller) SelectStadium(static_cast<int>(testMatchMainUI_Controller->DefaultStadium));
  ShowGroup(activeGroup);
}

void StadiumSelectionManager::SelectStadium(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= allStadiumButtonObjs.size()) return;
  if (testMatchMainUI_Controller) {
    testMatchMainUI_Controller->stadiumIndex = static_cast<std::size_t>(index);
    testMatchMainUI_Controller->ChooseStadiumClicked(index);
  }
  if (selectionOutlineObj) {
    // One outline serves all buttons by moving under the chosen one.
    selectionOutlineObj->SetParent(allStadiumButtonObjs[static_cast<std::size_t>(index)], false);
    selectionOutlineObj->SetSiblingIndex(0);
  }
}

void StadiumSelectionManager::NavigateLeft() {
  if (activeGroup > 1) ShowGroup(activeGroup - 1);
}

void StadiumSelectionManager::NavigateRight() {
  if (activeGroup < totalStadiumUIGroups) ShowGroup(activeGroup + 1);
}

void StadiumSelectionManager::ShowGroup(int group) {
  activeGroup = group;
  // The view is made for exactly this many buttons, which keeps the loop below within its range.
  const GroupView view = ViewOf(group, totalStadiumUIGroups, allStadiumButtonObjs.size());
  if (leftArrowBtn) leftArrowBtn->SetInteractable(view.leftInteractable);
  if (rightArrowBtn) rightArrowBtn->SetInteractable(view.rightInteractable);
  for (std::size_t i = 0; i < allStadiumButtonObjs.size(); ++i) ScreenParts::Show(allStadiumButtonObjs[i], view.shown[i]);
}
