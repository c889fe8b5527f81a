#pragma once
// The menu's online screens as a player walks them, in script lines for phones that meet through
// the relay, and the readings of what the phones print: the status line, its fields, the room code.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/TwoPhones.h"

namespace testing_support::online {


inline constexpr const char* kOnlineModes = "Canvas/HomeScreen/ModeScreens/OnlineModes/";
inline constexpr const char* kChallenge = "Canvas/ChallengePanel/";

// The menu with the team's eleven, on the online tab once the service has been reached.
inline std::vector<std::string> OnlineHome(const std::string& team) {
  return {"tutorial off",
          "menu " + team,
          "wait 0.5",
          "click Canvas/HomeScreen/ModeTabs/OnlineTab",
          std::string("online-until ") + kOnlineModes + "ChallengeButton/Cover inactive 20"};
}

inline std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The last "online:" line that names the scene.
inline std::string StatusIn(const std::string& output, const std::string& scene) {
  const std::string mark = "online: scene=" + scene;
  const std::size_t at = output.rfind(mark);
  if (at == std::string::npos) return {};
  return output.substr(at, output.find('\n', at) - at);
}

inline std::string Field(const std::string& status, const std::string& name) {
  std::smatch match;
  // A value runs up to the next " word=" (team and player names hold spaces).
  const std::regex pattern(" " + name + "=(.*?)(?= [a-z]+=|$)");
  return std::regex_search(status, match, pattern) ? match[1].str() : std::string();
}

// The seven-digit room code the host's start page shows.
inline std::string RoomCode(testing_support::ScriptPipe& host) {
  host.Send(std::string("dump ") + kChallenge + "StartPage/RoomCode/Code");
  if (!host.WaitFor("Code  text=\"")) return {};
  std::smatch match;
  const std::string out = host.output();
  const std::regex code("Code  text=\"([0-9]{7})\"");
  return std::regex_search(out, match, code) ? match[1].str() : std::string();
}

// The properties page's choices of a five-over room on a green pitch at night.
inline std::vector<std::string> FiveOversGreenAtNight() {
  return {std::string("click ") + kChallenge + "PropertiesPage/Overs/Options/Option1",
          std::string("click ") + kChallenge + "PropertiesPage/Pitch/Options/Option2",
          std::string("click ") + kChallenge + "PropertiesPage/Time/Options/Option1"};
}

// The host (phone 0, India, unless told) makes a room with the choices (a five-over room on a
// green pitch at night unless told), confirming the fee's pop-up; returns its code.
inline std::string HostChallenge(TwoPhones& phones, std::size_t phone = 0, const std::string& team = "India",
                                 const std::vector<std::string>& choices = FiveOversGreenAtNight()) {
  std::vector<std::string> lines =
      Join(OnlineHome(team), {std::string("click ") + kOnlineModes + "ChallengeButton",
                              std::string("online-until ") + kChallenge + "SelectPage 20", "layout-check",
                              std::string("click ") + kChallenge + "SelectPage/CreateButton"});
  lines = Join(Join(lines, choices), {"layout-check", std::string("click ") + kChallenge + "PropertiesPage/CreateButton",
                                      "dump Canvas/PopUps/Parent/MatchInfoPanel",
                                      "click Canvas/PopUps/Parent/MatchInfoPanel/PlayButton",
                                      std::string("online-until ") + kChallenge + "StartPage/RoomCode 20", "layout-check"});
  phones.Send(phone, lines);
  return RoomCode(phones[phone]);
}

// The friend types the code on the join page and joins.
inline void JoinByCode(TwoPhones& phones, std::size_t phone, const std::string& team, const std::string& code) {
  phones.Send(phone, Join(OnlineHome(team),
                          {std::string("click ") + kOnlineModes + "ChallengeButton",
                           std::string("online-until ") + kChallenge + "SelectPage 20",
                           std::string("click ") + kChallenge + "SelectPage/JoinButton", "layout-check",
                           std::string("type ") + kChallenge + "JoinPage/CodeInput " + code,
                           std::string("click ") + kChallenge + "JoinPage/JoinNowButton"}));
}

// The friend (phone 1, Australia) in the host's room, each phone's start page showing; the room's code.
inline std::string FriendInHostsRoom(TwoPhones& phones) {
  const std::string code = HostChallenge(phones);
  if (code.size() != 7) return {};
  JoinByCode(phones, 1, "Australia", code);
  phones.Send(1, {std::string("online-until ") + kChallenge + "StartPage/HostAwaited 20", "layout-check", "online"});
  phones.Send(0, {std::string("online-until ") + kChallenge + "StartPage/StartButton 20", "layout-check", "online"});
  if (!phones[1].WaitFor("online: scene=MenuScene") || !phones[0].WaitFor("players=2")) return {};
  return code;
}

// The host presses Start on the start page; both phones load the match of that room with the
// host's five overs, green pitch and night, each the other's opponent.
inline void BothLoadTheHostsMatch(TwoPhones& phones, const std::string& code) {
  phones.Send(0, {std::string("click ") + kChallenge + "StartPage/StartButton", "online-wait 2", "online"});
  phones.Send(1, {"online-wait 3", "online"});
  ASSERT_TRUE(phones.WaitForAll("online: scene=Gameplay")) << phones[0].output() << phones[1].output();
  const std::string host = StatusIn(phones[0].output(), "Gameplay");
  const std::string guest = StatusIn(phones[1].output(), "Gameplay");
  for (const std::string& status : {host, guest}) {
    EXPECT_EQ(Field(status, "room"), code) << status;
    EXPECT_EQ(Field(status, "networked"), "1") << status;
    EXPECT_EQ(Field(status, "type"), "3") << status;
    EXPECT_EQ(Field(status, "overs"), "5") << status;
    EXPECT_EQ(Field(status, "pitch"), "2") << status;
    EXPECT_EQ(Field(status, "time"), "1") << status;
  }
  EXPECT_EQ(Field(host, "my"), Field(guest, "enemy"));
  EXPECT_EQ(Field(host, "enemy"), Field(guest, "my"));
}

// One toss for both: one phone bats, the other bowls, and both see the same three players out.
inline void BothReachOneFirstBall(TwoPhones& phones) {
  phones.SendAll({"online-start 50"});
  ASSERT_TRUE(phones.WaitForAll("online-start: first ball")) << phones[0].output() << phones[1].output();
  const std::regex firstBall("online-start: first ball, (batting|bowling): (.+)\n");
  std::smatch a, b;
  const std::string outA = phones[0].output(), outB = phones[1].output();
  ASSERT_TRUE(std::regex_search(outA, a, firstBall) && std::regex_search(outB, b, firstBall)) << outA << outB;
  EXPECT_NE(a[1], b[1]);
  EXPECT_EQ(a[2], b[2]);
}

}  // namespace testing_support::online
