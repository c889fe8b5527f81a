// The backend-server process killed with SIGKILL while clients write: every write it answered
// with 200 is there after a restart, on either storage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "backend/RawHttp.h"
#include "backend/TestStorage.h"
#include "platform/TempFolder.h"

using testing_support::RawHttp;
using testing_support::StorageKind;
using testing_support::TestStorage;

namespace {

// A backend-server process on a free port; killed with SIGKILL when it goes.
class ServerProcess {
 public:
  // Returns once the server has printed its address or its output has ended. In the second case
  // port() stays 0, which the test checks before it goes on.
  ServerProcess(const TestStorage& place, const std::filesystem::path& data) {
    // Port 0 lets the system pick a free port; the real one is read back from the output.
    std::vector<std::string> args = {CRICKET_BACKEND_SERVER_BINARY, "--port", "0", "--data", data.string(),
                                     "--version-token", "crash-test", "--workers", "4"};
    for (const std::string& arg : place.ServerArguments()) args.push_back(arg);
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      // execv finds the end of the list by this null. The other pointers lead into the strings of
      // args, which must stay unchanged until the call.
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only when execv fails. _exit leaves out the exit handlers and buffered output that
      // the child inherited from the test process.
      _exit(127);
    }
    // While the parent held this end open, a server that died without printing would never give
    // fgets an end of file, and the loop would hang.
    close(out[1]);
    // "backend-server: listening on http://127.0.0.1:PORT/"
    FILE* lines = fdopen(out[0], "r");
    char line[256];
    while (fgets(line, sizeof line, lines)) {
      const std::string text = line;
      const auto at = text.rfind(':');
      if (text.find("listening on") != std::string::npos && at != std::string::npos) {
        port_ = std::stoi(text.substr(at + 1));
        break;
      }
    }
    fclose(lines);
  }
  ~ServerProcess() { Kill(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  // SIGKILL cannot be caught, so the server gets no chance to write anything out. Waiting for the
  // process makes sure it is gone before the next one opens the same data. A second call, as from
  // the destructor, does nothing.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

class BackendCrashTest : public ::testing::TestWithParam<StorageKind> {
 protected:
  testing_support::TempFolder temp;
  // Built from the folder above it, so it has to be declared after it.
  TestStorage place = TestStorage::Fresh(GetParam(), temp.Path());
};

std::set<std::string> StoredTeams(int port, const std::string& token) {
  RawHttp client(port);
  const auto profile = client.Get("/api/v1/getProfile", token).Json();
  std::set<std::string> names;
  if (!profile.contains("data")) return names;
  for (const auto& team : profile["data"]["teamMatch"]) names.insert(team["team_name"].get<std::string>());
  return names;
}

TEST_P(BackendCrashTest, AKillDuringWritesLosesNoAnsweredWrite) {
  std::string token;
  // Grows over all rounds, so each new server is checked against the writes of every round before
  // it.
  std::set<std::string> answered;
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ServerProcess server(place, temp.Path() / "data");
    ASSERT_NE(server.port(), 0);
    // Registers in the first round only. Later rounds use the same token, so the account and its
    // token have to survive the kills as well.
    if (token.empty()) {
      RawHttp client(server.port());
      token = client.Post("/api/v1/auth/register", "", {{"username", "ann"}, {"password", "pw"}}).Json()["data"]["token"];
    }
    // A write may land with its answer lost to the kill: what was answered is a part of what is kept.
    const std::set<std::string> stored = StoredTeams(server.port(), token);
    for (const std::string& name : answered) EXPECT_TRUE(stored.count(name)) << name << " was answered but lost";

    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
      writers.emplace_back([&, w] {
        RawHttp client(server.port());
        for (int n = 0; !stop && n < 5000; ++n) {
          // Round, writer and number make each name unique, as in "r1w2n7", so a lost write cannot
          // hide behind another of the same name.
          const std::string name = "r" + std::to_string(round) + "w" + std::to_string(w) + "n" + std::to_string(n);
          const auto reply = client.Post("/api/v1/team_match", token, {{"teamStat", R"({"team_name":")" + name + "\"}"}});
          // Any other status ends this writer before the name is recorded, so the set holds only
          // writes answered with 200.
          if (reply.status != 200) return;
          std::lock_guard lock(mutex);
          answered.insert(name);
        }
      });
    // The kill lands mid-stream once the writers are under way, however slowly a loaded machine starts them.
    const std::size_t before = [&] { std::lock_guard lock(mutex); return answered.size(); }();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < giveUp) {
      {
        // The lock lives in its own block and is released before the sleep, so the writers can go
        // on recording.
        std::lock_guard lock(mutex);
        if (answered.size() >= before + 40) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A random delay of up to 300 ms moves the kill to a different point of the stream each time.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 300)(random)));
    // The kill comes before the stop flag, so it hits writers still at work. Joining them
    // afterwards lets the next round read the set without the lock.
    server.Kill();
    stop = true;
    for (std::thread& writer : writers) writer.join();
  }
  // One more start, as the writes of the last round have not been checked yet.
  ServerProcess server(place, temp.Path() / "data");
  const std::set<std::string> stored = StoredTeams(server.port(), token);
  // Three rounds that each reach their 40 new writes give at least 120. Fewer than 101 means the
  // kills had too little to interrupt.
  EXPECT_GT(answered.size(), 100u);
  for (const std::string& name : answered) EXPECT_TRUE(stored.count(name)) << name << " was answered but lost";
}

INSTANTIATE_TEST_SUITE_P(Storage, BackendCrashTest, ::testing::Values(StorageKind::Sqlite, StorageKind::Postgres),
                         [](const auto& info) { return testing_support::KindName(info.param); });

}  // namespace
