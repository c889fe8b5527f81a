/*
 * Membership changes flip a bit on the component; the sorted entries are touched just to add a
 * missing one or to compact.
 */
#include "platform/ComponentList.h"

#include <algorithm>

#include "platform/Component.h"

namespace platform {

bool ComponentList::IsMember(const Component& component) const { return component.lists_ & bit_; }

void ComponentList::Insert(Component& component) {
  if (IsMember(component)) return;
  component.lists_ |= bit_;
  if (component.held_ & bit_) {
    --holes_;
    return;
  }
  component.held_ |= bit_;
  const std::uint64_t order = component.order_;
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), order,
                                   [](const Entry& e, std::uint64_t o) { return e.order < o; });
  // Taken before the insert, which may reallocate and invalidate `at`.
  const auto index = static_cast<std::size_t>(at - entries_.begin());
  entries_.insert(at, Entry{order, &component});
  // A member added at or before the walk's position shifts it; the walk goes on where it was.
  if (walking_ && index <= cursor_) ++cursor_;
}

void ComponentList::Remove(Component& component) {
  if (!IsMember(component)) return;
  component.lists_ &= static_cast<std::uint8_t>(~bit_);
  ++holes_;
}

void ComponentList::Compact() {
  if (walking_ || holes_ == 0) return;
  std::erase_if(entries_, [this](const Entry& e) {
    if (IsMember(*e.component)) return false;
    // Cleared along with the entry: left set, a later Insert would take the early return and the
    // component would be a member that no walk visits.
    e.component->held_ &= static_cast<std::uint8_t>(~bit_);
    return true;
  });
  holes_ = 0;
}

}  // namespace platform
