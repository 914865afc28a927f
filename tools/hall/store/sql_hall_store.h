// The hall's storage over either database: the same statements for both.
#pragma once

#include <memory>
#include <vector>

#include "store/hall_store.h"
#include "store/sql_connection.h"

// Each call borrows one of CONNECTIONS (all to the same database) for its
// transaction.
std::unique_ptr<HallStore> MakeSqlHallStore(
    std::vector<std::unique_ptr<SqlConnection>> connections);
