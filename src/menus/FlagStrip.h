#pragma once
// The country pick's strip of flag entries as the player moves it: dragged sideways with the
// pointer, or a flag pressed to bring it to the centre, easing to rest with one entry at the
// centre. Entries lie a slot apart; those near enough to the centre show, the rest are hidden.
// The entry at the centre enters the centre area (the strip's child named for it) and the one that
// was there leaves it.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/Component.h"

class CollisionContollerOfFlags;

class FlagStrip : public platform::Component {
 public:
  // Slot width and entry size in reference pixels; entries shown within this many slots.
  static constexpr float kSlotWidth = 200.0f, kEntryWidth = 168.0f, kEntryHeight = 112.0f, kShownSlots = 2.5f;
  // A press that moves less than this many pixels is a press on a flag, not a drag.
  static constexpr float kTapPixels = 10.0f;

  std::vector<CollisionContollerOfFlags*> elements;
  // The centre area's object; its name is what the entries test.
  platform::SceneObject* centre = nullptr;

  // The entry whose slot is nearest the centre at this offset (slots counted from entry 0).
  static std::size_t CentreIndex(std::size_t count, float offset);
  // The offset eased a frame toward `target`: a fixed share of the way, arriving within a hair.
  static float EaseToward(float offset, float target, float seconds);

  float offset() const { return offset_; }
  // Puts entry `index` at the centre at once (a strip being shown) or eased there.
  void CentreOn(std::size_t index, bool atOnce);
  // Moves one entry left (-1) or right (+1) of the one at the centre.
  void Step(int by);

 protected:
  void OnFrame() override;

 private:
  void FollowPointer();
  void Place();
  std::optional<std::size_t> EntryAt(float screenX) const;

  float offset_ = 0, target_ = 0;
  std::optional<std::size_t> centred_;
  bool dragging_ = false, dragged_ = false;
  float pressX_ = 0, pressOffset_ = 0;
};
