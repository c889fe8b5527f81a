/*
 * Makes each line printable once, hands it to the attached sinks in the order they were attached,
 * then writes it to standard error through spdlog. The level set in the environment quiets only
 * standard error, not the sinks. Neither the sink list nor the logger takes a lock, so logging and
 * attaching must not run on two threads at once.
 */
#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// Holds plain pointers, so a sink must be detached before it is destroyed.
std::vector<LogSink*>& Sinks() {
  static std::vector<LogSink*> sinks;
  return sinks;
}

// CRICKET_LOG=warning, error or off quiets the lower levels on standard error; all are shown by default.
spdlog::level::level_enum LevelFromEnvironment() {
  const char* setting = std::getenv("CRICKET_LOG");
  const std::string level = setting ? setting : "";
  if (level == "warning") return spdlog::level::warn;
  if (level == "error") return spdlog::level::err;
  if (level == "off") return spdlog::level::off;
  return spdlog::level::info;
}

// Built on first use and only once, so the environment is read a single time.
spdlog::logger& Logger() {
  static auto logger = [] {
    auto l = spdlog::stderr_color_st("cricket");
    l->set_pattern("[%l] %v");
    l->set_level(LevelFromEnvironment());
    return l;
  }();
  return *logger;
}

// Logged input can be any length; the start of a long line says what it is.
constexpr std::size_t kMaxLine = 4096;

// Cuts before escaping: 5000 bytes become the first 4096 and "... (904 more bytes)", and escapes
// such as \x0a for a newline may then lengthen that.
std::string Printable(const std::string& whole) {
  const std::string cut =
      whole.size() > kMaxLine
          ? whole.substr(0, kMaxLine) + fmt::format("... ({} more bytes)", whole.size() - kMaxLine)
          : std::string();
  const std::string& line = cut.empty() ? whole : cut;
  // Taking the byte as unsigned keeps UTF-8 bytes from 0x80 up from looking negative and being
  // escaped.
  const auto control = [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; };
  if (std::none_of(line.begin(), line.end(), control)) return line;
  std::string text;
  for (const unsigned char c : line) {
    if (control(c))
      text += fmt::format("\\x{:02x}", c);
    else
      text += static_cast<char>(c);
  }
  return text;
}

}  // namespace

void Log::Emit(LogLevel level, const std::string& line) {
  const std::string text = Printable(line);
  // Record must not attach or detach a sink, as that would upset this loop; it may log, which
  // enters Emit again.
  for (auto* sink : Sinks()) sink->Record(level, text);
  switch (level) {
    case LogLevel::Message: Logger().info(text); break;
    case LogLevel::Warning: Logger().warn(text); break;
    case LogLevel::Error: Logger().error(text); break;
  }
}

void Log::Attach(LogSink& sink) { Sinks().push_back(&sink); }

void Log::Detach(LogSink& sink) { std::erase(Sinks(), &sink); }

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}

}  // namespace platform
