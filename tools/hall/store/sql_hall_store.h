// The hall's storage over either database: the same statements for both.
#pragma once

#include <memory>

#include "store/hall_store.h"
#include "store/sql_connection.h"

std::unique_ptr<HallStore> MakeSqlHallStore(std::unique_ptr<SqlConnection> connection);
