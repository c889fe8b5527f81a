#pragma once
// Where the analytics facility hands each event as it is sent: its UTC time, its name and its
// parameters in the order given. The result names what became of it; nothing is retried.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct AnalyticsEvent {
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  std::string time;  // "2027-01-01T09:30:00.250Z"
  std::string name;
  Parameters parameters;
};

enum class AnalyticsResult { Ok, NotWritten };

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual AnalyticsResult Write(const AnalyticsEvent& event) = 0;

  static std::string_view ResultName(AnalyticsResult result) { return result == AnalyticsResult::Ok ? "Ok" : "NotWritten"; }
};

}  // namespace platform
