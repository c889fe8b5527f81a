#pragma once
// Shows the user's country on the home screen: each time it is shown, its picture takes the
// team's flag and its text the menu's SelectedTeamName.
#include "platform/Component.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

class CountryNameSetter : public platform::Component {
 public:
  platform::ui::Image* countryImg = nullptr;
  platform::ui::Text* countryName = nullptr;

 protected:
  void OnEnable() override;
};
