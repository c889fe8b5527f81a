/*
 * Signs the device in and posts scores through one Send helper, which numbers each request and
 * keeps its handle until a later send. A successful sign-in leaves the player token that
 * ReportScore puts in its Authorization header, so Authenticate has to succeed before a score can
 * go out.
 */
#include "backend/BackendGameServices.h"

#include "platform/DeviceIdentifier.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UrlOpener.h"

using platform::HttpReply;
using platform::HttpRequest;

std::optional<std::string> BackendGameServices::Activate() {
  if (!baseUrl_.starts_with("http://") && !baseUrl_.starts_with("https://"))
    return "the game services' address \"" + baseUrl_ + "\" is not http(s)";
  platform::Log::Message("game services on {}", baseUrl_);
  return std::nullopt;
}

std::string BackendGameServices::TokenOf(const HttpReply& reply) {
  if (reply.Failed()) return {};
  std::string error;
  const auto json = platform::Json::Parse(reply.body, error);
  // The body's own statusCode must be 200 too, so a reply that did not fail as a request can still
  // give no token.
  if (!json || !json->is_object() || json->value("statusCode", 0) != 200) return {};
  const auto data = json->find("data");
  if (data == json->end() || !data->is_object() || !data->contains("token") || !(*data)["token"].is_string())
    return {};
  return (*data)["token"].get<std::string>();
}

void BackendGameServices::Send(HttpRequest request, std::function<void(const HttpReply&)> done) {
  request.timeoutSeconds = kTimeoutSeconds;
  for (std::uint64_t id : *answered_) pending_.erase(id);
  answered_->clear();
  const std::uint64_t id = ++lastRequest_;
  pending_.emplace(
      id, platform::Runtime::Current().GetSystem<platform::HttpClient>().Send(
              std::move(request), [answered = answered_, id, done = std::move(done)](HttpReply reply) {
                // The callback co-owns the set of answered numbers, so this step does not touch
                // the object itself.
                answered->insert(id);
                done(reply);
              }));
}

void BackendGameServices::Authenticate(Done done) {
  if (authenticating_) return;
  authenticating_ = true;
  Send(HttpRequest::Post(baseUrl_ + kSignInPath, {{"player_id", platform::DeviceIdentifier::Get()}}),
       [this, done = std::move(done)](const HttpReply& reply) {
         authenticating_ = false;
         // Every reply replaces the token, so a failed sign-in also ends an earlier one. The flag
         // is cleared first, which lets done start another sign-in.
         playerToken_ = TokenOf(reply);
         if (reply.Failed()) platform::Log::Warning("game services sign-in failed: {}", reply.error);
         if (done) done(IsAuthenticated());
       });
}

void BackendGameServices::ReportScore(long long score, const std::string& leaderboardId, Done done) {
  // Without a token nothing is sent, and done hears false before this call returns.
  if (!IsAuthenticated()) {
    if (done) done(false);
    return;
  }
  HttpRequest request = HttpRequest::Post(
      baseUrl_ + kScoresPath, {{"leaderboard_id", leaderboardId}, {"score", std::to_string(score)}});
  request.headers.push_back({"Authorization", playerToken_});
  Send(std::move(request), [done = std::move(done)](const HttpReply& reply) {
    if (done) done(!reply.Failed());
  });
}

void BackendGameServices::ShowLeaderboardUI() {
  platform::UrlOpener::Get().OpenURL(baseUrl_ + kLeaderboardsPath);
}
