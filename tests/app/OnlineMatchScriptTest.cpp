// Two games meet through the relay on a free loopback port, each with its own data folder and
// seed, and play the gates of a networked match to its first ball: the line-up, one toss, the
// winner's choice to bat or bowl, the openers and the opening bowler.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "app/RunCricket.h"
#include "platform/TempFolder.h"
#include "relay/RelayProcess.h"

namespace {

using testing_support::TempFolder;

// One game on its script; what it printed, once it has ended (or been stopped at the deadline).
class Phone {
 public:
  Phone(const TempFolder& folder, const std::string& name, const std::string& script, int seed)
      : data_(folder.Path() / name), output_(folder.Path() / (name + ".out")) {
    const std::string scriptPath = (folder.Path() / (name + ".script")).string();
    std::ofstream(scriptPath) << script;
    pid_ = testing_support::Spawn({CRICKET_BINARY, "--headless", "--seed", std::to_string(seed), "--data-dir",
                                   data_.string(), "--script", scriptPath},
                                  output_);
  }
  ~Phone() { Stop(); }
  Phone(const Phone&) = delete;
  Phone& operator=(const Phone&) = delete;

  // The exit code, or -1 when the game had to be stopped at the deadline.
  int Wait(std::chrono::steady_clock::time_point deadline) {
    while (pid_ > 0) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        Stop();
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  std::string Output() const {
    std::ifstream in(output_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::filesystem::path data_, output_;
  pid_t pid_ = -1;
};

std::string Script(const std::string& relay, const std::string& team, const std::string& opponent) {
  return "tutorial off\nonline-match " + relay + " Nets " + team + " vs " + opponent + " 2\nonline-start 90\nquit\n";
}

struct FirstBall {
  std::string side, striker, nonStriker, bowler;
};

std::optional<FirstBall> ReadFirstBall(const std::string& out) {
  const std::regex line("online-start: first ball, (batting|bowling): (.+) and (.+) against (.+)\n");
  std::smatch m;
  if (!std::regex_search(out, m, line)) return std::nullopt;
  return FirstBall{m[1], m[2], m[3], m[4]};
}

}  // namespace

TEST(OnlineMatchScript, TwoGamesPlayOneTossAndReachTheFirstBallWithTheSameOpenersAndBowler) {
  testing_support::RelayProcess relay({"--host", "127.0.0.1", "--port", "0"});
  ASSERT_FALSE(relay.address().empty()) << "the relay did not start";
  TempFolder folder;
  Phone india(folder, "india", Script(relay.address(), "India", "Australia"), 3);
  Phone australia(folder, "australia", Script(relay.address(), "Australia", "India"), 4);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
  const int indiaCode = india.Wait(deadline);
  const int australiaCode = australia.Wait(deadline);
  const std::string indiaOut = india.Output(), australiaOut = australia.Output();
  ASSERT_EQ(indiaCode, 0) << indiaOut;
  ASSERT_EQ(australiaCode, 0) << australiaOut;

  const auto indiaBall = ReadFirstBall(indiaOut), australiaBall = ReadFirstBall(australiaOut);
  ASSERT_TRUE(indiaBall && australiaBall) << indiaOut << australiaOut;
  // One side bats, the other bowls, and both see the same three players out there.
  EXPECT_NE(indiaBall->side, australiaBall->side);
  EXPECT_EQ(indiaBall->striker, australiaBall->striker);
  EXPECT_EQ(indiaBall->nonStriker, australiaBall->nonStriker);
  EXPECT_EQ(indiaBall->bowler, australiaBall->bowler);
  EXPECT_NE(indiaBall->striker, indiaBall->nonStriker);
  for (const std::string* out : {&indiaOut, &australiaOut}) EXPECT_EQ(out->find("dropped"), std::string::npos) << *out;
}

// Refused lines name what is wrong, before anything is connected.
TEST(OnlineMatchScript, MalformedLinesAreRefusedWithTheirReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"online-match", "online-match needs: HOST:PORT ROOM TEAM vs OPPONENT [OVERS]"},
      {"online-match 127.0.0.1:1 Nets India Australia", "online-match needs:"},
      {"online-match localhost Nets India vs Australia", "the relay must be HOST:PORT"},
      {"online-match 127.0.0.1:1 Nets India vs Australia 3", "OVERS must be one of 2, 5, 10"},
      {"online-match 127.0.0.1:1 Nets Atlantis vs Australia", "no team \"Atlantis\""},
      {"online-start", "no match is being played"},
      {"online-start soon", "online-start: the limit"},
  };
  for (const Case& c : cases) {
    int code = 0;
    const std::string out = testing_support::RunCricketOn(std::string(c.line) + "\n", code);
    EXPECT_NE(code, 0) << c.line;
    EXPECT_NE(out.find(c.reason), std::string::npos) << c.line << "\n" << out;
  }
}

// A relay that does not answer is said to be so, within the verb's bound.
TEST(OnlineMatchScript, ARelayThatDoesNotAnswerIsNamed) {
  int code = 0;
  const std::string out = testing_support::RunCricketOn("online-match 127.0.0.1:9 Nets India vs Australia\n", code);
  EXPECT_NE(code, 0);
  EXPECT_NE(out.find("the relay at 127.0.0.1:9 did not answer"), std::string::npos) << out;
}
