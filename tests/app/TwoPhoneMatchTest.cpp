// Two games with different seeds meet through the relay and play a networked one-day match of two
// overs on Easy to its result, each phone as a person plays it; then the same with the other
// phone batting first, and both over a lossy link. Both phones must end with the same ball log,
// innings, result and scorecards, and those must add up as a scorer's would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TwoPhoneMatchCheck.h"
#include "app/TwoPhones.h"
#include "platform/TempFolder.h"

namespace {

constexpr int kOvers = 2;

struct Setting {
  const char* name;
  std::vector<std::string> relay;
  int battingFirst;  // the phone that bats first, whoever wins the toss
};

class TwoPhoneMatch : public testing::TestWithParam<Setting> {};

TEST_P(TwoPhoneMatch, BothPhonesPlayTheSameMatchToItsResult) {
  const Setting& setting = GetParam();
  testing_support::TempFolder home;
  std::vector<std::string> relay{"--host", "127.0.0.1"};
  relay.insert(relay.end(), setting.relay.begin(), setting.relay.end());
  testing_support::TwoPhones phones(home.Path(), relay);
  ASSERT_TRUE(phones.ready()) << "the relay or a phone did not start";
  const char* sides[] = {"India vs Australia", "Australia vs India"};
  for (int n = 0; n < 2; ++n) {
    // Whoever wins the toss, the phone meant to bat first does.
    const char* choice = n == setting.battingFirst ? "bat" : "bowl";
    // Both games' clocks run four times a phone's, so the match takes a quarter of the time.
    ASSERT_TRUE(phones.Send(n, {"tutorial off", "realtime speed 4",
                                "online-match " + phones.relayAddress() + " Nets " + sides[n] + " " +
                                    std::to_string(kOvers),
                                std::string("online-start 90 ") + choice, "online-play 300",
                                "dump Canvas/BattingScoreCard"}));
  }
  const bool results = testing_support::twophone::BothReachTheResult(phones);
  phones.SendAll({"quit"});
  const int codes[] = {phones[0].Finish(), phones[1].Finish()};
  const std::string out[] = {phones[0].output(), phones[1].output()};
  // A phone that stops is read beside the other's output: where one waits, the other tells why.
  for (int n = 0; n < 2; ++n)
    EXPECT_EQ(codes[n], 0) << "phone " << n << "\n" << out[n] << "\nphone " << 1 - n << "\n" << out[1 - n];
  if (codes[0] != 0 || codes[1] != 0) return;
  EXPECT_TRUE(results) << out[0] << "\nphone 1\n" << out[1];
  testing_support::twophone::ExpectBatsFirst(out[setting.battingFirst]);

  testing_support::twophone::ExpectBothPhonesPlayedOneMatch(out[0], out[1], kOvers);
}

const std::vector<std::string> kLossy{"--drop", "0.1", "--delay-ms", "100"};

INSTANTIATE_TEST_SUITE_P(Relays, TwoPhoneMatch,
                         testing::Values(Setting{"Clean", {}, 0}, Setting{"CleanSwapped", {}, 1},
                                         Setting{"Lossy", kLossy, 0}, Setting{"LossySwapped", kLossy, 1}),
                         [](const testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

}  // namespace
