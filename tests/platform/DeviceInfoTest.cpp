/*
 * Feeds fixed text to DeviceInfo's static parsers, so memory, model, system name and default route
 * are checked independently of the machine that runs the tests. The last two tests also read the
 * live machine through Get(), where the values are unknown beforehand and are checked for shape
 * and consistency. DeviceIdentifier is held against itself, a nearly equal input and an unkeyed
 * hash.
 */
#include "platform/DeviceInfo.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <fstream>
#include <regex>

#include "platform/DeviceIdentifier.h"
#include "platform/Runtime.h"

using namespace platform;

TEST(DeviceInfo, TheMemorySizeIsMemTotalInMegabytes) {
  struct Case {
    std::string meminfo;
    int megabytes;
  };
  // Kilobytes are divided by 1024 and the fraction dropped: 16315396 / 1024 is 15933.004, so
  // 15933. A missing line, a word, another unit or a negative amount gives 0.
  const Case cases[] = {
      {"MemTotal:       16315396 kB\nMemFree:         1000000 kB\n", 15933},
      {"MemFree: 1 kB\nMemTotal: 2097152 kB\n", 2048},
      {"MemTotal: 3146752 kB", 3073},
      {"MemFree: 1000 kB\n", 0},
      {"MemTotal: lots\n", 0},
      {"MemTotal: 4096 MB\n", 0},
      {"MemTotal: -5 kB\n", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceInfo::MemoryFromMeminfo(c.meminfo), c.megabytes) << c.meminfo;
}

TEST(DeviceInfo, TheModelAndTheOperatingSystemComeFromTheSystemsOwnWords) {
  EXPECT_EQ(DeviceInfo::ModelFrom("LENOVO\n", "20XW004QGE\n", "x86_64"), "LENOVO 20XW004QGE");
  // The product already starts with the maker here, so the maker is not put in front a second
  // time.
  EXPECT_EQ(DeviceInfo::ModelFrom("Dell Inc.\n", "Dell Inc. XPS 13\n", "x86_64"), "Dell Inc. XPS 13");
  EXPECT_EQ(DeviceInfo::ModelFrom("", "Standard PC (Q35 + ICH9, 2009)\n", "x86_64"), "Standard PC (Q35 + ICH9, 2009)");
  EXPECT_EQ(DeviceInfo::ModelFrom("", "", "aarch64"), "aarch64");
  EXPECT_EQ(DeviceInfo::ModelFrom("", "", ""), "Unknown");

  const std::string osRelease = "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n";
  EXPECT_EQ(DeviceInfo::OperatingSystemFrom(osRelease, "Linux", "6.1.0-18-amd64"),
            "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)");
  // PRETTY_NAMES must not pass for PRETTY_NAME: a match by prefix would answer "x". NAME is the
  // fallback, and single quotes are stripped like double ones.
  EXPECT_EQ(DeviceInfo::OperatingSystemFrom("NAME='Alpine Linux'\nPRETTY_NAMES=x\n", "Linux", "6.6"),
            "Alpine Linux (Linux 6.6)");
  EXPECT_EQ(DeviceInfo::OperatingSystemFrom("", "Linux", "6.6"), "Linux (Linux 6.6)");
}

TEST(DeviceInfo, TheInternetIsReachableByADefaultRouteOnAnInterfaceButTheLoopback) {
  const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
  const std::string defaultRoute = "eth0\t00000000\t010011AC\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
  // The gateway is all zeros but the destination is not, so looking for zeros anywhere in the row
  // would wrongly find a default route.
  const std::string subnet = "eth0\t000011AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n";
  const std::string ipv6Default =
      "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 "
      "00000400 00000001 00000000 00000003 wlan0\n";
  const std::string ipv6Unreachable =
      "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
      "ffffffff 00000001 00000000 00200200 lo\n";
  EXPECT_TRUE(DeviceInfo::HasDefaultRoute(header + subnet + defaultRoute, ""));
  EXPECT_FALSE(DeviceInfo::HasDefaultRoute(header + subnet, ipv6Unreachable));
  EXPECT_FALSE(DeviceInfo::HasDefaultRoute(header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", ""));
  // The IPv4 table has no rows, so IPv6 alone must answer, and the lo row in front must not end
  // the search.
  EXPECT_TRUE(DeviceInfo::HasDefaultRoute(header, ipv6Unreachable + ipv6Default));
  EXPECT_FALSE(DeviceInfo::HasDefaultRoute("", ""));
}

TEST(DeviceInfo, ThisMachinesFactsAreRead) {
  Runtime runtime;
  DeviceInfo& device = DeviceInfo::Get();
  EXPECT_GT(device.systemMemorySize(), 0);
  EXPECT_FALSE(device.deviceModel().empty());
  EXPECT_NE(device.operatingSystem().find("Linux"), std::string::npos) << device.operatingSystem();
  EXPECT_TRUE(std::regex_match(std::string(DeviceInfo::applicationVersion()), std::regex(R"(\d+\.\d+\.\d+)")));

  // SetFacts replaces what this same object answers, so the machine's own facts have to be checked
  // before it.
  device.SetFacts({.systemMemorySize = 2048, .deviceModel = "Phone", .operatingSystem = "Android OS 10"});
  EXPECT_EQ(device.systemMemorySize(), 2048);
  EXPECT_EQ(device.deviceModel(), "Phone");
  device.SetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(device.internetReachability(), NetworkReachability::NotReachable);
}

TEST(DeviceIdentifier, IsAKeyedHashOfTheMachineIdStableAndNeverTheIdItself) {
  const std::string machine = "3d1219c7c4c5404aaa1f6d2a48adfda4";
  const std::string id = DeviceIdentifier::Derive(machine);
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
  EXPECT_EQ(DeviceIdentifier::Derive(machine), id);
  EXPECT_NE(id, machine);
  EXPECT_NE(DeviceIdentifier::Derive("3d1219c7c4c5404aaa1f6d2a48adfda5"), id);
  // Keyed by the game: not the plain hash another program would make of the same id.
  unsigned char plain[16];
  // A null key of length 0 gives the unkeyed hash. At 16 bytes it makes 32 hex digits like the
  // identifier, so the two cannot differ merely in length.
  crypto_generichash(plain, sizeof plain, reinterpret_cast<const unsigned char*>(machine.data()), machine.size(),
                     nullptr, 0);
  char plainHex[33];
  sodium_bin2hex(plainHex, sizeof plainHex, plain, sizeof plain);
  EXPECT_NE(id, plainHex);

  std::string raw;
  std::ifstream("/etc/machine-id") >> raw;
  const std::string& live = DeviceIdentifier::Get();
  EXPECT_EQ(DeviceIdentifier::Get(), live);
  // Without the file raw stays empty and the block must be skipped: find returns 0 for an empty
  // string, which would fail the second check.
  if (!raw.empty()) {
    EXPECT_EQ(live, DeviceIdentifier::Derive(raw));
    EXPECT_EQ(live.find(raw), std::string::npos);
  }
}
