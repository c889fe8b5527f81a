// Two games with different seeds meet through the relay, one bats and one bowls live, each as a
// player does (the bowler picks his deliveries, the batsman swipes at each ball), and both end
// with the same score and the same six balls of the over.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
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

using Clock = std::chrono::steady_clock;

// One game reading its script from a pipe, so that the lines it gets after the match's start can
// depend on the side the toss gave it.
class Phone {
 public:
  Phone(const testing_support::TempFolder& folder, const std::string& name, int seed, const std::string& relay)
      : script_(folder.Path() / (name + ".fifo")), output_(folder.Path() / (name + ".out")) {
    ::mkfifo(script_.c_str(), 0600);
    pid_ = testing_support::Spawn({CRICKET_BINARY, "--headless", "--seed", std::to_string(seed), "--data-dir",
                                   (folder.Path() / name).string(), "--relay", relay, "--script", script_.string()},
                                  output_);
    lines_.open(script_);
  }
  ~Phone() {
    lines_.close();
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Phone(const Phone&) = delete;
  Phone& operator=(const Phone&) = delete;

  void Say(const std::string& lines) { lines_ << lines << std::flush; }
  void End() { lines_.close(); }
  std::string Output() const {
    std::ifstream in(output_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The first match of the pattern in what the game printed, waited for until the deadline.
  std::string Await(const std::regex& pattern, Clock::time_point deadline) const {
    std::smatch m;
    while (Clock::now() < deadline) {
      const std::string out = Output();
      if (std::regex_search(out, m, pattern)) return m[1];
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
  }
  int Wait(Clock::time_point deadline) {
    while (pid_ > 0 && Clock::now() < deadline) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }

 private:
  std::filesystem::path script_, output_;
  std::ofstream lines_;
  pid_t pid_ = -1;
};

constexpr int kBalls = 6;

std::string Batting() {
  std::string lines;
  for (int i = 0; i < kBalls; ++i)
    lines += "until Ball/BallObject active 90\nwait 0.4\nswipe 960 380 " + std::to_string(760 + 80 * i) +
             " 780 0.05\nuntil Ball/BallObject inactive 30\n";
  return lines;
}

std::string Bowling() {
  return "bowl straight 0.5 90\nbowl left 0.4 90\nbowl right 0.6 90\nbowl slow 0.5 90\nbowl straight 0.7 90\n"
         "bowl right 0.3 90\n";
}

// What both phones show once the balls are played: the score and the over's balls.
const char* kBallLog = "wait 15\ndump Canvas/HUD/ScorePanel/Score\ndump Canvas/HUD/ScorePanel/Overs\n"
                       "dump Canvas/HUD/OversBallsData\nquit\n";

std::string BallLog(const std::string& out) {
  const auto at = out.find("Score  text=");
  return at == std::string::npos ? std::string() : out.substr(at);
}

}  // namespace

TEST(TwoPhoneBalls, ABattingAndABowlingGameOfDifferentSeedsPlayTheSameBalls) {
  testing_support::RelayProcess relay({"--host", "127.0.0.1", "--port", "0"});
  ASSERT_FALSE(relay.address().empty()) << "the relay did not start";
  testing_support::TempFolder folder;
  Phone india(folder, "india", 3, relay.address());
  Phone australia(folder, "australia", 8, relay.address());
  india.Say("tutorial off\nonline-match " + relay.address() + " Nets India vs Australia 2\nonline-start 90\n");
  australia.Say("tutorial off\nonline-match " + relay.address() + " Nets Australia vs India 2\nonline-start 90\n");
  const auto deadline = Clock::now() + std::chrono::minutes(6);
  const std::regex side("online-start: first ball, (batting|bowling)");
  const std::string indiaSide = india.Await(side, deadline), australiaSide = australia.Await(side, deadline);
  ASSERT_FALSE(indiaSide.empty()) << india.Output();
  ASSERT_FALSE(australiaSide.empty()) << australia.Output();
  ASSERT_NE(indiaSide, australiaSide);
  for (auto [phone, batting] : {std::pair{&india, indiaSide == "batting"}, std::pair{&australia, australiaSide == "batting"}}) {
    // Played against each other, the games keep to the wall clock as phones do (both four times as
    // fast, so the over takes less of the suite's time).
    phone->Say("realtime speed 4\nrealtime on\n" + (batting ? Batting() : Bowling()) + kBallLog);
    phone->End();
  }
  EXPECT_EQ(india.Wait(deadline), 0) << india.Output();
  EXPECT_EQ(australia.Wait(deadline), 0) << australia.Output();
  const std::string indiaLog = BallLog(india.Output()), australiaLog = BallLog(australia.Output());
  ASSERT_FALSE(indiaLog.empty()) << india.Output();
  EXPECT_EQ(indiaLog, australiaLog);
  EXPECT_NE(indiaLog.find("Overs  text=\"1.0"), std::string::npos) << indiaLog;
  for (const Phone* phone : {&india, &australia})
    EXPECT_EQ(phone->Output().find("dropped"), std::string::npos) << phone->Output();
}
