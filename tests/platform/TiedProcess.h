#pragma once
// Starts a program for a test, killed when the thread that started it ends: a test that ctest kills
// on its time-out leaves no game or relay running, holding a port or ctest's output pipe.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

// Runs words[0] with words as its arguments, its standard output on outFd and its standard error
// on errFd (-1 keeps this process's). Its process number, or -1.
inline pid_t SpawnTied(const std::vector<std::string>& words, int outFd, int errFd) {
  std::vector<char*> argv;
  for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  // The child: only calls safe after a fork of a threaded process, until the exec.
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
  if (outFd >= 0 && ::dup2(outFd, STDOUT_FILENO) < 0) ::_exit(127);
  if (errFd >= 0 && ::dup2(errFd, STDERR_FILENO) < 0) ::_exit(127);
  ::execve(argv[0], argv.data(), environ);
  ::_exit(127);
}

}  // namespace testing_support
