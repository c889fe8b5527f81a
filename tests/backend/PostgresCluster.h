#pragma once
// A throwaway PostgreSQL cluster of Debian's server binaries in a temporary folder, one for the
// tests of this process: started on first use, stopped and removed at exit. The server listens on
// a socket in that folder only, runs as the `postgres` user when this process is root (it refuses
// root), and dies with this process even when a test crashes it.
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pqxx/pqxx>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class PostgresCluster {
 public:
  // The cluster of this process, started by the first call.
  static PostgresCluster& Shared() {
    static PostgresCluster cluster;
    return cluster;
  }

  ~PostgresCluster() {
    if (server_ > 0) {
      kill(server_, SIGQUIT);
      waitpid(server_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // A new empty database; its connection string.
  std::string NewDatabase() {
    const std::string name = "test_" + std::to_string(++databases_);
    pqxx::connection admin(Conninfo("postgres"));
    pqxx::nontransaction(admin).exec("CREATE DATABASE " + name);
    return Conninfo(name);
  }

  std::string Conninfo(const std::string& database) const {
    return "host=" + folder_.string() + " port=" + std::to_string(kPort) + " user=postgres dbname=" + database;
  }

 private:
  static constexpr int kPort = 5432;

  PostgresCluster() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cricket-pg-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("postgres: no temporary folder");
    folder_ = pattern;
    const passwd* user = geteuid() == 0 ? getpwnam("postgres") : nullptr;
    if (geteuid() == 0 && !user) throw std::runtime_error("postgres: no postgres user");
    if (user && chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0)
      throw std::runtime_error("postgres: cannot hand the folder to postgres");
    const std::string bin = BinaryFolder();
    const std::string data = (folder_ / "data").string();
    const pid_t init = Spawn(user, {bin + "/initdb", "-D", data, "-A", "trust", "-U", "postgres", "-E", "UTF8",
                                    "--no-sync"});
    int status = 0;
    waitpid(init, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("postgres: initdb failed: " + Log());
    server_ = Spawn(user, {bin + "/postgres", "-D", data, "-k", folder_.string(), "-p", std::to_string(kPort), "-c",
                           "listen_addresses=", "-c", "fsync=off", "-c", "max_connections=200"});
    WaitUntilReady();
  }

  static std::string BinaryFolder() {
    std::string newest;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql"))
      if (std::filesystem::exists(entry.path() / "bin/postgres") && entry.path().string() > newest)
        newest = entry.path().string();
    if (newest.empty()) throw std::runtime_error("postgres: no server binaries under /usr/lib/postgresql");
    return newest + "/bin";
  }

  // Runs `argv` as `user` (or as this process's user), its output into the folder's log.
  pid_t Spawn(const passwd* user, std::vector<std::string> argv) const {
    const std::string log = (folder_ / "log").string();
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    if (user && (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) _exit(126);
    // Set after the change of user, which would clear it.
    prctl(PR_SET_PDEATHSIG, SIGQUIT);
    if (getppid() != parent) _exit(125);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }

  void WaitUntilReady() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
      if (waitpid(server_, nullptr, WNOHANG) == server_) {
        server_ = -1;
        throw std::runtime_error("postgres: the server stopped: " + Log());
      }
      try {
        pqxx::connection probe(Conninfo("postgres"));
        return;
      } catch (const std::exception&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    throw std::runtime_error("postgres: the server did not start: " + Log());
  }

  std::string Log() const {
    std::ifstream in(folder_ / "log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  pid_t server_ = -1;
  int databases_ = 0;
};

}  // namespace testing_support
