#include "platform/ComponentList.h"

#include <algorithm>

namespace platform {

std::vector<ComponentList::Entry>::iterator ComponentList::Seek(std::uint64_t order) {
  return std::lower_bound(entries_.begin(), entries_.end(), order,
                          [](const Entry& e, std::uint64_t o) { return e.order < o; });
}

void ComponentList::Insert(Component& component, std::uint64_t order) {
  const auto at = Seek(order);
  if (at != entries_.end() && at->order == order) {
    if (!at->component) --holes_;
    at->component = &component;
    return;
  }
  const auto index = static_cast<std::size_t>(at - entries_.begin());
  entries_.insert(at, Entry{order, &component});
  // A member added at or before the walk's position shifts it; the walk goes on where it was.
  if (walking_ && index <= cursor_) ++cursor_;
}

void ComponentList::Remove(const Component& component, std::uint64_t order) {
  const auto at = Seek(order);
  if (at == entries_.end() || at->order != order || at->component != &component) return;
  at->component = nullptr;
  ++holes_;
}

void ComponentList::Compact() {
  if (walking_ || holes_ == 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
  holes_ = 0;
}

}  // namespace platform
