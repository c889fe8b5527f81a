#include "platform/Script.h"

#include <charconv>
#include <sstream>

#include "platform/Runtime.h"

namespace platform {
namespace {

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits off the last word of text.
std::pair<std::string, std::string> SplitLast(const std::string& text) {
  const auto space = text.find_last_of(" \t");
  if (space == std::string::npos) return {"", text};
  return {Trim(text.substr(0, space)), text.substr(space + 1)};
}

}  // namespace

Script::Script(Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {
  AddVerb("wait", [this](const std::string& a) { return Wait(a); });
  AddVerb("until", [this](const std::string& a) { return Until(a); });
  AddVerb("dump", [this](const std::string& a) { return DumpVerb(a); });
  AddVerb("scene", [this](const std::string&) -> std::optional<std::string> {
    out_ << runtime_.sceneName() << '\n';
    return std::nullopt;
  });
  AddVerb("quit", [this](const std::string&) -> std::optional<std::string> {
    quit_ = true;
    return std::nullopt;
  });
}

void Script::AddVerb(const std::string& name, Verb verb) { verbs_[name] = std::move(verb); }

int Script::Run(std::istream& in, std::ostream& err) {
  std::string line;
  for (int number = 1; !quit_ && std::getline(in, line); ++number) {
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    const auto space = line.find_first_of(" \t");
    const std::string verb = line.substr(0, space);
    const std::string args = space == std::string::npos ? "" : Trim(line.substr(space));
    const auto found = verbs_.find(verb);
    std::optional<std::string> error =
        found == verbs_.end() ? std::optional<std::string>("unknown command \"" + verb + "\"") : found->second(args);
    if (error) {
      err << "script line " << number << ": " << *error << '\n';
      return 1;
    }
  }
  return 0;
}

std::optional<std::string> Script::Wait(const std::string& args) {
  const auto seconds = ParseNumber(args);
  if (!seconds || *seconds < 0) return "wait needs a number of seconds, got \"" + args + "\"";
  runtime_.RunFor(*seconds);
  return std::nullopt;
}

std::optional<std::string> Script::Until(const std::string& args) {
  std::string path = args;
  double limit = kDefaultUntilLimit;
  bool wantActive = true;
  if (auto [rest, last] = SplitLast(path); !rest.empty() && ParseNumber(last)) {
    limit = *ParseNumber(last);
    path = rest;
  }
  if (auto [rest, last] = SplitLast(path); !rest.empty() && (last == "active" || last == "inactive")) {
    wantActive = last == "active";
    path = rest;
  }
  if (path.empty()) return std::string("until needs a path");
  const bool reached = runtime_.RunUntil(
      [&] {
        const SceneObject* o = runtime_.Find(path);
        return (o && o->activeInHierarchy()) == wantActive;
      },
      limit);
  if (reached) return std::nullopt;
  std::ostringstream reason;
  reason << "until " << path << ' ' << (wantActive ? "active" : "inactive") << ": not reached within " << limit
         << " s";
  return reason.str();
}

std::optional<std::string> Script::DumpVerb(const std::string& args) {
  if (args.empty()) {
    for (const auto& root : runtime_.roots()) Dump(*root, out_);
    return std::nullopt;
  }
  const SceneObject* object = runtime_.Find(args);
  if (!object) return "dump: no object at \"" + args + "\"";
  Dump(*object, out_);
  return std::nullopt;
}

void Script::Dump(const SceneObject& object, std::ostream& out, int depth) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name();
  if (!object.activeSelf()) out << " (inactive)";
  for (const auto& c : object.components())
    if (std::string d = c->Describe(); !d.empty()) out << "  " << d;
  out << '\n';
  for (std::size_t i = 0; i < object.childCount(); ++i) Dump(*object.GetChild(i), out, depth + 1);
}

}  // namespace platform
