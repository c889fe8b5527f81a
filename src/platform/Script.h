#pragma once
// Drives a runtime from a script, one command a line, the way a player would. Blank lines and
// lines starting with '#' are skipped. Built-in verbs:
//   wait SECONDS · until PATH [active|inactive] [LIMIT] · scene · dump [PATH] · quit
// `quit` quits the application (ApplicationQuit), and so does any command on which the game quits.
// A verb that fails (an `until` past its limit, an unknown verb, a malformed number) ends the run
// with its reason, and so does a line longer than kMaxLineBytes. Lines are taken as they arrive,
// so a pipe can feed the script, and what each command wrote is flushed before the next is read.
// Every duration (SECONDS, LIMIT, a verb's own) is a finite number of seconds from 0 to
// kMaxSeconds, so no script line runs for ever.
#include <cstddef>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Runtime;
class SceneObject;

class Script {
 public:
  // Gets the rest of the line; returns an error text to stop the script.
  using Verb = std::function<std::optional<std::string>(const std::string& args)>;

  Script(Runtime& runtime, std::ostream& out);

  void AddVerb(const std::string& name, Verb verb);
  // 0 when the script ends or quits; 1 with the reason written to err otherwise, or at once when
  // a command raised a failure the game cannot go on from (its reason is the caller's to tell).
  int Run(std::istream& in, std::ostream& err);
  // Called before each line is read, to await it (a script fed through a pipe).
  void SetLineAwait(std::function<void()> await) { awaitLine_ = std::move(await); }
  // Whether the script ended because the application quits rather than by running out of lines.
  bool quitRequested() const;

  // The object tree below object (or every root): names, active flags and component states.
  static void Dump(const SceneObject& object, std::ostream& out, int depth = 0);

  static constexpr double kDefaultUntilLimit = 30.0;
  // Far longer than any command, short enough that an endless line costs no memory to speak of.
  static constexpr std::size_t kMaxLineBytes = 4096;
  // A day: longer than any session a script plays.
  static constexpr double kMaxSeconds = 24.0 * 60.0 * 60.0;

  // A duration word: a decimal number from 0 to kMaxSeconds, else nothing.
  static std::optional<double> ParseSeconds(std::string_view word);
  // The reason a duration word was refused, naming what it stood for ("wait: the time").
  static std::string SecondsRefused(std::string_view what, std::string_view word);

 private:
  std::optional<std::string> Wait(const std::string& args);
  std::optional<std::string> Until(const std::string& args);
  std::optional<std::string> DumpVerb(const std::string& args);

  Runtime& runtime_;
  std::ostream& out_;
  std::map<std::string, Verb> verbs_;
  std::function<void()> awaitLine_;
};

}  // namespace platform
