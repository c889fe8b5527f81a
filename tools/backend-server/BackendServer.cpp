#include "backend-server/BackendServer.h"

#include <httplib.h>
#include <sodium.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "backend-server/BackendStore.h"

namespace {

using Fault = BackendServer::Fault;
using Reply = BackendStore::Reply;
using Json = BackendStore::Json;

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMaxBody = 1u << 20;
constexpr auto kStartLimit = std::chrono::seconds(5);
// A reply cut off in the middle of its document.
constexpr std::string_view kMalformedBody = R"({"statusCode":200,"data":{"userStat":{"batsman":)";

std::string Decode(const std::string& text) {
  return httplib::detail::decode_url(text, true);
}

// "a=1&b=2" into its fields, decoded, in order.
BackendServer::Fields SplitFields(std::string_view text) {
  BackendServer::Fields fields;
  while (!text.empty()) {
    const auto amp = text.find('&');
    const std::string_view part = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    if (part.empty()) continue;
    const auto equals = part.find('=');
    const std::string name(part.substr(0, equals));
    const std::string value(equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1));
    fields.emplace_back(Decode(name), Decode(value));
  }
  return fields;
}

std::optional<std::string> Find(const BackendServer::Fields& fields, std::string_view name, bool anyCase) {
  for (const auto& [key, value] : fields) {
    const bool same = anyCase
                          ? key.size() == name.size() && strncasecmp(key.data(), name.data(), key.size()) == 0
                          : key == name;
    if (same) return value;
  }
  return std::nullopt;
}

BackendServer::Received Describe(const httplib::Request& request, const std::string& body) {
  BackendServer::Received received;
  received.method = request.method;
  received.target = request.target;
  received.path = request.path;
  if (const auto mark = request.target.find('?'); mark != std::string::npos)
    received.query = SplitFields(std::string_view(request.target).substr(mark + 1));
  for (const auto& [name, value] : request.headers) received.headers.emplace_back(name, value);
  if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
    received.form = SplitFields(body);
  return received;
}

Json Status(int code, std::string_view message) {
  return {{"statusCode", code}, {"message", message}};
}

void Write(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(reply.body.dump(), "application/json");
}

}  // namespace

std::optional<std::string> BackendServer::Received::Header(std::string_view name) const {
  return Find(headers, name, true);
}
std::optional<std::string> BackendServer::Received::Query(std::string_view name) const {
  return Find(query, name, false);
}
std::optional<std::string> BackendServer::Received::Form(std::string_view name) const {
  return Find(form, name, false);
}

struct BackendServer::Impl {
  enum class Gate { Open, Account, Version };
  struct Call {
    const Received& request;
    BackendStore::Account* account;
    const httplib::Request& raw;

    std::string Form(std::string_view name) const { return request.Form(name).value_or(""); }
    std::string Query(std::string_view name) const { return request.Query(name).value_or(""); }
  };
  using Handler = std::function<Reply(BackendStore&, const Call&)>;

  Options options;
  httplib::Server server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  std::condition_variable released;
  bool stopping = false;
  std::map<std::string, Fault> faults;
  std::vector<Received> requests;
  BackendStore store;

