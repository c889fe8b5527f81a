#pragma once
// The default analytics sink: each event as one JSON line, {"time":..., "name":..., "parameters":
// {KEY: VALUE, ...}} with the parameters in their order, appended to a file created readable by
// its owner only (0600), never through a symbolic link. A write that fails is logged once (the
// first time) and the game goes on; later writes are tried again.
#include <filesystem>
#include <string>

#include "platform/AnalyticsSink.h"

namespace platform {

class AnalyticsFile final : public AnalyticsSink {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  explicit AnalyticsFile(std::filesystem::path file) : file_(std::move(file)) {}
  ~AnalyticsFile() override;
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  AnalyticsResult Write(const AnalyticsEvent& event) override;
  // The event's line, without its line feed.
  static std::string Line(const AnalyticsEvent& event);

 private:
  bool Open();
  void Failed(const std::string& reason);

  std::filesystem::path file_;
  int fd_ = -1;
  bool failureLogged_ = false;
  bool lineCut_ = false;  // the last write stopped inside its line
};

}  // namespace platform
