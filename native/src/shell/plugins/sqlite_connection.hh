#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "shell/json.hh"
#include "shell/result.hh"

struct sqlite3;

namespace quenvale::shell {

// One SQLite connection, used from one thread at a time. "?" placeholders are
// bound in order across all statements of a query, from a list of JSON values
// (null, booleans, numbers, texts). When a statement fails, an open
// transaction is rolled back before the error is answered, so a failed
// "BEGIN; ...; COMMIT;" never leaves the connection inside a transaction.
class sqlite_connection {
public:
  static result<std::unique_ptr<sqlite_connection>> open(const std::filesystem::path& file);
  ~sqlite_connection();
  sqlite_connection(const sqlite_connection&) = delete;
  sqlite_connection& operator=(const sqlite_connection&) = delete;

  // Runs every statement of `query`; answers [rows affected, last insert id].
  result<json> execute(std::string_view query, const json& values);
  // Runs the one statement of `query`; answers its rows as objects keyed by
  // column name.
  result<json> select(std::string_view query, const json& values);

private:
  explicit sqlite_connection(sqlite3* db);
  error fail(std::string message);
  error fail_with_sqlite_message();

  sqlite3* m_db;
};

}  // namespace quenvale::shell
