// A few connections to one database, each lent to one call at a time, so
// the table is read by several requests at once while a run is kept.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "store/sql_connection.h"

class ConnectionPool {
 public:
  explicit ConnectionPool(std::vector<std::unique_ptr<SqlConnection>> connections);
  // Runs WORK with a connection of its own, waiting for one to be free.
  void With(const std::function<void(SqlConnection&)>& work);

 private:
  std::vector<std::unique_ptr<SqlConnection>> connections_;
  std::vector<SqlConnection*> free_;
  std::mutex mutex_;
  std::condition_variable returned_;
};
