// Opens the hall's database by its address and brings its schema up to date.
#include <memory>
#include <string>
#include <vector>

#include "store/hall_store.h"
#include "store/migrations.h"
#include "store/postgres_connection.h"
#include "store/sql_connection.h"
#include "store/sql_hall_store.h"
#include "store/sqlite_connection.h"

bool IsPostgresAddress(const std::string& address) {
  return address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0;
}

std::unique_ptr<SqlConnection> OpenSqlConnection(const std::string& address) {
  if (IsPostgresAddress(address)) return OpenPostgresConnection(address);
  return OpenSqliteConnection(address);
}

namespace {

// Enough for the table asked by several at once beside a run being kept;
// a PostgreSQL server's hundred connections leave room for many instances.
constexpr int connectionsPerStore = 4;

}  // namespace

std::unique_ptr<HallStore> OpenHallStore(const std::string& address) {
  std::vector<std::unique_ptr<SqlConnection>> connections;
  connections.push_back(OpenSqlConnection(address));
  MigrateTo(*connections.front(), LatestSchemaVersion());
  while (connections.size() < connectionsPerStore)
    connections.push_back(OpenSqlConnection(address));
  return MakeSqlHallStore(std::move(connections));
}
