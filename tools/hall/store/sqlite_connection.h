// The hall's database in one SQLite file, in WAL mode.
#pragma once

#include <memory>
#include <string>

#include "store/sql_connection.h"

std::unique_ptr<SqlConnection> OpenSqliteConnection(const std::string& path);
