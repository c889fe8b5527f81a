#pragma once
// Diagnostic log in three levels; every call compiles to nothing in release builds.
#include <spdlog/fmt/fmt.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Message, Warning, Error };

class Log {
 public:
  template <class... A>
  static void Message(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Message, f, std::forward<A>(args)...);
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Warning, f, std::forward<A>(args)...);
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Error, f, std::forward<A>(args)...);
  }

  static void Emit(LogLevel level, const std::string& line);

 private:
  template <class... A>
  static void Write([[maybe_unused]] LogLevel level, [[maybe_unused]] fmt::format_string<A...> f,
                    [[maybe_unused]] A&&... args) {
#ifndef CRICKET_NO_LOG
    Emit(level, fmt::format(f, std::forward<A>(args)...));
#endif
  }
};

// Collects the lines logged while it lives (tests check warnings with it); they still reach the log.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(LogLevel level, const std::string& fragment) const;
  void Record(LogLevel level, const std::string& text) { lines_.push_back({level, text}); }

 private:
  std::vector<Line> lines_;
};

}  // namespace platform
