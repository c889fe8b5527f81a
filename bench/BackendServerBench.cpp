// The backend server over loopback, on SQLite (argument 0) and PostgreSQL (1): 10,000 requests
// from 50 kept-alive clients, mixed reads and writes, with the median and 99th-percentile latency
// and the throughput; logins a second with the interactive hash; requests a second on one kept-alive
// connection against a new connection each; the top-ten query over 100,000 users.
#include <benchmark/benchmark.h>
#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <pqxx/pqxx>
#include <string>
#include <thread>
#include <vector>

#include "backend-server/BackendServer.h"
#include "backend/RawHttp.h"
#include "backend/TestStorage.h"
#include "platform/TempFolder.h"

namespace {

using testing_support::RawHttp;
using testing_support::StorageKind;
using testing_support::TestStorage;
using Clock = std::chrono::steady_clock;

// Each server benchmark starts its own server on a fresh storage, registers its accounts over HTTP
// and then sends requests with the tokens or passwords that this gave. The mixed load and the
// logins run their clients on threads and time the span from the first thread's start to the last
// join themselves. The leaderboard query goes past the server: it fills the tables with SQL and
// calls the storage directly.
constexpr int kClients = 50;
constexpr int kRequestsPerClient = 200;

// A server on a fresh storage of the benchmark's kind.
struct Bench {
  // The order of these members matters: the storage is made inside the folder's path, and
  // destruction runs backwards, so the server goes first and the folder last.
  testing_support::TempFolder folder;
  TestStorage place;
  std::unique_ptr<BackendServer> server;

  explicit Bench(StorageKind kind, bool interactiveHash = false)
      : place(TestStorage::Fresh(kind, folder.Path())) {
    BackendServer::Options options;
    options.storage = place.Open(8);
    options.http.workers = 8;
    // All clients come from the loopback address, so a normal allowance for one address would be
    // shared by the whole load.
    options.store.addressThrottle.freeAttempts = 1 << 30;
    // The cheapest password hash keeps registration short where logins are not what is measured;
    // otherwise the store's own default limits stay.
    if (!interactiveHash) {
      options.store.passwordOpsLimit = crypto_pwhash_OPSLIMIT_MIN;
      options.store.passwordMemLimit = crypto_pwhash_MEMLIMIT_MIN;
    }
    server = std::make_unique<BackendServer>(std::move(options));
    server->Start();
  }

