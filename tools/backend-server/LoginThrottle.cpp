/*
 * Answers each login attempt with a wait in seconds, or counts it and lets it through. A hash map
 * finds a key's entry, and a list of keys in order of use picks which one goes when the map is
 * full. Each entry holds its place in the list, so both change together under one mutex.
 */
#include "backend-server/LoginThrottle.h"

#include <algorithm>
#include <cmath>

namespace {

double SecondsBetween(LoginThrottle::Clock::time_point from, LoginThrottle::Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

LoginThrottle::LoginThrottle(Settings settings) : settings_(settings) {}

// With the default settings, 4 counted attempts give no delay, 5 give 1 s, 6 give 2 s, 13 give 256
// s and 14 reach the 300 s cap.
double LoginThrottle::Delay(int attempts) const {
  const int over = attempts - settings_.freeAttempts;
  if (over < 0) return 0;
  return std::min(settings_.maxDelaySeconds, settings_.firstDelaySeconds * std::ldexp(1.0, std::min(over, 62)));
}

double LoginThrottle::Attempt(const std::string& key, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  auto found = entries_.find(key);
  if (found != entries_.end() && SecondsBetween(found->second.last, now) >= settings_.forgetSeconds)
    found->second.attempts = 0;
  if (found != entries_.end()) {
    // A refused key is still being tried: it stays among the kept ones.
    order_.splice(order_.begin(), order_, found->second.place);
    const double wait = Delay(found->second.attempts) - SecondsBetween(found->second.last, now);
    // `last` is left alone, so asking again too early does not lengthen the wait.
    if (wait > 0) return wait;
  } else {
    if (entries_.size() >= settings_.maxKeys) {
      entries_.erase(order_.back());
      order_.pop_back();
    }
    order_.push_front(key);
    found = entries_.emplace(key, Entry{0, now, order_.begin()}).first;
  }
  ++found->second.attempts;
  found->second.last = now;
  return 0;
}

void LoginThrottle::Clear(const std::string& key) {
  std::lock_guard lock(mutex_);
  auto found = entries_.find(key);
  if (found == entries_.end()) return;
  order_.erase(found->second.place);
  entries_.erase(found);
}

void LoginThrottle::Undo(const std::string& key) {
  std::lock_guard lock(mutex_);
  auto found = entries_.find(key);
  if (found != entries_.end() && found->second.attempts > 0) --found->second.attempts;
}
