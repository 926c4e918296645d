#pragma once

namespace server {

class Database;

/// The server's database in its data folder.
inline constexpr char kDatabaseFileName[] = "server.sqlite";

/// Applies the migrations that the database has not seen yet, all or none. Throws for a database written by a newer
/// server.
void Migrate(Database& db);

} // namespace server