  explicit Impl(Options given) : options(std::move(given)) {
    server.set_keep_alive_timeout(1);
    server.set_payload_max_length(kMaxBody);
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
          Write(response, {500, Status(500, "Internal server error")});
        });
    Routes();
  }

  void Get(const char* pattern, Gate gate, Handler handler) {
    server.Get(pattern, [this, gate, handler](const httplib::Request& request, httplib::Response& response) {
      Serve(request, response, {}, gate, handler);
    });
  }

  // Posts read their body themselves: the library's own form reader refuses bodies past a few
  // kilobytes, and documents are larger.
  void Post(const char* pattern, Gate gate, Handler handler) {
    server.Post(pattern, [this, gate, handler](const httplib::Request& request, httplib::Response& response,
                                               const httplib::ContentReader& reader) {
      std::string body;
      reader([&body](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= kMaxBody;
      });
      Serve(request, response, body, gate, handler);
    });
  }

  void Routes() {
    Post("/api/v1/auth/register", Gate::Open, [](BackendStore& store, const Call& call) {
      return store.Register(call.Form("username"), call.Form("password"), call.Form("device_id"),
                            call.Form("device_type"));
    });
    Post("/api/v1/auth/login", Gate::Open, [](BackendStore& store, const Call& call) {
      return store.Login(call.Form("username"), call.Form("password"));
    });
    Get("/api/v1/getProfile", Gate::Account,
        [](BackendStore& store, const Call& call) { return store.Profile(*call.account); });
    Get("/api/v1/player_stat/get_by_user", Gate::Account,
        [](BackendStore& store, const Call& call) { return store.UserStats(*call.account); });
    Post("/api/v1/player_stat", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.PostUserStats(*call.account, call.Form("userStat"));
    });
    Get("/api/v1/player_stat/get_by_query", Gate::Account, [](BackendStore& store, const Call& call) {
      BackendStore::Query query(call.request.query.begin(), call.request.query.end());
      return store.Leaderboard(*call.account, query);
    });
    Get(R"(/api/v1/team_match/get_by_team/(.*))", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.TeamMatch(*call.account, call.raw.matches[1], call.Query("filter"));
    });
    Get("/api/v1/team_match/list", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.TeamList(*call.account, call.Query("filter"));
    });
    Post("/api/v1/team_match", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.PostTeamMatch(*call.account, call.Form("teamStat"));
    });
    Get("/api/v1/version", Gate::Version, [](BackendStore&, const Call&) {
      return Reply{200, {{"statusCode", 200}, {"message", "OK"}, {"data", {{"version", "1.0.0"}}}}};
    });
    Post("/api/v1/purchase", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.PostPurchases(*call.account, call.Form("purchaseItems"));
    });
    Post("/api/v1/player_stat/item", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.PostCurrency(*call.account, call.Form("userStat"));
    });
  }

  // An endpoint's own fault comes before the one for every endpoint.
  Fault FaultFor(const std::string& path) const {
    for (const auto& [endpoint, fault] : faults) {
      const std::string prefix = "/" + endpoint;
      if (!endpoint.empty() && (path == prefix || (endpoint.ends_with('/') && path.starts_with(prefix))))
        return fault;
    }
    const auto everywhere = faults.find("");
    return everywhere == faults.end() ? Fault::None : everywhere->second;
  }

  void Serve(const httplib::Request& raw, httplib::Response& response, const std::string& body, Gate gate,
             const Handler& handler) {
    const Received request = Describe(raw, body);
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const Fault fault = FaultFor(request.path);
    if (fault == Fault::Stall)
      released.wait_for(lock, std::chrono::duration<double>(options.stallSeconds),
                        [this] { return stopping; });
    if (fault == Fault::ServerError) return Write(response, {500, Status(500, "Internal server error")});
    if (fault == Fault::MalformedJson)
      return response.set_content(std::string(kMalformedBody), "application/json");

    const std::string authorization = request.Header("Authorization").value_or("");
    BackendStore::Account* account = gate == Gate::Account ? store.FindByToken(authorization) : nullptr;
    const bool allowed = gate == Gate::Open || (gate == Gate::Account && account) ||
                         (gate == Gate::Version && !options.versionToken.empty() &&
                          authorization == "Bearer " + options.versionToken);
    if (!allowed) return Write(response, {401, Status(401, "Unauthorized")});
    Reply reply = handler(store, {request, account, raw});
    if (fault == Fault::MissingData) reply.body.erase("data");
    Write(response, reply);
  }
};

BackendServer::BackendServer() : BackendServer(Options()) {}

BackendServer::BackendServer(Options options) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  impl_ = std::make_unique<Impl>(std::move(options));
}

BackendServer::~BackendServer() {
  Stop();
}

int BackendServer::Start(int port) {
  if (impl_->thread.joinable()) return impl_->port;
  const bool bound = port == 0 ? (port = impl_->server.bind_to_any_port(kHost)) > 0
                               : impl_->server.bind_to_port(kHost, port);
  if (!bound) return 0;
  impl_->port = port;
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  // Stop must find it running, or it would not end the listening thread.
  const auto limit = std::chrono::steady_clock::now() + kStartLimit;
  while (!impl_->server.is_running() && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port;
}

void BackendServer::Stop() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->released.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

int BackendServer::port() const {
  return impl_->port;
}

std::string BackendServer::BaseUrl() const {
  return "http://" + std::string(kHost) + ":" + std::to_string(impl_->port) + "/";
}

void BackendServer::SetFault(Fault fault, std::string path) {
  std::lock_guard lock(impl_->mutex);
  if (fault == Fault::None)
    impl_->faults.erase(path);
  else
    impl_->faults[std::move(path)] = fault;
}

std::vector<BackendServer::Received> BackendServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

void BackendServer::ClearRequests() {
  std::lock_guard lock(impl_->mutex);
  impl_->requests.clear();
}
