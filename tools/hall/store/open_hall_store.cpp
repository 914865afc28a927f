// Opens the hall's database by its address and brings its schema up to date.
#include <memory>
#include <string>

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

std::unique_ptr<HallStore> OpenHallStore(const std::string& address) {
  auto connection = OpenSqlConnection(address);
  MigrateTo(*connection, LatestSchemaVersion());
  return MakeSqlHallStore(std::move(connection));
}
