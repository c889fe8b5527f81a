#pragma once
// Components kept in creation order for one runtime pass (those waiting to start, or those a
// callback goes to). A walk visits every member in order, members added behind the walk's
// position during it too. Membership is a bit on the component, so leaving costs nothing: the
// entry stays (and is reused when the component comes back) until the list is compacted, which
// happens only while no walk runs and before a destroyed member's memory goes. A second bit says
// the component's entry is held, so coming back costs no search either.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

class ComponentList {
 public:
  // `bit`: the component's membership bit for this list, one of its own per list.
  explicit ComponentList(std::uint8_t bit) : bit_(bit) {}

  void Insert(Component& component);
  void Remove(Component& component);
  // Drops the entries of components that left, unless a walk runs.
  void Compact();

  template <class F>
  void ForEach(F&& visit) {
    walking_ = true;
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
      Component* c = entries_[cursor_].component;
      if (IsMember(*c)) visit(*c);
    }
    walking_ = false;
    // Most leave and come back (panels shown and hidden); the entries stay until they are many.
    if (2 * holes_ > entries_.size()) Compact();
  }

 private:
  struct Entry {
    std::uint64_t order;
    Component* component;
  };
  bool IsMember(const Component& component) const;

  std::uint8_t bit_;
  std::vector<Entry> entries_;
  std::size_t holes_ = 0;  // entries of components that left
  std::size_t cursor_ = 0;
  bool walking_ = false;
};

}  // namespace platform
