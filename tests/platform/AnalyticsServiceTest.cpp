/*
 * Sends analytics events through the service and writes them straight to its file, then reads the
 * file back to check text, permissions and logging. The service takes a name and parameters,
 * stamps the time, appends one JSON line to analytics.jsonl in the data folder and keeps the event
 * in memory. The data folder is therefore set before the service is first asked for. Writing
 * directly to the file class allows a fixed time and a path that cannot be written.
 */
#include "platform/AnalyticsService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>

#include "platform/AnalyticsFile.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"

using namespace platform;

namespace {

// A file that cannot be opened gives no lines, so a missing file fails the comparison.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

unsigned Mode(const std::filesystem::path& file) {
  // Zeroed first, so that a failed stat yields mode 0, which no test expects.
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info.st_mode & 0777;
}

std::size_t Warnings(const LogCapture& log, const std::string& fragment) {
  std::size_t count = 0;
  for (const auto& line : log.Lines())
    if (line.level == LogLevel::Warning && line.text.find(fragment) != std::string::npos) ++count;
  return count;
}

}  // namespace

TEST(AnalyticsService, EachEventIsOneJsonLineInTheDataFolderWithItsParametersInOrder) {
  // Declared before the runtime and so destroyed after it: the folder object outlives the service
  // that writes there.
  testing_support::TempFolder temp;
  DataFolder::SetPath(temp.Path());
  Runtime runtime;
  AnalyticsService& analytics = runtime.GetSystem<AnalyticsService>();
  EXPECT_EQ(analytics.Send("StartGame", {}), AnalyticsResult::Ok);
  // The quotes and the line break must be escaped; a raw line break would split this event over
  // two lines of the file.
  EXPECT_EQ(analytics.Send("MatchStarted", {{"Overs", "20"}, {"ModeName", "T20"}, {"Say \"hi\"", "a\nb"}}),
            AnalyticsResult::Ok);

  const auto file = temp.Path() / "analytics.jsonl";
  EXPECT_EQ(Mode(file), 0600u);
  const auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(
      R"(\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z","name":"StartGame","parameters":\{\}\})"))) << lines[0];
  std::string error;
  const auto second = Json::Parse(lines[1], error);
  ASSERT_TRUE(second) << error;
  EXPECT_EQ((*second)["name"], "MatchStarted");
  std::vector<std::pair<std::string, std::string>> parameters;
  for (const auto& [key, value] : (*second)["parameters"].items()) parameters.emplace_back(key, value);
  // The order sent is kept: sorted keys would put ModeName before Overs.
  EXPECT_EQ(parameters, (AnalyticsService::Parameters{{"Overs", "20"}, {"ModeName", "T20"}, {"Say \"hi\"", "a\nb"}}));
  ASSERT_EQ(analytics.events().size(), 2u);
  EXPECT_EQ(analytics.events()[1].name, "MatchStarted");
}

TEST(AnalyticsService, AFileLeftOpenToOthersIsMadeTheOwnersAndAppendedTo) {
  testing_support::TempFolder temp;
  const auto file = temp.Path() / "analytics.jsonl";
  // The temporary stream closes at the end of the statement, so the line is on disk before the
  // sink opens the file. The mode is then set explicitly, as the one given at creation depends on
  // the process's umask.
  std::ofstream(file) << "{\"earlier\":1}\n";
  ::chmod(file.c_str(), 0644);
  AnalyticsFile sink(file);
  EXPECT_EQ(sink.Write({"2027-01-01T00:00:00.000Z", "PauseHome", {}}), AnalyticsResult::Ok);
  EXPECT_EQ(Mode(file), 0600u);
  EXPECT_EQ(Lines(file),
            (std::vector<std::string>{"{\"earlier\":1}",
                                      R"({"time":"2027-01-01T00:00:00.000Z","name":"PauseHome","parameters":{}})"}));
}

TEST(AnalyticsService, AFailingWriteIsLoggedOnceAndTheGameGoesOn) {
  testing_support::TempFolder temp;
  const auto target = temp.Path() / "elsewhere";
  std::ofstream(target) << "kept\n";
  // Neither a folder in the file's place nor a link to another file is written to.
  std::filesystem::create_directory(temp.Path() / "folder");
  std::filesystem::create_symlink(target, temp.Path() / "link");
  for (const char* name : {"folder", "link"}) {
    // A new capture and a new sink for each name keep the counts apart. All three writes report
    // failure, but only one warning is logged per sink.
    LogCapture log;
    AnalyticsFile sink(temp.Path() / name);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sink.Write({"t", "BestEleven", {}}), AnalyticsResult::NotWritten) << name;
    EXPECT_EQ(Warnings(log, "analytics: cannot append"), 1u) << name;
  }
  // Had the link been followed, the events would have ended up in this file.
  EXPECT_EQ(Lines(target), std::vector<std::string>{"kept"});
}
