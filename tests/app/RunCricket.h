#pragma once
// Runs the cricket executable headless on a script, with a fresh data folder or a given one, and
// gives what it printed (standard output and error together) and its exit code.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/TiedProcess.h"

namespace testing_support {

// A shell command line, its output and exit code.
inline std::string RunCommand(const std::string& command, int& exitCode) {
  exitCode = -1;
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  if (!pipe) return output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  exitCode = WEXITSTATUS(pclose(pipe));
  return output;
}

// Starts a program without a shell, its standard output and error going to the output file; its
// process number, or -1.
inline pid_t Spawn(const std::vector<std::string>& words, const std::filesystem::path& output = "/dev/null") {
  const int file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return -1;
  const pid_t pid = SpawnTied(words, file, file);
  ::close(file);
  return pid;
}

// The command line that runs the game on a script, for a shell line that sets limits first.
inline std::string CricketCommand(const std::filesystem::path& dataFolder, const std::string& scriptPath,
                                  const std::string& extraOptions = "") {
  return std::string(CRICKET_BINARY) + " --headless --data-dir '" + dataFolder.string() + "' " + extraOptions +
         " --script '" + scriptPath + "' 2>&1";
}

inline std::string RunCricketIn(const std::filesystem::path& dataFolder, const std::string& scriptPath,
                                int& exitCode, const std::string& extraOptions = "") {
  return RunCommand(CricketCommand(dataFolder, scriptPath, extraOptions), exitCode);
}

inline std::string RunCricket(const std::string& scriptPath, int& exitCode,
                              const std::string& extraOptions = "") {
  TempFolder data;
  return RunCricketIn(data.Path(), scriptPath, exitCode, extraOptions);
}

// The same on a script given as its text.
inline std::string RunCricketOn(const std::string& scriptText, int& exitCode, const std::string& extraOptions = "") {
  TempFolder folder;
  const std::string path = (folder.Path() / "run.script").string();
  std::ofstream(path) << scriptText;
  return RunCricket(path, exitCode, extraOptions);
}

}  // namespace testing_support
