#pragma once
// Components kept in creation order for one runtime pass (those waiting to start, or those a
// callback goes to). A walk visits every member in order, members added behind the walk's
// position during it too; removal leaves a hole that is closed once no walk is running.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

class ComponentList {
 public:
  // `order` is the component's creation rank; adding a member twice keeps one.
  void Insert(Component& component, std::uint64_t order);
  void Remove(const Component& component, std::uint64_t order);
  bool empty() const { return entries_.size() == holes_; }

  template <class F>
  void ForEach(F&& visit) {
    walking_ = true;
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_)
      if (Component* c = entries_[cursor_].component) visit(*c);
    walking_ = false;
    Compact();
  }

 private:
  struct Entry {
    std::uint64_t order;
    Component* component;  // nullptr: removed
  };
  std::vector<Entry>::iterator Seek(std::uint64_t order);
  void Compact();

  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
  std::size_t cursor_ = 0;
  bool walking_ = false;
};

}  // namespace platform
