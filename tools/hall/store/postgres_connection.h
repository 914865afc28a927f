// The hall's database on a PostgreSQL server, through libpqxx.
#pragma once

#include <memory>
#include <string>

#include "store/sql_connection.h"

std::unique_ptr<SqlConnection> OpenPostgresConnection(const std::string& address);
