// The account run as a player runs it, against the local backend server: a sign-up on one fresh
// data folder and a two-over match there, then a login on another fresh folder, which finds the
// same wallet, statistics and team.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "AccountOnLocalServer.h"
#include "RunCricket.h"

namespace {

using testing_support::TempFolder;

std::string Script(const char* name) { return std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/" + name; }

// The first line holding the fragment, from the fragment on; "" when none does.
std::string LineFrom(const std::string& output, const std::string& fragment, std::size_t after = 0) {
  const auto at = output.find(fragment, after);
  if (at == std::string::npos) return {};
  return output.substr(at, output.find('\n', at) - at);
}

// The dump of the statistics' table that the script ends with.
std::string StatsTable(const std::string& output) {
  const auto at = output.rfind("SinglePlayerView");
  return at == std::string::npos ? std::string() : output.substr(at);
}

TEST(AccountScript, ASignedUpPlayersMatchComesBackOnAnotherDevice) {
  TempFolder temp;
  testing_support::LocalBackendServer backend(temp.Path());
  ASSERT_TRUE(backend.running());

  int exitCode = -1;
  const std::string signUp = testing_support::RunCricketIn(temp.Path() / "first", Script("account-sign-up.script"),
                                                           exitCode, "--seed 3");
  ASSERT_EQ(exitCode, 0) << signUp;
  EXPECT_NE(signUp.find("Heading  text=\"REGISTER SUCCESSFULLY!\""), std::string::npos) << signUp;
  EXPECT_NE(signUp.find("LogoutButton  button"), std::string::npos) << signUp;
  EXPECT_NE(signUp.find("LoginButton (inactive)"), std::string::npos) << signUp;
  const std::string wallet = LineFrom(signUp, "wallet: ");
  ASSERT_FALSE(wallet.empty()) << signUp;
  EXPECT_NE(StatsTable(signUp).find("Played  text=\"1\""), std::string::npos) << signUp;

  const std::string logIn = testing_support::RunCricketIn(temp.Path() / "second", Script("account-log-in.script"),
                                                          exitCode, "--seed 4");
  ASSERT_EQ(exitCode, 0) << logIn;
  EXPECT_NE(logIn.find("Heading  text=\"LOGIN SUCCESSFULLY!\""), std::string::npos) << logIn;
  const auto welcome = logIn.find("LOGIN SUCCESSFULLY!");
  EXPECT_EQ(LineFrom(logIn, "Name  text=", welcome), "Name  text=\"India\"") << logIn;
  EXPECT_EQ(LineFrom(logIn, "wallet: "), wallet) << logIn;
  EXPECT_EQ(StatsTable(logIn), StatsTable(signUp));
  // Neither the token nor the password is ever printed.
  for (const std::string& output : {signUp, logIn}) {
    EXPECT_EQ(output.find("zeds-password"), std::string::npos);
    EXPECT_EQ(output.find("Authorization"), std::string::npos);
  }
}

}  // namespace
