#pragma once
// The analytics facility, which this platform does not have: each named event and its
// parameters, in the order given, is kept so callers (and their tests) can read what was sent.
#include <string>
#include <utility>
#include <vector>

#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;

class AnalyticsService : public RuntimeSystem {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  struct Event {
    std::string name;
    Parameters parameters;
  };

  explicit AnalyticsService(Runtime&) {}

  void Send(std::string name, Parameters parameters) { events_.push_back({std::move(name), std::move(parameters)}); }
  const std::vector<Event>& events() const { return events_; }

 private:
  std::vector<Event> events_;
};

}  // namespace platform
