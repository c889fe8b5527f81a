#pragma once
// The analytics facility: each named event with its parameters, in the order given, goes to one
// sink, by default "analytics.jsonl" in the data folder (AnalyticsFile), opened at the first event.
// What was sent is also kept, so callers (and their tests) can read it.
#include <memory>
#include <string>
#include <vector>

#include "platform/AnalyticsSink.h"
#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;

class AnalyticsService : public RuntimeSystem {
 public:
  using Parameters = AnalyticsEvent::Parameters;
  using Event = AnalyticsEvent;

  explicit AnalyticsService(Runtime&) {}

  AnalyticsResult Send(std::string name, Parameters parameters);
  const std::vector<Event>& events() const { return events_; }
  // Another sink for every later event.
  void SetSink(std::unique_ptr<AnalyticsSink> sink) { sink_ = std::move(sink); }

  // Now in UTC with milliseconds, as events are stamped.
  static std::string Timestamp();

 private:
  AnalyticsSink& Sink();

  std::vector<Event> events_;
  std::unique_ptr<AnalyticsSink> sink_;
};

}  // namespace platform
