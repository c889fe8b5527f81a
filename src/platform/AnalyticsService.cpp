/*
 * Stamps each event, keeps it in memory and passes the kept copy to one sink. The sink is chosen
 * when the first event needs it, unless SetSink supplied one before. An event is kept before it is
 * written, so events() holds it even when the sink answers NotWritten.
 */
#include "platform/AnalyticsService.h"

#include <chrono>
#include <ctime>
#include <spdlog/fmt/fmt.h>

#include "platform/AnalyticsFile.h"
#include "platform/DataFolder.h"

namespace platform {
namespace {

// Where the data folder's entry is refused (a link leading out), events go nowhere.
class NoSink final : public AnalyticsSink {
 public:
  AnalyticsResult Write(const AnalyticsEvent&) override { return AnalyticsResult::NotWritten; }
};

}  // namespace

AnalyticsResult AnalyticsService::Send(std::string name, Parameters parameters) {
  events_.push_back({Timestamp(), std::move(name), std::move(parameters)});
  return Sink().Write(events_.back());
}

AnalyticsSink& AnalyticsService::Sink() {
  if (!sink_) {
    // The choice is made once: after a refusal, NoSink stays until SetSink replaces it.
    if (const auto file = DataFolder::File(AnalyticsFile::kFileName)) sink_ = std::make_unique<AnalyticsFile>(*file);
    else sink_ = std::make_unique<NoSink>();
  }
  return *sink_;
}

std::string AnalyticsService::Timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  // A time that cannot be converted gives an empty stamp, and the event is still sent.
  if (!::gmtime_r(&seconds, &utc)) return {};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace platform
