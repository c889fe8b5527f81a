/*
 * Answers the game's HTTP API from a BackendStore and a leaderboard board, and can be told to fail
 * in chosen ways. Impl::Serve takes each request: it decodes it, records a copy with the secrets
 * hashed, looks up a fault for the path and has Answer run the matching route's handler behind its
 * gate. The routes are filled once during construction and only read afterwards, while the mutex
 * guards the faults and recorded requests, which the public methods share with the request
 * handling. libsodium has to be started before an Impl is made, because its constructor draws the
 * redaction key.
 */
#include "backend-server/BackendServer.h"

#include <sodium.h>
#include <strings.h>

#include <array>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>

#include "backend-server/GameServicesBoard.h"

namespace {

using Fault = BackendServer::Fault;
using Reply = BackendStore::Reply;
using Json = BackendStore::Json;
using Response = HttpServer::Response;

constexpr std::string_view kApi = "/api/v1/";
constexpr std::string_view kTeamPrefix = "/api/v1/team_match/get_by_team/";
constexpr std::string_view kGameServices = "/games/v1/";
// A reply cut off in the middle of its document.
constexpr std::string_view kMalformedBody = R"({"statusCode":200,"data":{"userStat":{"batsman":)";
// Record compares these without regard to case against both header and form names.
constexpr std::array<std::string_view, 2> kSecretFields = {"password", "Authorization"};

// Strict UTF-8 without NUL, which no stored text may hold: no overlong forms, no surrogates,
// nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int extra = 0;
    unsigned int least = 0;
    unsigned int code = 0;
    if (byte == 0) return false;
    if (byte < 0x80) {
      ++i;
      continue;
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      // The bytes 0xC0 and 0xC1 could only begin overlong forms, so two-byte leads start at 0xC2.
      // `least` is the smallest code that needs this length, and the mask keeps the lead byte's
      // own bits.
      extra = 1, least = 0x80, code = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      extra = 2, least = 0x800, code = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      extra = 3, least = 0x10000, code = byte & 0x07;
    } else {
      return false;
    }
    // i + extra is the index of the sequence's last byte, so a text cut off inside a character is
    // refused before the loop reads past its end.
    if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      code = (code << 6) | (next & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below 0x800; ED A0 80
    // gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

bool AllUtf8(const BackendServer::Fields& fields) {
  for (const auto& [name, value] : fields)
    if (!IsUtf8(name) || !IsUtf8(value)) return false;
  return true;
}

// Returns a copy of the first match, so when a name is repeated the earliest value counts.
std::optional<std::string> Find(const BackendServer::Fields& fields, std::string_view name, bool anyCase) {
  for (const auto& [key, value] : fields) {
    const bool same = anyCase
                          ? key.size() == name.size() && strncasecmp(key.data(), name.data(), key.size()) == 0
                          : key == name;
    if (same) return value;
  }
  return std::nullopt;
}

// The request's decoded texts; nothing when one is not URL-encoded UTF-8.
std::optional<BackendServer::Received> Describe(const HttpServer::Request& request) {
  BackendServer::Received received;
  received.method = request.method;
  received.target = request.target;
  received.path = request.path;
  auto query = HttpRequestParser::SplitFields(request.query);
  if (!query) return std::nullopt;
  received.query = std::move(*query);
  received.headers = request.headers;
  // Matched by prefix, so a charset parameter after the type is accepted. With another content
  // type the form stays empty and its fields read as absent.
  if (request.Header("Content-Type").value_or("").starts_with("application/x-www-form-urlencoded")) {
    auto form = HttpRequestParser::SplitFields(request.body);
    if (!form) return std::nullopt;
    received.form = std::move(*form);
  }
  // Checked after decoding, because an escape such as %FF becomes a raw byte only then.
  if (!IsUtf8(received.path) || !AllUtf8(received.query) || !AllUtf8(received.form)) return std::nullopt;
  return received;
}

Json Status(int code, std::string_view message) {
  return {{"statusCode", code}, {"message", message}};
}

Response Write(const Reply& reply) {
  // Stored texts are checked on the way in; a stray byte from elsewhere still cannot fail the reply.
  return {reply.status, reply.body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace

// HTTP header names ignore case; the names of query and form fields, below, must match exactly.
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
  // Open admits anyone, Account needs a token the store knows, and Version needs the version token
  // from the options.
  enum class Gate { Open, Account, Version };
  // What a handler gets to see of one request. It holds references and a pointer into Answer's
  // locals, so a handler must not keep it. `account` is set only behind Gate::Account, and only
  // handlers behind that gate may dereference it.
  struct Call {
    const Received& request;
    const BackendStore::Account* account;
    const std::string& peer;

    // A missing field reads as empty, so handlers cannot tell the two apart.
    std::string Form(std::string_view name) const { return request.Form(name).value_or(""); }
    std::string Query(std::string_view name) const { return request.Query(name).value_or(""); }
  };
  using Handler = std::function<Reply(BackendStore&, const Call&)>;
  struct Route {
    std::string method;
    Gate gate;
    Handler handler;
  };

  // Must stay ahead of store and http, which are built from it; members are initialised in the
  // order of declaration.
  Options options;
  BackendStore store;
  GameServicesBoard gameServices;
  HttpServer http;
  // Drawn anew for each server, so hashes can be compared only within one instance.
  std::array<unsigned char, crypto_generichash_KEYBYTES> redactionKey{};
  int port = 0;
  // By method and path; the team route is found by its prefix.
  std::map<std::string, Route> routes;

  // Mutable so that const readers such as FaultFor can lock it.
  mutable std::mutex mutex;
  std::map<std::string, Fault> faults;
  std::deque<Received> requests;

  explicit Impl(Options given)
      : options(std::move(given)),
        store(options.storage, options.store),
        http(options.http, [this](const HttpServer::Request& request, const std::string& peer) {
          return Serve(request, peer);
        }) {
    // The handler given to http above uses the key and the routes; both are ready when the
    // constructor returns, before Start can be called.
    randombytes_buf(redactionKey.data(), redactionKey.size());
    Routes();
  }

  void Add(const char* method, std::string_view path, Gate gate, Handler handler) {
    // The path alone is the key, so adding a second method for the same path would replace the
    // first.
    routes[std::string(kApi) + std::string(path)] = {method, gate, std::move(handler)};
  }

  void Routes() {
    Add("POST", "auth/register", Gate::Open, [](BackendStore& store, const Call& call) {
      return store.Register(call.Form("username"), call.Form("password"), call.Form("device_id"),
                            call.Form("device_type"));
    });
    Add("POST", "auth/login", Gate::Open, [](BackendStore& store, const Call& call) {
      return store.Login(call.Form("username"), call.Form("password"), call.peer);
    });
    Add("GET", "getProfile", Gate::Account,
        [](BackendStore& store, const Call& call) { return store.Profile(*call.account); });
    Add("GET", "player_stat/get_by_user", Gate::Account,
        [](BackendStore& store, const Call& call) { return store.UserStats(*call.account); });
    Add("POST", "player_stat", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.PostUserStats(*call.account, call.Form("userStat"));
    });
    Add("GET", "player_stat/get_by_query", Gate::Account, [](BackendStore& store, const Call& call) {
      BackendStore::Query query(call.request.query.begin(), call.request.query.end());
      return store.Leaderboard(*call.account, query);
    });
    // Add puts kApi in front again, so it is cut off here and the stored key equals kTeamPrefix.
    Add("GET", kTeamPrefix.substr(kApi.size()), Gate::Account, [](BackendStore& store, const Call& call) {
      // RouteFor picks this route only for paths with the prefix, so the cut is in range; what
      // remains is the team, still decoded as Describe left it.
      return store.TeamMatch(*call.account, call.request.path.substr(kTeamPrefix.size()), call.Query("filter"));
    });
    Add("GET", "team_match/list", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.TeamList(*call.account, call.Query("filter"));
    });
    Add("POST", "team_match", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.PostTeamMatch(*call.account, call.Form("teamStat"));
    });
    Add("GET", "version", Gate::Version, [](BackendStore&, const Call&) {
      return Reply{200, {{"statusCode", 200}, {"message", "OK"}, {"data", {{"version", "1.0.0"}}}}};
    });
    Add("POST", "purchase", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.PostPurchases(*call.account, call.Form("purchaseItems"));
    });
    Add("POST", "player_stat/item", Gate::Account, [](BackendStore& store, const Call& call) {
      return store.PostCurrency(*call.account, call.Form("userStat"));
    });
  }

  // Any path under the team prefix is looked up by the prefix itself. A known path with the wrong
  // method gives null and so gets the same 404 as an unknown one.
  const Route* RouteFor(const Received& request) const {
    const bool team = request.path.starts_with(kTeamPrefix);
    auto found = routes.find(team ? std::string(kTeamPrefix) : request.path);
    if (found == routes.end() || found->second.method != request.method) return nullptr;
    return &found->second;
  }

  // An endpoint's own fault comes before the one for every endpoint.
  Fault FaultFor(const std::string& path) const {
    std::lock_guard lock(mutex);
    // Endpoints are stored without the leading slash. One that ends in a slash covers all paths
    // below it: "api/v1/team_match/" matches "/api/v1/team_match/list" but not
    // "/api/v1/team_match". When several match, the first in the map's order wins, which puts a
    // shorter prefix before a longer one.
    for (const auto& [endpoint, fault] : faults) {
      const std::string prefix = "/" + endpoint;
      if (!endpoint.empty() && (path == prefix || (endpoint.ends_with('/') && path.starts_with(prefix))))
        return fault;
    }
    const auto everywhere = faults.find("");
    return everywhere == faults.end() ? Fault::None : everywhere->second;
  }

  // A keyed hash gives the same text for the same secret, so a recorded value can be checked
  // against Redacted() without keeping the secret.
  std::string Redact(std::string_view secret) const {
    std::array<unsigned char, 8> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), redactionKey.data(), redactionKey.size());
    // Eight bytes make 16 hex digits, and sodium_bin2hex also writes a closing NUL; the 17th
    // character makes room for it and is dropped afterwards.
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    return "redacted:" + hex;
  }

  // Takes the request by value, so hashing changes this copy and the handler still gets the real
  // password and token.
  void Record(Received request) {
    for (Fields* fields : {&request.headers, &request.form})
      for (auto& [name, value] : *fields)
        for (std::string_view secret : kSecretFields)
          if (name.size() == secret.size() && strncasecmp(name.data(), secret.data(), name.size()) == 0)
            value = Redact(value);
    std::lock_guard lock(mutex);
    // The oldest entries go first: with maxRecorded at 2, the third request pushes out the first.
    requests.push_back(std::move(request));
    while (requests.size() > options.maxRecorded) requests.pop_front();
  }

  // The client's address: the proxy's last forwarded entry, when the request came through it.
  std::string Client(const HttpServer::Request& raw, const std::string& peer) const {
    const auto forwarded = raw.Header("X-Forwarded-For");
    // The header is used only when the connection comes from the configured proxy; otherwise any
    // client could name an address of its choice.
    if (options.trustedProxy.empty() || peer != options.trustedProxy || !forwarded) return peer;
    const auto comma = forwarded->rfind(',');
    // The last entry is the one the nearest proxy added: "a, b" gives " b", and the space is
    // trimmed below. A blank entry falls back to the peer.
    const std::string last = comma == std::string::npos ? *forwarded : forwarded->substr(comma + 1);
    const auto start = last.find_first_not_of(' ');
    return start == std::string::npos ? peer : last.substr(start);
  }

  // A request that cannot be decoded is refused here, before it is recorded or matched to a fault.
  // Recording comes ahead of the fault, so requests made to fail are listed too.
  Response Serve(const HttpServer::Request& raw, const std::string& peer) {
    const std::optional<Received> request = Describe(raw);
    if (!request) return Write({400, Status(400, "The request is not URL-encoded UTF-8")});
    if (options.recordRequests) Record(*request);
    const Fault fault = FaultFor(request->path);
    Response response = Answer(*request, Client(raw, peer), fault);
    // The stalled answer is a normal one, held back: the handler has already run, so what it
    // stored stays stored.
    if (fault == Fault::Stall) response.holdSeconds = options.stallSeconds;
    return response;
  }

  // The game-services stand-in's paths, apart from the game's own API.
  Response AnswerGameServices(const Received& request) {
    // Answer calls this only for paths with the prefix, so the cut is in range.
    const std::string path = request.path.substr(kGameServices.size());
    GameServicesBoard::Answer answer;
    if (request.method == "POST" && path == "signin")
      answer = gameServices.SignIn(request.Form("player_id").value_or(""));
    else if (request.method == "POST" && path == "scores")
      answer = gameServices.Report(request.Header("Authorization").value_or(""),
                                   request.Form("leaderboard_id").value_or(""), request.Form("score").value_or(""));
    else if (request.method == "GET" && path == "leaderboard")
      answer = gameServices.Top(request.Query("id").value_or(""), request.Query("limit").value_or("10"));
    else if (request.method == "GET" && path == "leaderboards")
      answer = gameServices.Page();
    else
      return Write({404, Status(404, "Not found")});
    return {answer.status, std::move(answer.body), std::move(answer.contentType)};
  }

  // ServerError and MalformedJson return before any handler runs, so they leave the store
  // untouched, and they cover the game-services paths as well. MissingData and TeamMatchNotList
  // alter the reply after the handler has done its work.
  Response Answer(const Received& request, const std::string& peer, Fault fault) {
    if (fault == Fault::ServerError) return Write({500, Status(500, "Internal server error")});
    if (fault == Fault::MalformedJson) return {200, std::string(kMalformedBody)};
    if (request.path.starts_with(kGameServices)) return AnswerGameServices(request);
    const Route* route = RouteFor(request);
    if (!route) return Write({404, Status(404, "Not found")});

    Reply reply;
    try {
      const std::string authorization = request.Header("Authorization").value_or("");
      std::optional<BackendStore::Account> account;
      // The token is looked up only for account routes; elsewhere `account` stays empty and cannot
      // open the gate.
      if (route->gate == Gate::Account) account = store.FindByToken(authorization);
      // With no version token configured the version route refuses everyone; without that test, a
      // bare "Bearer " would match.
      const bool allowed = route->gate == Gate::Open || account ||
                           (route->gate == Gate::Version && !options.versionToken.empty() &&
                            authorization == "Bearer " + options.versionToken);
      if (!allowed) return Write({401, Status(401, "Unauthorized")});
      // The pointer refers to the local optional, which outlives the handler's call.
      reply = route->handler(store, {request, account ? &*account : nullptr, peer});
    } catch (const std::exception& failure) {
      // The storage failed for this request alone; the others go on.
      std::cerr << "backend-server: " << request.method << " " << request.path << ": " << failure.what() << "\n";
      // The cause goes to the error log only; the client gets a general message.
      return Write({500, Status(500, "Internal server error")});
    }
    if (fault == Fault::MissingData) reply.body.erase("data");
    // The checks run from left to right, so operator[] is used only on a key that is there;
    // otherwise it would insert a null or throw on a non-object.
    if (fault == Fault::TeamMatchNotList && reply.body.contains("data") && reply.body["data"].is_object() &&
        reply.body["data"].contains("teamMatch"))
      reply.body["data"]["teamMatch"] = "not a list";
    return Write(reply);
  }
};

