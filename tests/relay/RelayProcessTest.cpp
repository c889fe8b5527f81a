// A relay a test started goes with the test, even when the test is killed before it can stop it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "relay/RelayProcess.h"

namespace {

// Running, and not merely a zombie waiting to be reaped.
bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidField, name, state;
  return stat >> pidField >> name >> state && state != "Z" && state != "X";
}

TEST(RelayProcess, TheRelayDiesWithAKilledTest) {
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t test = ::fork();
  ASSERT_GE(test, 0);
  if (test == 0) {
    // The "test": it starts a relay, says which, and is killed before its destructors run.
    testing_support::RelayProcess relay({"--port", "0", "--host", "127.0.0.1"});
    const pid_t started = relay.address().empty() ? -1 : relay.pid();
    [[maybe_unused]] const auto written = ::write(report[1], &started, sizeof started);
    ::pause();
    ::_exit(0);
  }
  ::close(report[1]);
  pid_t relay = -1;
  ASSERT_EQ(::read(report[0], &relay, sizeof relay), static_cast<ssize_t>(sizeof relay));
  ::close(report[0]);
  ASSERT_GT(relay, 0) << "the relay did not start";
  EXPECT_TRUE(Alive(relay));
  ::kill(test, SIGKILL);
  ::waitpid(test, nullptr, 0);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Alive(relay) && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(Alive(relay)) << "the relay outlived the test that started it";
}

}  // namespace
