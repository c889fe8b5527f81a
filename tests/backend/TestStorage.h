#pragma once
// One place of each storage kind for a test: a new SQLite file in a folder, or a new database in
// this process's throwaway PostgreSQL cluster; opened as often as the test restarts its server.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend-server/PostgresStorage.h"
#include "backend-server/SqliteStorage.h"
#include "backend/PostgresCluster.h"

namespace testing_support {

enum class StorageKind { Sqlite, Postgres };

inline std::string KindName(StorageKind kind) {
  return kind == StorageKind::Sqlite ? "Sqlite" : "Postgres";
}

struct TestStorage {
  StorageKind kind;
  std::filesystem::path file;
  std::string conninfo;

  static TestStorage Fresh(StorageKind kind, const std::filesystem::path& folder) {
    static int count = 0;
    if (kind == StorageKind::Sqlite)
      return {kind, folder / ("backend-" + std::to_string(++count) + ".sqlite3"), {}};
    return {kind, {}, PostgresCluster::Shared().NewDatabase()};
  }

  std::shared_ptr<BackendStorage> Open(int connections = 4) const {
    if (kind == StorageKind::Sqlite) return std::make_shared<SqliteStorage>(file, connections);
    return std::make_shared<PostgresStorage>(conninfo, connections);
  }

  // The backend-server arguments that open it.
  std::vector<std::string> ServerArguments() const {
    if (kind == StorageKind::Sqlite) return {"--db", file.string()};
    return {"--postgres", conninfo};
  }
};

}  // namespace testing_support