BackendServer::BackendServer(Options options) {
  // sodium_init returns 1 when the library is already running, so only a negative value is a
  // failure and several servers can be made in one process.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  if (!options.storage) throw std::invalid_argument("the backend server needs a storage");
  impl_ = std::make_unique<Impl>(std::move(options));
}

// The http server must stop before Impl goes: the routes, mutex and recorded requests are declared
// after it and so are destroyed first, while a running handler would still use them.
BackendServer::~BackendServer() {
  Stop();
}

int BackendServer::Start(int port) {
  // Keeps the port http.Start returns rather than the one asked for; port() and BaseUrl() read it,
  // and it is 0 until then.
  impl_->port = impl_->http.Start(impl_->options.host, port);
  return impl_->port;
}

void BackendServer::Stop() {
  // The destructor calls this again after an explicit Stop, so http.Stop has to bear a second
  // call.
  impl_->http.Stop();
}

int BackendServer::port() const {
  return impl_->port;
}

std::string BackendServer::BaseUrl() const {
  const std::string& host = impl_->options.host;
  // A colon in the host means an IPv6 literal, which needs brackets in a URL to set it apart from
  // the port.
  const std::string shown = host.find(':') == std::string::npos ? host : "[" + host + "]";
  return "http://" + shown + ":" + std::to_string(impl_->port) + "/";
}

// None removes the entry rather than storing it, so the path falls back to a fault that covers it
// more widely, if one is set.
void BackendServer::SetFault(Fault fault, std::string path) {
  std::lock_guard lock(impl_->mutex);
  if (fault == Fault::None)
    impl_->faults.erase(path);
  else
    impl_->faults[std::move(path)] = fault;
}

// Returns a copy made under the lock, oldest first, so the caller can read it while new requests
// arrive.
std::vector<BackendServer::Received> BackendServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return {impl_->requests.begin(), impl_->requests.end()};
}

void BackendServer::ClearRequests() {
  std::lock_guard lock(impl_->mutex);
  impl_->requests.clear();
}

// Uses the same key as Record, so the result equals what Requests() shows for that secret on this
// server.
std::string BackendServer::Redacted(std::string_view secret) const {
  return impl_->Redact(secret);
}
