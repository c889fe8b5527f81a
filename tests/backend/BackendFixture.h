#pragma once
// A runtime with the backend client pointed at a local backend server started on a free port, a
// temporary data folder for the stores, a main menu holding an eleven, and a log of every event
// of the client as it is raised.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend-server/BackendServer.h"
#include "backend-server/SqliteStorage.h"
#include "backend/BackendSettings.h"
#include "backend/BackendTemplates.h"
#include "backend/QBWPFBackend.h"
#include "data/PF_BackendData.h"
#include "menus/GameMenuManager.h"
#include "platform/DataFolder.h"
#include "platform/HttpPump.h"
#include "platform/PrefsStore.h"
#include "platform/Runtime.h"
#include "platform/ScopedEnv.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"

namespace testing_support {

// A server on a fresh SQLite file in `folder` that records what it receives and accepts the game's
// shipped version token.
inline BackendServer::Options RecordingServerOptions(const std::filesystem::path& folder) {
  BackendServer::Options options;
  options.storage = std::make_shared<SqliteStorage>(folder / "backend.sqlite3", 2);
  options.versionToken = std::string(BackendSettings::kDefaultVersionToken);
  options.recordRequests = true;
  options.http.workers = 4;
  return options;
}

using Event = QBWPFBackend::BackendEvent;

// Every event of the client by its name.
inline std::vector<std::pair<std::string, Event*>> BackendEvents() {
  using B = QBWPFBackend;
  return {{"onPostRegisterComplete", &B::onPostRegisterComplete},
          {"onPostRegisterFailed", &B::onPostRegisterFailed},
          {"onPostLoginComplete", &B::onPostLoginComplete},
          {"onPostLoginFailed", &B::onPostLoginFailed},
          {"onGetProfileComplete", &B::onGetProfileComplete},
          {"onGetProfileFailed", &B::onGetProfileFailed},
          {"onGetProfileComplete_Register", &B::onGetProfileComplete_Register},
          {"onGetProfileFailed_Register", &B::onGetProfileFailed_Register},
          {"OnGetUserStatsComplete", &B::OnGetUserStatsComplete},
          {"OnGetUserStatsFailed", &B::OnGetUserStatsFailed},
          {"onPostPlayerStatsUpdateComplete", &B::onPostPlayerStatsUpdateComplete},
          {"onPostPlayerStatsUpdateFailed", &B::onPostPlayerStatsUpdateFailed},
          {"onGetScoresComplete", &B::onGetScoresComplete},
          {"onGetScoresFailed", &B::onGetScoresFailed},
          {"onGetTeamMatchComplete", &B::onGetTeamMatchComplete},
          {"onGetTeamMatchFailed", &B::onGetTeamMatchFailed},
          {"onGetTeamWiseResultComplete", &B::onGetTeamWiseResultComplete},
          {"onGetTeamWiseResultFailed", &B::onGetTeamWiseResultFailed},
          {"onPostTeamMatchStatsUpdateComplete", &B::onPostTeamMatchStatsUpdateComplete},
          {"onPostTeamMatchStatsUpdateFailed", &B::onPostTeamMatchStatsUpdateFailed},
          {"OnGetVersionComplete", &B::OnGetVersionComplete},
          {"OnGetVersionFailed", &B::OnGetVersionFailed},
          {"OnPostUpdatePurchaseComplete", &B::OnPostUpdatePurchaseComplete},
          {"OnPostUpdatePurchaseFailed", &B::OnPostUpdatePurchaseFailed},
          {"OnPostUserCurrencyComplete", &B::OnPostUserCurrencyComplete},
          {"OnPostUserCurrencyFailed", &B::OnPostUserCurrencyFailed}};
}

struct RaisedEvent {
  std::string name;
  std::string text;
};

// Listens to every event while it lives.
class EventLog {
 public:
  EventLog() {
    for (auto& [name, event] : BackendEvents())
      listeners_.emplace_back(event, event->AddListener([this, name = name](const std::string& text) {
        raised.push_back({name, text});
      }));
  }
  ~EventLog() {
    for (auto& [event, id] : listeners_) event->RemoveListener(id);
  }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const RaisedEvent& e : raised) names.push_back(e.name);
    return names;
  }

  std::vector<RaisedEvent> raised;

 private:
  std::vector<std::pair<Event*, platform::ui::ListenerId>> listeners_;
};

class BackendFixture : public ::testing::Test {
 protected:
  BackendFixture() : server(RecordingServerOptions(temp_.Path())) {
    platform::DataFolder::SetPath(temp_.Path() / "data");
    BackendTemplates::Register(runtime);
    EXPECT_NE(server.Start(), 0) << "the backend server cannot listen";
    url_ = std::make_unique<ScopedEnv>(std::string(BackendSettings::kBaseUrlSetting), server.BaseUrl());
    menu = &runtime.CreateObject("Menu").AddComponent<GameMenuManager>();
    menu->SelectedTeamName = "India";
    for (const char* name : {"Arun Rao", "Dev Shah"}) {
      auto player = std::make_shared<PF_Player>();
      player->playerName = name;
      menu->myTopEleven.push_back(player);
    }
    backend = QBWPFBackend::GetInstance();
  }
  ~BackendFixture() override {
    server.Stop();
    platform::PrefsStore::Instance().Close();
  }

  // Pumps until `count` events have been raised in all.
  bool WaitForEvents(std::size_t count, double wallSeconds = 10) {
    return PumpUntil(
        runtime, [&] { return events.raised.size() >= count; }, wallSeconds);
  }

  // Registers the user through the client and stores the account token as the account screen does.
  std::string SignUp(const std::string& userName) {
    const std::size_t before = events.raised.size();
    backend->RegisterUser(userName, "secret-password");
    EXPECT_TRUE(WaitForEvents(before + 1));
    const auto reply = platform::Json::Value::parse(events.raised.back().text);
    const std::string token = reply["data"]["token"];
    platform::SecurePrefs::SetString(PF_BackendData::TOKEN, token);
    events.raised.clear();
    server.ClearRequests();
    return token;
  }

  TempFolder temp_;
  // The client's version token is the shipped one, whatever the environment says.
  ScopedEnv versionToken_{std::string(BackendSettings::kVersionTokenSetting), std::nullopt};
  BackendServer server;
  std::unique_ptr<ScopedEnv> url_;
  platform::Runtime runtime;
  EventLog events;
  GameMenuManager* menu = nullptr;
  QBWPFBackend* backend = nullptr;
};

}  // namespace testing_support
