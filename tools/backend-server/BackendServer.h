#pragma once
// The game's REST backend: the endpoints under "api/v1/" over a storage, served by an HTTP server
// on its own threads. Every text a request carries must be UTF-8. For the client's tests it can
// record the requests it receives (off by default, capped, secrets replaced by a keyed digest),
// and fault switches make chosen endpoints stall, fail with HTTP 500, answer malformed JSON,
// answer without "data" or with a profile whose "teamMatch" is not a list.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend-server/BackendStorage.h"
#include "backend-server/BackendStore.h"
#include "backend-server/HttpServer.h"

class BackendServer {
 public:
  enum class Fault { None, Stall, ServerError, MalformedJson, MissingData, TeamMatchNotList };

  struct Options {
    std::shared_ptr<BackendStorage> storage;
    std::string host = "127.0.0.1";
    // A reverse proxy whose requests carry the client's address as the last "X-Forwarded-For" entry.
    std::string trustedProxy;
    // The "Bearer" token the version endpoint accepts; when empty it accepts none.
    std::string versionToken;
    // How long a stalled request is held before it is answered (Stop releases it at once).
    double stallSeconds = 15;
    bool recordRequests = false;
    // The newest requests kept when recording.
    std::size_t maxRecorded = 1000;
    BackendStore::Settings store;
    HttpServer::Options http;
  };

  using Fields = std::vector<std::pair<std::string, std::string>>;

  struct Received {
    std::string method;
    // As sent, still percent-encoded.
    std::string target;
    // Decoded, without the query.
    std::string path;
    // Decoded, in the order sent; "Authorization" and "password" hold their digests.
    Fields query;
    Fields headers;
    Fields form;

    // The first header of this name, any case; nothing when it was not sent.
    std::optional<std::string> Header(std::string_view name) const;
    std::optional<std::string> Query(std::string_view name) const;
    std::optional<std::string> Form(std::string_view name) const;
  };

  explicit BackendServer(Options options);
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // Listens on the host at `port` (0 takes a free port) and returns the port; 0 when it cannot bind.
  int Start(int port = 0);
  // Releases stalled requests and stops; also done on destruction.
  void Stop();
  int port() const;
  // "http://HOST:PORT/".
  std::string BaseUrl() const;

  // The fault for an endpoint path such as "api/v1/getProfile" ("api/v1/team_match/get_by_team/"
  // covers every team); an empty path means every endpoint. Fault::None clears it.
  void SetFault(Fault fault, std::string path = {});
  std::vector<Received> Requests() const;
  void ClearRequests();
  // What a recorded request holds in place of this secret.
  std::string Redacted(std::string_view secret) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
