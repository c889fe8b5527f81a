#pragma once
// The quit prompt of the back key. While a dialog of `allPanelsCollection` (past its first entry)
// is open the key leaves the prompt alone, unless that dialog is the prompt itself, which it
// closes; with none open it opens the prompt.
#include <vector>

#include "platform/Component.h"

namespace platform {
class SceneObject;
}

class QuitGameController : public platform::Component {
 public:
  platform::SceneObject* quitPanel = nullptr;
  platform::SceneObject* parentObj = nullptr;
  std::vector<platform::SceneObject*> allPanelsCollection;

  void EscapeBtnQuitCheck();
  void Yes();
  void No();
  // The store pages of the maker's other two games.
  void Tigerleap();
  void Stormwarden();

 protected:
  void OnFrame() override;
};
