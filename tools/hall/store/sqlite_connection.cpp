// The hall's database in one SQLite file, in WAL mode, waiting a while for
// another connection's write instead of failing at once.
#include "store/sqlite_connection.h"

#include <sqlite3.h>

#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "store/hall_store.h"

namespace {

constexpr int busyTimeoutMs = 10000;

// A full disk, and the write errors a full disk gives, are Full: the hall
// answers those as "no room" and keeps nothing.
[[noreturn]] void Fail(sqlite3* db, int code, const std::string& doing) {
  // Extended codes keep their primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff is 10, SQLITE_IOERR.
  const int primary = code & 0xff;
  const std::string what =
      "SQLite " + doing + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  if (primary == SQLITE_FULL || primary == SQLITE_IOERR)
    throw StoreError(StoreError::Kind::Full, what);
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_CANTOPEN) {
    throw StoreError(StoreError::Kind::Unavailable, what);
  }
  throw StoreError(StoreError::Kind::Other, what);
}

class SqliteSession final : public SqlSession {
 public:
  explicit SqliteSession(sqlite3* db) : db_(db) {}
  ~SqliteSession() override {
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  }

  SqlRows Run(const std::string& sql, const std::vector<SqlValue>& values) override {
    sqlite3_stmt* statement = Prepared(sql);
    sqlite3_reset(statement);
    // A reset keeps the values of the last run, so they are cleared apart.
    sqlite3_clear_bindings(statement);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // values[0] goes to $1. The index is looked up by name because SQLite numbers such
      // parameters by first appearance in the text, not by their digits.
      const std::string name = "$" + std::to_string(i + 1);
      const int index = sqlite3_bind_parameter_index(statement, name.c_str());
      if (index == 0) continue;
      Check(Bind(statement, index, values[i]), "binding " + name);
    }
    SqlRows rows;
    int code = 0;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
      auto& row = rows.emplace_back();
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // An integer comes out as decimal text; a NULL or an empty blob gives a null pointer, read
        // as "". The pointer is asked for before the length, since asking may convert the value.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
      }
    }
    // Done before Fail throws, so no statement is left part way when the rollback comes.
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) Fail(db_, code, "running " + sql);
    return rows;
  }

 private:
  sqlite3_stmt* Prepared(const std::string& sql) {
    if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement of the text and ignores the rest, so callers pass one at a
    // time. A failure throws before anything is cached.
    Check(sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                             SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
          "preparing " + sql);
    statements_.emplace(sql, statement);
    return statement;
  }

  static int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    return std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::int64_t>) {
            return sqlite3_bind_int64(statement, index, v);
          } else if constexpr (std::is_same_v<T, std::string>) {
            // SQLITE_TRANSIENT has SQLite copy the bytes, as the cached statement outlives the
            // caller's values.
            return sqlite3_bind_text64(statement, index, v.data(), v.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
          } else {
            return sqlite3_bind_blob64(statement, index, v.bytes.data(), v.bytes.size(),
                                       SQLITE_TRANSIENT);
          }
        },
        value);
  }

  void Check(int code, const std::string& doing) {
    if (code != SQLITE_OK) Fail(db_, code, doing);
  }

  sqlite3* db_;
  std::map<std::string, sqlite3_stmt*> statements_;
};

class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(const std::string& path) {
    const int code =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
      // The message belongs to the handle, so it is copied before the close.
      const std::string what = "SQLite opening " + path + ": " + sqlite3_errmsg(db_);
      sqlite3_close(db_);
      throw StoreError(StoreError::Kind::Unavailable, what);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    session_ = std::make_unique<SqliteSession>(db_);
    try {
      // WAL lets the table be read while a run is kept; FULL makes a
      // commit survive the machine's fall, not only the server's.
      const SqlRows mode = session_->Run("PRAGMA journal_mode = WAL", {});
      if (mode.empty() || mode[0].at(0) != "wal") {
        throw StoreError(StoreError::Kind::Other, "SQLite " + path + " cannot take WAL mode");
      }
      session_->Run("PRAGMA synchronous = FULL", {});
      // Set per connection, and ignored by SQLite inside a transaction, so it runs before any
      // BEGIN.
      session_->Run("PRAGMA foreign_keys = ON", {});
    } catch (...) {
      // A constructor that throws gets no destructor call, so the handle is closed here.
      Close();
      throw;
    }
  }
  ~SqliteConnection() override { Close(); }

  const SqlDialect& Dialect() const override {
    static const SqlDialect dialect{"BLOB", "id INTEGER PRIMARY KEY AUTOINCREMENT"};
    return dialect;
  }

  void Read(const std::function<void(SqlSession&)>& work) override {
    InTransaction("BEGIN DEFERRED", work);
  }
  // IMMEDIATE takes the write lock first, so two writers wait their turn
  // instead of one failing busy on upgrading its read.
  void Write(const std::function<void(SqlSession&)>& work) override {
    InTransaction("BEGIN IMMEDIATE", work);
  }
  void ChangeSchema(const std::function<void(SqlSession&)>& work) override { Write(work); }

 private:
  void Close() {
    // Finalizes the statements first: sqlite3_close refuses while any remain.
    session_.reset();
    sqlite3_close(db_);
  }

  void InTransaction(const std::string& begin, const std::function<void(SqlSession&)>& work) {
    // Outside the try, because a BEGIN that fails leaves nothing to roll back.
    session_->Run(begin, {});
    try {
      work(*session_);
      session_->Run("COMMIT", {});
    } catch (...) {
      // Some errors, a full disk among them, can make SQLite roll back by itself; autocommit is
      // then on again and there is nothing to undo. sqlite3_exec does not throw, so the first
      // fault is the one passed on.
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  sqlite3* db_ = nullptr;
  std::unique_ptr<SqliteSession> session_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqliteConnection(const std::string& path) {
  return std::make_unique<SqliteConnection>(path);
}
