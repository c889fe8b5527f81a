#pragma once
// What the game knows of the machine it runs on: the memory size (/proc/meminfo), the model
// (/sys/class/dmi/id), the operating system (/etc/os-release and uname), read once per runtime;
// the unique identifier (DeviceIdentifier), the application's version, and whether the internet
// is reachable, a look at the routing tables (a default route on an interface other than the
// loopback) taken at most every few seconds, so no frame waits on the network. Tests and machines
// that report odd facts may state them instead.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

struct DeviceFacts {
  int systemMemorySize = 0;  // megabytes; 0 when the system does not say
  std::string deviceModel;
  std::string operatingSystem;
};

class DeviceInfo : public RuntimeSystem {
 public:
  static constexpr std::chrono::seconds kReachabilityRefresh{3};

  explicit DeviceInfo(Runtime& runtime);
  // The live runtime's.
  static DeviceInfo& Get();

  int systemMemorySize() const { return facts_.systemMemorySize; }
  const std::string& deviceModel() const { return facts_.deviceModel; }
  const std::string& operatingSystem() const { return facts_.operatingSystem; }
  static const std::string& deviceUniqueIdentifier();
  // The project's version, as the build gives it ("1.0.0").
  static std::string_view applicationVersion();
  NetworkReachability internetReachability();

  void SetFacts(DeviceFacts facts) { facts_ = std::move(facts); }
  // A stated reachability, or nothing for the system's own.
  void SetReachability(std::optional<NetworkReachability> stated) { statedReachability_ = stated; }

  // The system's facts now.
  static DeviceFacts ReadFacts();
  // MemTotal in megabytes; 0 when the text has none.
  static int MemoryFromMeminfo(std::string_view meminfo);
  // "VENDOR PRODUCT" of the firmware's tables, else the machine's architecture.
  static std::string ModelFrom(std::string_view vendor, std::string_view product, std::string_view machine);
  // PRETTY_NAME of os-release, else its NAME, else the kernel's name; with the kernel's release.
  static std::string OperatingSystemFrom(std::string_view osRelease, std::string_view kernelName,
                                         std::string_view kernelRelease);
  // Whether /proc/net/route or /proc/net/ipv6_route has a default route on an interface but "lo".
  static bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);

 private:
  DeviceFacts facts_;
  std::optional<NetworkReachability> statedReachability_;
  NetworkReachability reachability_ = NetworkReachability::NotReachable;
  std::optional<std::chrono::steady_clock::time_point> reachabilityRead_;
};

}  // namespace platform