  // Returns the new account's token. The password is "pw-" and the name, which the login benchmark
  // builds again.
  std::string Register(const std::string& name) {
    RawHttp client(server->port());
    return client.Post("/api/v1/auth/register", "", {{"username", name}, {"password", "pw-" + name}})
        .Json()["data"]["token"];
  }
};

// Takes its list by value, so sorting leaves the caller's order alone. The index is cut down, not
// interpolated: for 10,000 values, 0.99 * 9999 = 9899.01 reads element 9899. The list must not be
// empty.
double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// One client's share of the mix: half reads of the profile or the statistics, a fifth leaderboard
// queries, the rest posted statistics, teams and purchases.
double OneRequest(RawHttp& client, const std::string& token, const std::string& stats, int n) {
  const auto start = Clock::now();
  switch (n % 10) {
    case 0: case 1: case 2: client.Get("/api/v1/getProfile", token); break;
    case 3: case 4: client.Get("/api/v1/player_stat/get_by_user", token); break;
    case 5: case 6: client.Get("/api/v1/player_stat/get_by_query?limit=10&ba_total_six=true", token); break;
    case 7: client.Post("/api/v1/player_stat", token, {{"userStat", stats}}); break;
    // The team name cycles through T0 to T6: n = 8 posts T1, n = 18 posts T4.
    case 8:
      client.Post("/api/v1/team_match", token, {{"teamStat", R"({"team_name":"T)" + std::to_string(n % 7) + "\"}"}});
      break;
    default: client.Post("/api/v1/purchase", token, {{"purchaseItems", R"({"kit_1":1})"}}); break;
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_BackendMixedLoad(benchmark::State& state) {
  Bench bench(static_cast<StorageKind>(state.range(0)));
  std::vector<std::string> tokens;
  for (int c = 0; c < kClients; ++c) tokens.push_back(bench.Register("user" + std::to_string(c)));
  // The first user's own statistics, as the server returns them, are the body that all clients
  // post back.
  const std::string stats = RawHttp(bench.server->port()).Get("/api/v1/player_stat/get_by_user", tokens[0]).Json()["data"].dump();
  std::vector<double> latencies;
  double seconds = 0;
  for (auto _ : state) {
    // Sized before the threads start, and each thread appends only to its own list, so no lock is
    // needed; the lists are read only after the joins.
    std::vector<std::vector<double>> perClient(kClients);
    const auto start = Clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
      clients.emplace_back([&, c] {
        RawHttp client(bench.server->port());
        // Adding c shifts where each client enters the mix: client 0 begins with a profile read,
        // client 7 with a statistics post. 200 requests in a row still cover the ten cases 20
        // times each.
        for (int n = 0; n < kRequestsPerClient; ++n)
          perClient[c].push_back(OneRequest(client, tokens[c], stats, n + c));
      });
    for (std::thread& client : clients) client.join();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    for (const auto& one : perClient) latencies.insert(latencies.end(), one.begin(), one.end());
  }
  state.counters["p50_ms"] = Percentile(latencies, 0.5);
  state.counters["p99_ms"] = Percentile(latencies, 0.99);
  state.counters["requests_per_s"] = static_cast<double>(latencies.size()) / seconds;
}
// Real time is used because the work happens on other threads, which the main thread's CPU time
// would leave out.
BENCHMARK(BM_BackendMixedLoad)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BackendLogins(benchmark::State& state) {
  Bench bench(static_cast<StorageKind>(state.range(0)), true);
  constexpr int kLogins = 200;
  constexpr int kThreads = 16;
  // One account a client: logins of one account at once count against it.
  for (int t = 0; t < kThreads; ++t) bench.Register("user" + std::to_string(t));
  double seconds = 0;
  for (auto _ : state) {
    // Shared by all threads as a ticket counter. The old values 0 to 199 each allow one login, so
    // exactly 200 are sent; each of the 16 threads then draws one more ticket and stops.
    std::atomic<int> next{0};
    const auto start = Clock::now();
    std::vector<std::thread> clients;
    for (int t = 0; t < kThreads; ++t)
      clients.emplace_back([&, t] {
        RawHttp client(bench.server->port());
        const std::string name = "user" + std::to_string(t);
        while (next++ < kLogins) client.Post("/api/v1/auth/login", "", {{"username", name}, {"password", "pw-" + name}});
      });
    for (std::thread& client : clients) client.join();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["logins_per_s"] = kLogins * static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(BM_BackendLogins)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument 1: a kept-alive connection; 0: a new connection for each request.
void BM_BackendSequentialRequests(benchmark::State& state) {
  Bench bench(StorageKind::Sqlite);
  const std::string token = bench.Register("ann");
  auto kept = std::make_unique<RawHttp>(bench.server->port());
  for (auto _ : state) {
    // Replacing the client lies inside the timed loop, so its cost counts towards the request.
    if (state.range(0) == 0) kept = std::make_unique<RawHttp>(bench.server->port());
    benchmark::DoNotOptimize(kept->Get("/api/v1/player_stat/get_by_user", token));
  }
  state.counters["requests_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BackendSequentialRequests)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The SQLite statements spell these sizes out as 100000 and as j from 0 to 28, so a change here
// must be made there too.
constexpr int kUsers = 100000;
constexpr int kFields = 29;

// 100,000 accounts with a figure for every leaderboard field, written in one go under the schema
// the storage made.
void FillSqlite(const TestStorage& place) {
  // Called for the tables it creates; the returned storage is dropped at once.
  place.Open(1);
  sqlite3* db = nullptr;
  sqlite3_open(place.file.c_str(), &db);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_exec(db,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
               "INSERT INTO accounts (id, user_name, password_hash, device_id, device_type, user_stat) "
               "SELECT i, 'user' || i, 'x', 'd', 'Desktop', '{}' FROM n",
               nullptr, nullptr, nullptr);
  // The join without a condition pairs each account with each field: 100,000 * 29 = 2,900,000
  // rows. The remainder is taken before abs, since SQLite's abs fails on the smallest 64-bit
  // integer; scores run from 0 to 99,999.
  sqlite3_exec(db,
               "WITH RECURSIVE f(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM f WHERE j < 28) "
               "INSERT INTO scores (account_id, field, score) SELECT a.id, f.j, abs(random() % 100000) "
               "FROM accounts a, f",
               nullptr, nullptr, nullptr);
  // ANALYZE gives the query planner statistics on the filled tables.
  sqlite3_exec(db, "COMMIT; ANALYZE", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void FillPostgres(const TestStorage& place) {
  place.Open(1);
  pqxx::connection connection(place.conninfo);
  pqxx::work work(connection);
  work.exec("INSERT INTO accounts (user_name, password_hash, device_id, device_type, user_stat) "
            "SELECT 'user' || i, 'x', 'd', 'Desktop', '{}' FROM generate_series(1, " + std::to_string(kUsers) + ") i");
  // The ids come from the database here, so they are read back from accounts instead of being
  // counted.
  work.exec("INSERT INTO scores (account_id, field, score) SELECT a.id, f, (random() * 100000)::bigint "
            "FROM accounts a, generate_series(0, " + std::to_string(kFields - 1) + ") f");
  work.commit();
  // A connection allows one open transaction object at a time, so this has to follow the commit.
  pqxx::nontransaction(connection).exec("ANALYZE");
}

void BM_BackendTopTenOf100kUsers(benchmark::State& state) {
  testing_support::TempFolder folder;
  const auto kind = static_cast<StorageKind>(state.range(0));
  const TestStorage place = TestStorage::Fresh(kind, folder.Path());
  kind == StorageKind::Sqlite ? FillSqlite(place) : FillPostgres(place);
  const auto storage = place.Open(1);
  int field = 0;
  // Moves to the next field each time, from 28 back to 0, so the figure averages over all the
  // leaderboards.
  for (auto _ : state) benchmark::DoNotOptimize(storage->Top(field++ % kFields, 10));
}
BENCHMARK(BM_BackendTopTenOf100kUsers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
