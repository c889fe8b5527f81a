#pragma once
// Drives a runtime from a script, one command a line, the way a player would. Blank lines and
// lines starting with '#' are skipped. Built-in verbs:
//   wait SECONDS · until PATH [active|inactive] [LIMIT] · scene · dump [PATH] · quit
// A verb that fails (an `until` past its limit, an unknown verb) ends the run with its reason.
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace platform {

class Runtime;
class SceneObject;

class Script {
 public:
  // Gets the rest of the line; returns an error text to stop the script.
  using Verb = std::function<std::optional<std::string>(const std::string& args)>;

  Script(Runtime& runtime, std::ostream& out);

  void AddVerb(const std::string& name, Verb verb);
  // 0 when the script ends or quits; 1 with the reason written to err otherwise.
  int Run(std::istream& in, std::ostream& err);

  // The object tree below object (or every root): names, active flags and component states.
  static void Dump(const SceneObject& object, std::ostream& out, int depth = 0);

  static constexpr double kDefaultUntilLimit = 30.0;

 private:
  std::optional<std::string> Wait(const std::string& args);
  std::optional<std::string> Until(const std::string& args);
  std::optional<std::string> DumpVerb(const std::string& args);

  Runtime& runtime_;
  std::ostream& out_;
  std::map<std::string, Verb> verbs_;
  bool quit_ = false;
};

}  // namespace platform
