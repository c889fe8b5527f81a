// backend-server: the game's backend until interrupted. Point the game at it with
// CRICKET_BACKEND_URL=http://HOST:PORT/. TLS is left to a reverse proxy in front of it.
#include <sodium.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "backend-server/BackendServer.h"
#include "backend-server/PostgresStorage.h"
#include "backend-server/SqliteStorage.h"

namespace {

// The part of a --fault value before "=" is looked up here. The option's help text lists the same
// words by hand, so a new entry has to be added there too.
const std::map<std::string, BackendServer::Fault> kFaults = {
    {"stall", BackendServer::Fault::Stall},
    {"500", BackendServer::Fault::ServerError},
    {"malformed", BackendServer::Fault::MalformedJson},
    {"no-data", BackendServer::Fault::MissingData},
    {"team-match-not-list", BackendServer::Fault::TeamMatchNotList}};

// Each name gives libsodium's operations limit and memory limit, in that order. The names must
// match the IsMember list of --password-cost: main looks them up with at() outside its try block,
// so a name accepted there but absent here would end the program with an uncaught exception.
const std::map<std::string, std::pair<unsigned long long, std::size_t>> kPasswordCosts = {
    {"interactive", {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE}},
    {"moderate", {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE}},
    {"sensitive", {crypto_pwhash_OPSLIMIT_SENSITIVE, crypto_pwhash_MEMLIMIT_SENSITIVE}}};

constexpr std::string_view kTokenAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
// The alphabet has 63 characters, nearly 6 bits each, so 43 of them carry about 257 bits.
constexpr std::size_t kTokenLength = 43;

// The version token kept in the data folder, made on first start.
std::string VersionToken(const std::filesystem::path& folder) {
  // A non-empty first line of the file wins and is returned as it stands. If the file is absent,
  // unreadable or starts with an empty line, token is still empty here and a new one is made.
  const auto file = folder / "version-token";
  std::string token;
  if (std::ifstream in(file); in && std::getline(in, token) && !token.empty()) return token;
  for (std::size_t i = 0; i < kTokenLength; ++i)
    token.push_back(kTokenAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kTokenAlphabet.size()))]);
  {
    // The inner braces close the stream, which flushes the token to disk before the path is
    // announced.
    std::ofstream out(file);
    out << token << "\n";
  }
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::cout << "backend-server: wrote a new version token to " << file.string() << std::endl;
  return token;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("The game's backend");
  std::string host = "127.0.0.1";
  int port = 8080;
  std::string dataFolder = "backend-data";
  std::string database;
  std::string postgres;
  std::string versionToken;
  std::string passwordCost = "interactive";
  std::string trustedProxy;
  int workers = 8;
  double stallSeconds = 15;
  std::vector<std::string> faults;
  app.add_option("--host", host, "Address to listen on (0.0.0.0 or :: for every interface)");
  app.add_option("--port", port, "Port (0: any free one)")->check(CLI::Range(0, 65535));
  app.add_option("--data", dataFolder, "Folder of the database file and the version token");
  app.add_option("--db", database, "SQLite database file (default: DATA/backend.sqlite3)");
  app.add_option("--postgres", postgres, "PostgreSQL connection string, in place of SQLite");
  app.add_option("--version-token", versionToken,
                 "Token the version endpoint accepts (default: DATA/version-token, made on first start)");
  app.add_option("--password-cost", passwordCost, "Password hash cost")
      ->check(CLI::IsMember({"interactive", "moderate", "sensitive"}));
  app.add_option("--trusted-proxy", trustedProxy,
                 "Address of a reverse proxy whose X-Forwarded-For names the client");
  app.add_option("--workers", workers, "Request threads, and database connections")->check(CLI::Range(1, 256));
  app.add_option("--stall-seconds", stallSeconds, "How long a stalled request is held")
      ->check(CLI::PositiveNumber);
  app.add_option("--fault", faults,
                 "For tests: KIND or KIND=PATH, KIND one of stall, 500, malformed, no-data, "
                 "team-match-not-list; PATH as api/v1/getProfile (default: every endpoint)");
  // On bad arguments or --help this macro returns from main, so nothing below has run yet.
  CLI11_PARSE(app, argc, argv);

  // Blocked before the server's threads start, so only sigwait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit this mask, so the call must also stay ahead of the storage, which is built
  // before the server. A signal that arrives during startup stays pending until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // A result of 1 means already initialised, so only a negative one is a failure. VersionToken
  // draws random numbers and has to come after this.
  if (sodium_init() < 0) return 1;
  BackendServer::Options options;
  options.host = host;
  options.trustedProxy = trustedProxy;
  options.stallSeconds = stallSeconds;
  options.http.workers = workers;
  std::tie(options.store.passwordOpsLimit, options.store.passwordMemLimit) = kPasswordCosts.at(passwordCost);
  try {
    std::filesystem::create_directories(dataFolder);
    // A token given on the command line leaves the file in the data folder neither read nor
    // written.
    options.versionToken = versionToken.empty() ? VersionToken(dataFolder) : versionToken;
    // --postgres takes precedence, and --db is then ignored. The data folder is created in either
    // case.
    if (postgres.empty())
      options.storage = std::make_shared<SqliteStorage>(
          database.empty() ? std::filesystem::path(dataFolder) / "backend.sqlite3" : std::filesystem::path(database),
          workers);
    else
      options.storage = std::make_shared<PostgresStorage>(postgres, workers);
  } catch (const std::exception& failure) {
    std::cerr << "backend-server: " << failure.what() << "\n";
    return 1;
  }

  BackendServer server(std::move(options));
  for (const std::string& fault : faults) {
    // Split at the first "=": "stall=api/v1/getProfile" gives the kind "stall" and the path after
    // it. Without "=", find returns npos, substr keeps the whole text as the kind, and the path is
    // empty.
    const auto equals = fault.find('=');
    const auto kind = kFaults.find(fault.substr(0, equals));
    if (kind == kFaults.end()) {
      std::cerr << "backend-server: unknown fault \"" << fault << "\"\n";
      return 2;
    }
    server.SetFault(kind->second, equals == std::string::npos ? "" : fault.substr(equals + 1));
  }
  if (server.Start(port) == 0) {
    std::cerr << "backend-server: cannot listen on " << host << ":" << port << "\n";
    return 1;
  }
  std::cout << "backend-server: listening on " << server.BaseUrl() << std::endl;
  int received = 0;
  // The main thread sleeps here until either signal comes; which one it was makes no difference to
  // the shutdown.
  sigwait(&stopSignals, &received);
  server.Stop();
  return 0;
}
