#pragma once
// Deployment settings of the backend, read from the environment so a build can point anywhere:
// CRICKET_BACKEND_URL (the base address) and CRICKET_VERSION_TOKEN (the version request's access
// token). The local backend server reads the same token setting.
#include <cstdlib>
#include <string>
#include <string_view>

class BackendSettings {
 public:
  static constexpr std::string_view kBaseUrlSetting = "CRICKET_BACKEND_URL";
  static constexpr std::string_view kDefaultBaseUrl = "http://127.0.0.1:8080/";
  static constexpr std::string_view kVersionTokenSetting = "CRICKET_VERSION_TOKEN";
  static constexpr std::string_view kDefaultVersionToken = "tulmbrook_yards_hqqZe_plovmar_snipe_jjjw8ub";

  // Always ends with "/", so paths append to it as they are.
  static std::string BaseUrl() {
    std::string url = Setting(kBaseUrlSetting, kDefaultBaseUrl);
    if (!url.ends_with('/')) url += '/';
    return url;
  }

  static std::string VersionToken() { return Setting(kVersionTokenSetting, kDefaultVersionToken); }

 private:
  static std::string Setting(std::string_view name, std::string_view fallback) {
    const char* value = std::getenv(std::string(name).c_str());
    return value && *value ? value : std::string(fallback);
  }
};
