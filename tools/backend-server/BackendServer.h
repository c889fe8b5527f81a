#pragma once
// A local stand-in for the game's REST backend: the endpoints under "api/v1/" on 127.0.0.1 only,
// over an in-memory store, served from its own threads. It records every request as it arrived,
// and fault switches make chosen endpoints stall, fail with HTTP 500, answer malformed JSON or
// answer without "data", so tests can drive the client's failure paths.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/BackendSettings.h"

class BackendServer {
 public:
  enum class Fault { None, Stall, ServerError, MalformedJson, MissingData };

  struct Options {
    // The "Bearer" token the version endpoint accepts.
    std::string versionToken = BackendSettings::VersionToken();
    // How long a stalled request is held before it is answered (Stop releases it at once).
    double stallSeconds = 15;
  };

  using Fields = std::vector<std::pair<std::string, std::string>>;

  struct Received {
    std::string method;
    // As sent, still percent-encoded.
    std::string target;
    // Decoded, without the query.
    std::string path;
    // Decoded, in the order sent.
    Fields query;
    Fields headers;
    Fields form;

    // The first header of this name, any case; nothing when it was not sent.
    std::optional<std::string> Header(std::string_view name) const;
    std::optional<std::string> Query(std::string_view name) const;
    std::optional<std::string> Form(std::string_view name) const;
  };

  // The version token of the game's own setting, and the default stall.
  BackendServer();
  explicit BackendServer(Options options);
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // Listens on 127.0.0.1:port (0 takes a free port) and returns the port; 0 when it cannot bind.
  int Start(int port = 0);
  // Releases stalled requests and stops; also done on destruction.
  void Stop();
  int port() const;
  // "http://127.0.0.1:PORT/".
  std::string BaseUrl() const;

  // The fault for an endpoint path such as "api/v1/getProfile" ("api/v1/team_match/get_by_team/"
  // covers every team); an empty path means every endpoint. Fault::None clears it.
  void SetFault(Fault fault, std::string path = {});
  std::vector<Received> Requests() const;
  void ClearRequests();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
