#pragma once
// A local backend server on a free loopback port, and one with a registered account whose token
// sits in a game's data folder as a sign-up leaves it (on a folder whose start-up migrations
// already ran, so the first start keeps the store). The games started meanwhile talk to it.
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "backend-server/BackendServer.h"
#include "backend-server/SqliteStorage.h"
#include "backend/BackendSettings.h"
#include "backend/RawHttp.h"
#include "data/PF_BackendData.h"
#include "menus/SplashSequence.h"
#include "platform/DataFolder.h"
#include "platform/PlainPrefs.h"
#include "platform/PrefsStore.h"
#include "platform/ScopedEnv.h"
#include "platform/SecurePrefs.h"

namespace testing_support {

// A local backend server on a free loopback port (cheap password hashing), which every game
// started while it lives talks to.
class LocalBackendServer {
 public:
  explicit LocalBackendServer(const std::filesystem::path& folder) : server_(Options(folder)) {
    if (server_.Start() == 0) return;
    url_ = std::make_unique<ScopedEnv>(std::string(BackendSettings::kBaseUrlSetting), server_.BaseUrl());
  }

  bool running() const { return url_ != nullptr; }
  int port() const { return server_.port(); }
  BackendServer& server() { return server_; }

  static BackendServer::Options Options(const std::filesystem::path& folder) {
    BackendServer::Options options;
    options.storage = std::make_shared<SqliteStorage>(folder / "backend.sqlite3", 2);
    options.versionToken = std::string(BackendSettings::kDefaultVersionToken);
    options.store.passwordOpsLimit = crypto_pwhash_OPSLIMIT_MIN;
    options.store.passwordMemLimit = crypto_pwhash_MEMLIMIT_MIN;
    return options;
  }

 private:
  BackendServer server_;
  std::unique_ptr<ScopedEnv> url_;
};

class AccountOnLocalServer {
 public:
  AccountOnLocalServer(const std::filesystem::path& serverFolder, const std::filesystem::path& gameFolder)
      : server_(serverFolder) {
    if (!server_.running()) return;
    token = RawHttp(server_.port())
                .Post("/api/v1/auth/register", "",
                      {{"username", "ann"}, {"password", "pass-ann"}, {"device_id", "d"}, {"device_type", "Desktop"}})
                .Json()["data"]["token"];
    platform::DataFolder::SetPath(gameFolder);
    for (std::string_view flag : SplashSequence::kMigrationFlags) platform::PlainPrefs::SetInt(flag, 1);
    platform::SecurePrefs::SetString(PF_BackendData::TOKEN, token);
    platform::PrefsStore::Instance().Close();
  }

  bool running() const { return !token.empty(); }
  int port() const { return server_.port(); }
  // The account's profile as the server holds it: "userStat", "teamMatch", "purchase".
  nlohmann::json Profile() { return RawHttp(server_.port()).Get("/api/v1/getProfile", token).Json()["data"]; }

  std::string token;

 private:
  LocalBackendServer server_;
};

}  // namespace testing_support
