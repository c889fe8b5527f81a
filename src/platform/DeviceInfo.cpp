/*
 * Turns the system's text files into the facts the game asks for. The constructor runs ReadFacts
 * once, which passes file contents to static parsers that work on the text alone and open no file
 * themselves. They look at string_views into the caller's text, so that text must outlive the
 * call. Reachability is instead read again over time: internetReachability keeps its last answer
 * with the time it was taken, and a stated value goes before both.
 */
#include "platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/DeviceIdentifier.h"
#include "platform/Runtime.h"

namespace platform {
namespace {

// A small file of the system's, whole; empty when it cannot be read. /proc and /sys files say
// their size as 0, so they are read to their end.
std::string SystemText(const char* path) {
  // A file that fails to open inserts nothing, so the result is an empty string, which the parsers
  // answer with their fallbacks.
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The value of KEY=VALUE in os-release, its quotes taken off.
std::string_view OsReleaseValue(std::string_view text, std::string_view key) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The '=' must follow the key at once, so "NAME" does not match a line such as "NAME_EXTRA=x";
    // the size test keeps that index inside the line.
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != '=') continue;
    std::string_view value = line.substr(key.size() + 1);
    // Quotes go only as a matching pair, and the size test keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

// Whether one line of a routing table names the default route on an interface but the loopback:
// ipv4 "IFACE DESTINATION ...", destination 00000000; ipv6 "DESTINATION PREFIX ... IFACE", a
// prefix of length 0.
bool DefaultRouteLine(std::string_view line, bool ipv6) {
  std::istringstream words{std::string(line)};
  std::vector<std::string> fields;
  for (std::string word; words >> word;) fields.push_back(word);
  // The interface is the tenth field of an IPv6 line. The loopback is left out because the kernel
  // can list a default entry on it with no network present.
  if (ipv6) return fields.size() >= 10 && fields[1] == "00" && fields[9] != "lo";
  return fields.size() >= 2 && fields[0] != "lo" && fields[0] != "Iface" && fields[1] == "00000000";
}

bool AnyDefaultRoute(std::string_view table, bool ipv6) {
  while (!table.empty()) {
    const auto end = table.find('\n');
    if (DefaultRouteLine(table.substr(0, end), ipv6)) return true;
    table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
  }
  return false;
}

}  // namespace

DeviceInfo::DeviceInfo(Runtime&) : facts_(ReadFacts()) {}

DeviceInfo& DeviceInfo::Get() { return Runtime::Current().GetSystem<DeviceInfo>(); }

const std::string& DeviceInfo::deviceUniqueIdentifier() { return DeviceIdentifier::Get(); }

std::string_view DeviceInfo::applicationVersion() { return CRICKET_VERSION; }

NetworkReachability DeviceInfo::internetReachability() {
  // A stated value returns before the cache is touched, so withdrawing it brings back the system's
  // own answer.
  if (statedReachability_) return *statedReachability_;
  const auto now = std::chrono::steady_clock::now();
  // No stored time means the first call always reads. After a read at 0 s, a call at 2.9 s gets
  // the kept answer and one at 3 s reads the tables again.
  if (!reachabilityRead_ || now - *reachabilityRead_ >= kReachabilityRefresh) {
    reachabilityRead_ = now;
    reachability_ = HasDefaultRoute(SystemText("/proc/net/route"), SystemText("/proc/net/ipv6_route"))
                        ? NetworkReachability::ReachableViaLocalAreaNetwork
                        : NetworkReachability::NotReachable;
  }
  return reachability_;
}

DeviceFacts DeviceInfo::ReadFacts() {
  utsname system{};
  // A failed uname leaves empty strings, for which the parsers have their own defaults.
  if (::uname(&system) != 0) system = {};
  return {.systemMemorySize = MemoryFromMeminfo(SystemText("/proc/meminfo")),
          .deviceModel = ModelFrom(SystemText("/sys/class/dmi/id/sys_vendor"),
                                   SystemText("/sys/class/dmi/id/product_name"), system.machine),
          .operatingSystem = OperatingSystemFrom(SystemText("/etc/os-release"), system.sysname, system.release)};
}

int DeviceInfo::MemoryFromMeminfo(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemTotal:";
  const auto at = meminfo.find(kKey);
  if (at == std::string_view::npos) return 0;
  // from_chars skips no leading blanks, so the padding after the key has to go first.
  std::string_view rest = Trim(meminfo.substr(at + kKey.size()));
  long long kilobytes = 0;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
  if (ec != std::errc() || kilobytes <= 0) return 0;
  rest = Trim(rest.substr(static_cast<std::size_t>(end - rest.data())));
  if (!rest.starts_with("kB")) return 0;
  // "MemTotal: 16384000 kB" gives 16384000 / 1024 = 16000; a result too large for int is held at
  // its maximum.
  return static_cast<int>(std::min<long long>(kilobytes / 1024, std::numeric_limits<int>::max()));
}

std::string DeviceInfo::ModelFrom(std::string_view vendor, std::string_view product, std::string_view machine) {
  vendor = Trim(vendor);
  product = Trim(product);
  // Without a product name the vendor is ignored, even when it is known.
  if (product.empty()) return machine.empty() ? std::string("Unknown") : std::string(Trim(machine));
  // Avoids naming the vendor twice: "Acme" with "Acme Book" stays "Acme Book", while "Acme" with
  // "Book" becomes "Acme Book".
  if (vendor.empty() || product.starts_with(vendor)) return std::string(product);
  return std::string(vendor) + " " + std::string(product);
}

std::string DeviceInfo::OperatingSystemFrom(std::string_view osRelease, std::string_view kernelName,
                                            std::string_view kernelRelease) {
  std::string_view name = OsReleaseValue(osRelease, "PRETTY_NAME");
  if (name.empty()) name = OsReleaseValue(osRelease, "NAME");
  std::string text(name.empty() ? (kernelName.empty() ? std::string_view("Linux") : kernelName) : name);
  // For the name "Example OS", kernel "Linux" and release "6.1" the text is "Example OS (Linux
  // 6.1)".
  if (!kernelRelease.empty()) text += " (" + std::string(kernelName.empty() ? "Linux" : kernelName) + " " +
                                      std::string(kernelRelease) + ")";
  return text;
}

bool DeviceInfo::HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes) {
  return AnyDefaultRoute(ipv4Routes, false) || AnyDefaultRoute(ipv6Routes, true);
}

}  // namespace platform
