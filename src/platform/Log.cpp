#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

// CRICKET_LOG=warning, error or off quiets the lower levels; all are shown by default.
spdlog::level::level_enum LevelFromEnvironment() {
  const char* setting = std::getenv("CRICKET_LOG");
  const std::string level = setting ? setting : "";
  if (level == "warning") return spdlog::level::warn;
  if (level == "error") return spdlog::level::err;
  if (level == "off") return spdlog::level::off;
  return spdlog::level::info;
}

spdlog::logger& Logger() {
  static auto logger = [] {
    auto l = spdlog::stderr_color_st("cricket");
    l->set_pattern("[%l] %v");
    l->set_level(LevelFromEnvironment());
    return l;
  }();
  return *logger;
}

}  // namespace

void Log::Emit(LogLevel level, const std::string& line) {
  for (auto* capture : Captures()) capture->Record(level, line);
  switch (level) {
    case LogLevel::Message: Logger().info(line); break;
    case LogLevel::Warning: Logger().warn(line); break;
    case LogLevel::Error: Logger().error(line); break;
  }
}

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() { std::erase(Captures(), this); }

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}

}  // namespace platform
