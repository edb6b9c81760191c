#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "shell/json.hh"
#include "shell/result.hh"

struct sqlite3;
struct sqlite3_stmt;

namespace quenvale::shell {

// One SQLite connection, used from one thread at a time. "?" placeholders are
// bound in order across all statements of a query, from a list of JSON values
// (null, booleans, numbers, texts). When a statement fails, an open
// transaction is rolled back before the error is answered, so a failed
// "BEGIN; ...; COMMIT;" never leaves the connection inside a transaction.
//
// The connection reaches its own file and nothing else: ATTACH, DETACH and
// VACUUM (which attaches a file of its own) are refused, no database may be
// attached at all, extensions cannot be loaded and the pragmas that move
// temporary files elsewhere are refused. Nor can it harm its file: only the
// pragmas that read pass (pragma_rule.hh), and SQLite's defensive mode stands
// behind that rule. A call that runs past its time limit is stopped, so one
// runaway query cannot hold the connection's thread for good.
class sqlite_connection {
public:
  static constexpr std::chrono::milliseconds default_time_limit{10'000};

  static result<std::unique_ptr<sqlite_connection>> open(
      const std::filesystem::path& file, std::chrono::milliseconds time_limit = default_time_limit);
  ~sqlite_connection();
  sqlite_connection(const sqlite_connection&) = delete;
  sqlite_connection& operator=(const sqlite_connection&) = delete;

  // Runs every statement of `query`, all or nothing; answers [rows affected,
  // last insert id]. A query outside any transaction whose first statement
  // does not open one runs inside a transaction of the connection's own, so
  // when any statement fails none of its changes remain; such a query may not
  // end or open a transaction later on. A query that opens its own (BEGIN
  // first) or runs inside one the page opened is rolled back as a whole.
  result<json> execute(std::string_view query, const json& values);
  // Runs the one statement of `query`; answers its rows as objects keyed by
  // column name.
  result<json> select(std::string_view query, const json& values);

private:
  sqlite_connection(sqlite3* db, std::chrono::milliseconds time_limit);
  static int authorize(void* self, int action, const char* first, const char* second,
                       const char* database, const char* trigger);
  // sqlite3_prepare_v2, noting what the authorizer tells about the statement.
  int prepare(std::string_view query, sqlite3_stmt** stmt, const char** tail);
  error fail(std::string message);
  error fail_with_sqlite_message();
  // Starts the time limit of one call.
  void start_clock();
  static int past_time_limit(void* self);

  sqlite3* m_db;
  std::chrono::milliseconds m_time_limit;
  std::chrono::steady_clock::time_point m_deadline;
  bool m_stopped = false;  // the progress handler stopped the running call
  // Set by the authorizer while a statement is prepared.
  std::string m_refusal;                // why the statement was refused
  bool m_controls_transaction = false;  // the statement begins or ends one
};

}  // namespace quenvale::shell
