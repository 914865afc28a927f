// A fresh, empty hall database for one test: an SQLite file of its own, or,
// when VEXA_HALL_TEST_POSTGRES names a PostgreSQL server, a database of its
// own there, dropped when the test is over.
#pragma once

#include <string>

#include "support/scratch_directory.h"

class HallDatabase {
 public:
  HallDatabase();
  ~HallDatabase();
  HallDatabase(const HallDatabase&) = delete;
  HallDatabase& operator=(const HallDatabase&) = delete;

  // What OpenHallStore is given.
  const std::string& Address() const { return address_; }
  bool IsPostgres() const { return !server_.empty(); }

 private:
  ScratchDirectory scratch_;
  std::string server_;  // the server's address, empty for SQLite
  std::string name_;    // this test's database there
  std::string address_;
};
