/*
 * Reads commands line by line, looks up each one's first word in a table of verbs and hands the
 * verb the rest of the line. The constructor fills the table with the built-in verbs and AddVerb
 * extends it, so Run treats both alike. A verb answers with nothing to go on or with an error
 * text, which Run writes with the line number before it stops. Time in the runtime moves on
 * through the wait and until verbs, which call RunFor and RunUntil.
 */
#include "platform/Script.h"

#include <charconv>
#include <sstream>

#include "platform/ApplicationQuit.h"
#include "platform/FatalError.h"
#include "platform/Runtime.h"

namespace platform {
namespace {

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  // For blank text first is npos, and substr would throw on it.
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "5s".
  // It does accept "inf" and "nan"; ParseSeconds turns those away by its range.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits off the last word of text.
std::pair<std::string, std::string> SplitLast(const std::string& text) {
  // A single word comes back as the last word with an empty rest, which is how Until knows that it
  // is the path and not a limit or a state.
  const auto space = text.find_last_of(" \t");
  if (space == std::string::npos) return {"", text};
  return {Trim(text.substr(0, space)), text.substr(space + 1)};
}

bool IsState(const std::string& word) { return word == "active" || word == "inactive"; }

enum class LineRead { Line, End, TooLong };

// One line without its end, read as it arrives; past the limit the rest is left unread.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') return LineRead::Line;
    // Tested after the line end, so a line of exactly kMaxLineBytes still passes and one byte more
    // is refused.
    if (line.size() == Script::kMaxLineBytes) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  // A last line without a line end still counts as a line; End means nothing at all was left.
  return line.empty() ? LineRead::End : LineRead::Line;
}

}  // namespace

Script::Script(Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {
  // The verbs capture this Script's address, so it must stay where it is for as long as they can
  // be called.
  AddVerb("wait", [this](const std::string& a) { return Wait(a); });
  AddVerb("until", [this](const std::string& a) { return Until(a); });
  AddVerb("dump", [this](const std::string& a) { return DumpVerb(a); });
  AddVerb("scene", [this](const std::string&) -> std::optional<std::string> {
    out_ << runtime_.sceneName() << '\n';
    return std::nullopt;
  });
  AddVerb("quit", [this](const std::string&) -> std::optional<std::string> {
    runtime_.GetSystem<ApplicationQuit>().Request();
    return std::nullopt;
  });
}

bool Script::quitRequested() const {
  // FindSystem may give null here, which counts as no quit requested.
  const ApplicationQuit* quit = runtime_.FindSystem<ApplicationQuit>();
  return quit && quit->requested();
}

void Script::AddVerb(const std::string& name, Verb verb) { verbs_[name] = std::move(verb); }

int Script::Run(std::istream& in, std::ostream& err) {
  // A failure the game cannot go on from, raised by a command, ends the script at that command;
  // the caller tells its reason.
  const bool failedBefore = FatalError::First().has_value();
  std::string line;
  // Skipped blank and comment lines are numbered too, so an error names the line as an editor
  // shows it. Quit is tested before the next line is awaited, so a quitting script does not block
  // on its pipe.
  for (int number = 1; !quitRequested(); ++number) {
    if (awaitLine_) awaitLine_();
    const LineRead read = ReadLine(in, line);
    if (read == LineRead::End) break;
    if (read == LineRead::TooLong) {
      err << "script line " << number << ": longer than " << kMaxLineBytes << " bytes\n";
      return 1;
    }
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    const auto space = line.find_first_of(" \t");
    const std::string verb = line.substr(0, space);
    const std::string args = space == std::string::npos ? "" : Trim(line.substr(space));
    const auto found = verbs_.find(verb);
    std::optional<std::string> error =
        found == verbs_.end() ? std::optional<std::string>("unknown command \"" + verb + "\"") : found->second(args);
    // Comes before the verb's own error, so that text is not written when both occur. With a
    // failure that stood before the run, this test is off and the script goes on.
    if (!failedBefore && FatalError::First()) return 1;
    if (error) {
      err << "script line " << number << ": " << *error << '\n';
      return 1;
    }
    // A driver feeding the script waits on what each command wrote.
    out_.flush();
  }
  return 0;
}

std::optional<double> Script::ParseSeconds(std::string_view word) {
  const auto seconds = ParseNumber(word);
  // Written so that a NaN fails too.
  if (!seconds || !(*seconds >= 0 && *seconds <= kMaxSeconds)) return std::nullopt;
  return seconds;
}

std::string Script::SecondsRefused(std::string_view what, std::string_view word) {
  std::ostringstream reason;
  reason << what << " must be a number of seconds from 0 to " << kMaxSeconds << ", got \"" << word << '"';
  return reason.str();
}

std::optional<std::string> Script::Wait(const std::string& args) {
  // The whole argument text must be one number, so "wait 1 2" is refused.
  const auto seconds = ParseSeconds(args);
  if (!seconds) return SecondsRefused("wait: the time", args);
  runtime_.RunFor(*seconds);
  return std::nullopt;
}

std::optional<std::string> Script::Until(const std::string& args) {
  std::string path = args;
  double limit = kDefaultUntilLimit;
  bool wantActive = true;
  // The last word is the limit when it reads as a number, and whatever follows the state.
  if (auto [rest, last] = SplitLast(path);
      !rest.empty() && !IsState(last) && (ParseNumber(last) || IsState(SplitLast(rest).second))) {
    // A number out of range is refused here rather than taken as part of the path, and so is a
    // word after a state, as in "until Door active soon". In "until Level 2" the 2 is the limit;
    // "until Level 2 active" waits for the path "Level 2".
    const auto seconds = ParseSeconds(last);
    if (!seconds) return SecondsRefused("until: the limit", last);
    limit = *seconds;
    path = rest;
  }
  // With "until Menu/Play inactive 5" the limit 5 is already gone, so this takes "inactive" and
  // leaves the path "Menu/Play". Taking the state first would miss it behind the limit.
  if (auto [rest, last] = SplitLast(path); !rest.empty() && IsState(last)) {
    wantActive = last == "active";
    path = rest;
  }
  if (path.empty()) return std::string("until needs a path");
  const bool reached = runtime_.RunUntil(
      [&] {
        // Looked up afresh at each test, so the object may appear or go while waiting. A missing
        // object counts as inactive, so "until Door inactive" is also reached when there is no
        // Door.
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
  // Shows the object's own flag, so a child under an inactive parent is not marked, though Until
  // would see it as inactive.
  if (!object.activeSelf()) out << " (inactive)";
  for (const auto& c : object.components())
    if (std::string d = c->Describe(); !d.empty()) out << "  " << d;
  out << '\n';
  for (std::size_t i = 0; i < object.childCount(); ++i) Dump(*object.GetChild(i), out, depth + 1);
}

}  // namespace platform
