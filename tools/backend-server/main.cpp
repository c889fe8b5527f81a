// backend-server: the local backend on 127.0.0.1 until interrupted. Point the game at it with
// CRICKET_BACKEND_URL=http://127.0.0.1:PORT/.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "backend-server/BackendServer.h"
#include "backend/BackendSettings.h"

namespace {

const std::map<std::string, BackendServer::Fault> kFaults = {
    {"stall", BackendServer::Fault::Stall},
    {"500", BackendServer::Fault::ServerError},
    {"malformed", BackendServer::Fault::MalformedJson},
    {"no-data", BackendServer::Fault::MissingData}};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("The game's backend, locally, in memory");
  int port = 8080;
  double stallSeconds = 15;
  std::vector<std::string> faults;
  app.add_option("--port", port, "Port on 127.0.0.1 (0: any free one)")->check(CLI::Range(0, 65535));
  app.add_option("--stall-seconds", stallSeconds, "How long a stalled request is held")
      ->check(CLI::PositiveNumber);
  app.add_option("--fault", faults,
                 "KIND or KIND=PATH, KIND one of stall, 500, malformed, no-data; PATH as "
                 "api/v1/getProfile (default: every endpoint)");
  CLI11_PARSE(app, argc, argv);

  // Blocked before the server's threads start, so only sigwait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  BackendServer server({BackendSettings::VersionToken(), stallSeconds});
  for (const std::string& fault : faults) {
    const auto equals = fault.find('=');
    const auto kind = kFaults.find(fault.substr(0, equals));
    if (kind == kFaults.end()) {
      std::cerr << "backend-server: unknown fault \"" << fault << "\"\n";
      return 2;
    }
    server.SetFault(kind->second, equals == std::string::npos ? "" : fault.substr(equals + 1));
  }
  if (server.Start(port) == 0) {
    std::cerr << "backend-server: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  std::cout << "backend-server: listening on " << server.BaseUrl() << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
  server.Stop();
  return 0;
}
