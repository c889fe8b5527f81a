#pragma once
// The game's menu on a fresh data folder talking to a local backend server on a free loopback
// port (cheap password hashing, requests recorded), with what the account tests read and do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AccountOnLocalServer.h"
#include "backend/RawHttp.h"
#include "backend/UserRegistrationController.h"
#include "menus/MenuFixture.h"
#include "menus/PopUpsManager.h"
#include "platform/HttpPump.h"
#include "platform/ScopedEnv.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace testing_support {

class AccountScreenFixture : public MenuFixture {
 protected:
  static constexpr const char* kSignUp = "Canvas/AccountScreen/SignUpPanel";
  static constexpr const char* kConfirmation = "Canvas/AccountScreen/ConfirmationPanel";

  AccountScreenFixture() : server(Options(serverFolder_.Path())) {
    server.Start();
    url_ = std::make_unique<ScopedEnv>(std::string(BackendSettings::kBaseUrlSetting), server.BaseUrl());
  }

  static BackendServer::Options Options(const std::filesystem::path& folder) {
    BackendServer::Options options = LocalBackendServer::Options(folder);
    options.recordRequests = true;
    return options;
  }

  static UserRegistrationController& Account() { return *UserRegistrationController::GetInstance(); }

  // The two fields as the player types them.
  void Type(const std::string& name, const std::string& password) {
    Find(std::string(kSignUp) + "/NameField")->GetComponent<platform::ui::InputField>()->SetText(name);
    Find(std::string(kSignUp) + "/PasswordField")->GetComponent<platform::ui::InputField>()->SetText(password);
  }

  bool WaitFor(const std::function<bool()>& done, double wallSeconds = 10) {
    return PumpUntil(runtime, done, wallSeconds);
  }

  // The pop-up hub's message dialog: "HEADING / message", or "" while it is hidden.
  static std::string Dialog() {
    PopUpsManager* hub = PopUpsManager::Instance();
    if (!hub || !hub->errorPanel || !hub->errorPanel->activeInHierarchy()) return {};
    return hub->headingrMsg->text() + " / " + hub->errorMsg->text();
  }

  // "METHOD path" of each request the server received, but the wallet's pushes.
  std::vector<std::string> Requests() const {
    std::vector<std::string> seen;
    for (const auto& request : server.Requests())
      if (request.path != "/api/v1/player_stat/item") seen.push_back(request.method + " " + request.path);
    return seen;
  }
  bool Received(const std::string& request) const {
    const auto seen = Requests();
    return std::find(seen.begin(), seen.end(), request) != seen.end();
  }

  // An account made straight on the server; its token.
  std::string Register(const std::string& name, const std::string& password) {
    return RawHttp(server.port())
        .Post("/api/v1/auth/register", "",
              {{"username", name}, {"password", password}, {"device_id", "d"}, {"device_type", "Desktop"}})
        .Json()["data"]["token"];
  }
  nlohmann::json Profile(const std::string& token) {
    return RawHttp(server.port()).Get("/api/v1/getProfile", token).Json()["data"];
  }

  TempFolder serverFolder_;
  BackendServer server;
  std::unique_ptr<ScopedEnv> url_;
};

}  // namespace testing_support
