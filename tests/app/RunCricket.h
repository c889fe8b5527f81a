#pragma once
// Runs the cricket executable headless on a script, with a fresh data folder, and gives what it
// printed (standard output and error together) and its exit code.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/TempFolder.h"

namespace testing_support {

inline std::string RunCricket(const std::string& scriptPath, int& exitCode, const std::string& extraOptions = "") {
  TempFolder data;
  const std::string command = std::string(CRICKET_BINARY) + " --headless --data-dir '" + data.Path().string() +
                              "' " + extraOptions + " --script '" + scriptPath + "' 2>&1";
  exitCode = -1;
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  if (!pipe) return output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  exitCode = WEXITSTATUS(pclose(pipe));
  return output;
}

}  // namespace testing_support
