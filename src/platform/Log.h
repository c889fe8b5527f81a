#pragma once
// Diagnostic log in three levels, to standard error and to every attached sink (LogCapture, LogFile).
// Release builds leave out the debug level (Message); warnings and errors are always kept.
// Control characters in a line are escaped, so logged input cannot forge lines, and a line is cut
// after its first 4 KB.
#include <spdlog/fmt/fmt.h>

#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Message, Warning, Error };

// Receives every line logged while it is attached.
class LogSink {
 public:
  virtual void Record(LogLevel level, const std::string& text) = 0;

 protected:
  ~LogSink() = default;
};

class Log {
 public:
#ifdef CRICKET_NO_DEBUG_LOG
  static constexpr bool kKeepsMessages = false;
#else
  static constexpr bool kKeepsMessages = true;
#endif

  template <class... A>
  static void Message([[maybe_unused]] fmt::format_string<A...> f, [[maybe_unused]] A&&... args) {
    if constexpr (kKeepsMessages) Emit(LogLevel::Message, fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... args) {
    Emit(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... args) {
    Emit(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
  }

  static void Emit(LogLevel level, const std::string& line);
  static void Attach(LogSink& sink);
  static void Detach(LogSink& sink);
};

// Collects the lines logged while it lives (tests check warnings with it); they still reach the log.
class LogCapture final : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture() { Log::Attach(*this); }
  ~LogCapture() { Log::Detach(*this); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(LogLevel level, const std::string& fragment) const;
  void Record(LogLevel level, const std::string& text) override { lines_.push_back({level, text}); }

 private:
  std::vector<Line> lines_;
};

}  // namespace platform
