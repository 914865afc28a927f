// A fresh, empty hall database for one test, on either kind of database.
#include "hall_database.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <pqxx/pqxx>

namespace {

std::atomic<int> databasesMade{0};

// The server, with the database named in its address or given after it.
std::string WithDatabase(const std::string& server, const std::string& name) {
  return server + (server.find('?') == std::string::npos ? "?" : "&") + "dbname=" + name;
}

}  // namespace

HallDatabase::HallDatabase() {
  const char* server = std::getenv("VEXA_HALL_TEST_POSTGRES");
  if (server == nullptr || *server == '\0') {
    address_ = (scratch_.Path() / "hall.sqlite").string();
    return;
  }
  server_ = server;
  name_ = "hall_test_" + std::to_string(getpid()) + "_" + std::to_string(++databasesMade);
  pqxx::connection admin(server_);
  pqxx::nontransaction(admin).exec("CREATE DATABASE " + name_);
  address_ = WithDatabase(server_, name_);
}

HallDatabase::~HallDatabase() {
  if (server_.empty()) return;
  pqxx::connection admin(server_);
  pqxx::nontransaction(admin).exec("DROP DATABASE " + name_ + " WITH (FORCE)");
}
