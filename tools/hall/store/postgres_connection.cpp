// The hall's database on a PostgreSQL server, through libpqxx: one
// connection, each call one transaction.
#include "store/postgres_connection.h"

#include <pqxx/pqxx>
#include <string>
#include <type_traits>

#include "store/hall_store.h"

namespace {

// Any number will do, so long as every instance of the hall takes the same.
constexpr long schemaLock = 2025;
constexpr pqxx::oid bytesOid = 17;  // bytea

// PostgreSQL's class 53 is a lack of room (53100 a full disk), class 08 a
// lost connection.
[[noreturn]] void Translate(const std::exception& fault) {
  const std::string what = std::string("PostgreSQL: ") + fault.what();
  if (const auto* sql = dynamic_cast<const pqxx::sql_error*>(&fault)) {
    const std::string& state = sql->sqlstate();
    if (state.rfind("53", 0) == 0) throw StoreError(StoreError::Kind::Full, what);
    if (state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0) {
      throw StoreError(StoreError::Kind::Unavailable, what);
    }
  }
  if (dynamic_cast<const pqxx::broken_connection*>(&fault) ||
      dynamic_cast<const pqxx::in_doubt_error*>(&fault)) {
    throw StoreError(StoreError::Kind::Unavailable, what);
  }
  throw StoreError(StoreError::Kind::Other, what);
}

std::string Hex(const std::string& bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text = "\\x";
  text.reserve(2 + bytes.size() * 2);
  for (const unsigned char byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 0xf];
  }
  return text;
}

class PostgresSession final : public SqlSession {
 public:
  explicit PostgresSession(pqxx::transaction_base& transaction) : transaction_(transaction) {}

  // Every value goes as text: a blob in bytea's hex form, which the server
  // reads back into the bytes.
  SqlRows Run(const std::string& sql, const std::vector<SqlValue>& values) override {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const auto& value : values) {
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>) {
              texts.push_back(std::to_string(v));
            } else if constexpr (std::is_same_v<T, std::string>) {
              texts.push_back(v);
            } else {
              texts.push_back(Hex(v.bytes));
            }
          },
          value);
    }
    const pqxx::result result =
        transaction_.exec_params(sql, pqxx::prepare::make_dynamic_params(texts));
    SqlRows rows;
    rows.reserve(result.size());
    for (const auto& row : result) {
      auto& out = rows.emplace_back();
      for (const auto& field : row) {
        if (field.type() == bytesOid) {
          out.push_back(pqxx::binarystring(field).str());
        } else {
          out.emplace_back(field.c_str(), field.size());
        }
      }
    }
    return rows;
  }

 private:
  pqxx::transaction_base& transaction_;
};

class PostgresConnection final : public SqlConnection {
 public:
  explicit PostgresConnection(const std::string& address) try : connection_(address) {
  } catch (const std::exception& fault) {
    Translate(fault);
  }

  const SqlDialect& Dialect() const override {
    static const SqlDialect dialect{"BYTEA", "id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"};
    return dialect;
  }

  // A read is one statement: run alone it needs no BEGIN and COMMIT, two
  // round trips to the server that every table asked would pay.
  void Read(const std::function<void(SqlSession&)>& work) override {
    InTransaction<pqxx::nontransaction>(work, false);
  }
  void Write(const std::function<void(SqlSession&)>& work) override {
    InTransaction<pqxx::work>(work, false);
  }
  // Two instances starting at once would both create the tables: the lock
  // lets one migrate while the other waits and then finds it done.
  void ChangeSchema(const std::function<void(SqlSession&)>& work) override {
    InTransaction<pqxx::work>(work, true);
  }

 private:
  template <typename Transaction>
  void InTransaction(const std::function<void(SqlSession&)>& work, bool lock_schema) {
    try {
      Transaction transaction(connection_);
      if (lock_schema) transaction.exec_params("SELECT pg_advisory_xact_lock($1)", schemaLock);
      PostgresSession session(transaction);
      work(session);
      transaction.commit();
    } catch (const StoreError&) {
      throw;
    } catch (const std::exception& fault) {
      Translate(fault);
    }
  }

  pqxx::connection connection_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgresConnection(const std::string& address) {
  return std::make_unique<PostgresConnection>(address);
}
