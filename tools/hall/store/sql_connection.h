// One connection to the hall's database, SQLite or PostgreSQL, seen the same
// way by the migrations and the store: statements with $1, $2... and their
// values, run inside a transaction the connection opens and closes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// A recording's bytes, bound as a blob rather than as text.
struct SqlBytes {
  std::string bytes;
};

using SqlValue = std::variant<std::int64_t, std::string, SqlBytes>;
// Every column as its bytes (numbers as their decimal text).
using SqlRows = std::vector<std::vector<std::string>>;

// The few words of the schema that differ between the databases.
struct SqlDialect {
  std::string bytes_type;  // a column of a recording's bytes
  std::string id_column;   // an id that only grows, with its key
};

class SqlSession {
 public:
  virtual ~SqlSession() = default;
  virtual SqlRows Run(const std::string& sql, const std::vector<SqlValue>& values = {}) = 0;
};

// Each write is one transaction: committed when WORK returns, rolled back
// when it throws. A read runs one statement, which sees the database as it
// stands. A fault of the database comes out as StoreError.
class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  virtual const SqlDialect& Dialect() const = 0;
  virtual void Read(const std::function<void(SqlSession&)>& work) = 0;
  virtual void Write(const std::function<void(SqlSession&)>& work) = 0;
  // A write that no other connection's schema change runs beside, even
  // another instance's starting at the same moment.
  virtual void ChangeSchema(const std::function<void(SqlSession&)>& work) = 0;
};

// "postgresql://..." or "postgres://..." is PostgreSQL, anything else an
// SQLite file, made when missing.
bool IsPostgresAddress(const std::string& address);
std::unique_ptr<SqlConnection> OpenSqlConnection(const std::string& address);
