// The schema's migrations, one list for both databases: each applied once,
// in its own transaction, its number noted in schema_version.
#pragma once

#include "store/sql_connection.h"

// How many migrations there are: the version of an up-to-date schema.
int LatestSchemaVersion();
// Applies the migrations after the schema's version, up to VERSION.
void MigrateTo(SqlConnection& connection, int version);
