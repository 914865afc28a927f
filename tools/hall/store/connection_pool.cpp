// A few connections to one database, each lent to one call at a time.
#include "store/connection_pool.h"

#include <utility>

ConnectionPool::ConnectionPool(std::vector<std::unique_ptr<SqlConnection>> connections)
    : connections_(std::move(connections)) {
  for (const auto& connection : connections_) free_.push_back(connection.get());
}

void ConnectionPool::With(const std::function<void(SqlConnection&)>& work) {
  SqlConnection* connection = nullptr;
  {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !free_.empty(); });
    connection = free_.back();
    free_.pop_back();
  }
  // Given back however the work ends.
  struct GiveBack {
    ConnectionPool& pool;
    SqlConnection* connection;
    ~GiveBack() {
      {
        const std::lock_guard lock(pool.mutex_);
        pool.free_.push_back(connection);
      }
      pool.returned_.notify_one();
    }
  } give_back{*this, connection};
  work(*connection);
}
