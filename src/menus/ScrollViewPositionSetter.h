#pragma once
// Puts the country pick's strip, each time it is shown, at the editor's chosen team: the first
// entry naming SelectedTeamName stands at the centre. With no entry naming it, the entry centred
// last stays (the first one before any).
#include <cstddef>
#include <vector>

#include "platform/Component.h"

class CollisionContollerOfFlags;
class FlagStrip;

class ScrollViewPositionSetter : public platform::Component {
 public:
  std::vector<CollisionContollerOfFlags*> elements;
  FlagStrip* contentPanel = nullptr;
  // The entry centred last.
  std::size_t _element = 0;

 protected:
  void OnEnable() override;
};
