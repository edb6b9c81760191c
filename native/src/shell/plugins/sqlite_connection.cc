#include "shell/plugins/sqlite_connection.hh"

#include <sqlite3.h>

#include "shell/plugins/pragma_rule.hh"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quenvale::shell {
namespace {

struct statement {
  sqlite3_stmt* handle = nullptr;
  ~statement() { sqlite3_finalize(handle); }
};

// The rest of a query holds no further statement.
bool is_blank(std::string_view rest) {
  return rest.find_first_not_of(" \t\r\n\f\v;") == std::string_view::npos;
}

status bind_value(sqlite3_stmt* stmt, int index, const json& value, std::size_t position) {
  int rc = SQLITE_OK;
  if (value.is_null()) {
    rc = sqlite3_bind_null(stmt, index);
  } else if (value.is_boolean()) {
    rc = sqlite3_bind_int(stmt, index, value.get<bool>() ? 1 : 0);
  } else if (value.is_number_unsigned() &&
             value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
    rc = sqlite3_bind_double(stmt, index, value.get<double>());
  } else if (value.is_number_integer()) {
    rc = sqlite3_bind_int64(stmt, index, value.get<std::int64_t>());
  } else if (value.is_number_float()) {
    rc = sqlite3_bind_double(stmt, index, value.get<double>());
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    rc = sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } else {
    return make_error("value " + std::to_string(position + 1) +
                      " must be null, a boolean, a number or a text");
  }
  if (rc != SQLITE_OK) return make_error(sqlite3_errstr(rc));
  return {};
}

// Binds the statement's placeholders from `values`, starting at `next`.
status bind_all(sqlite3_stmt* stmt, const json& values, std::size_t& next) {
  int count = sqlite3_bind_parameter_count(stmt);
  if (next + count > values.size()) {
    return make_error("the query has more placeholders than the " +
                      std::to_string(values.size()) + " values given");
  }
  for (int index = 1; index <= count; ++index, ++next) {
    if (auto bound = bind_value(stmt, index, values[next], next); !bound) return bound;
  }
  return {};
}

std::string too_many_values_text(std::size_t given, std::size_t used) {
  return std::to_string(given) + " values given for " + std::to_string(used) + " placeholders";
}

// The transaction a query runs in when it opens none itself.
constexpr const char* own_transaction = "SAVEPOINT quenvale_execute";
constexpr const char* own_commit = "RELEASE quenvale_execute";

std::string refused_text(std::string_view what) {
  return std::string(what) + " is refused: the game's SQL stays inside its own database";
}

// The statement's first word, after blanks and comments.
std::string_view first_word(std::string_view sql) {
  for (;;) {
    sql.remove_prefix(std::min(sql.find_first_not_of(" \t\r\n\f\v"), sql.size()));
    if (sql.starts_with("--")) {
      sql.remove_prefix(std::min(sql.find('\n'), sql.size()));
    } else if (sql.starts_with("/*")) {
      auto end = sql.find("*/", 2);
      sql.remove_prefix(end == std::string_view::npos ? sql.size() : end + 2);
    } else {
      break;
    }
  }
  auto end = std::find_if_not(sql.begin(), sql.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
  return sql.substr(0, static_cast<std::size_t>(end - sql.begin()));
}

// VACUUM writes the database anew through a file it attaches (VACUUM INTO,
// the file it names), and no database may be attached here. It is refused by
// name, since it cannot run inside the transaction that keeps a query all or
// nothing, where the attachment would be refused.
bool is_vacuum(sqlite3_stmt* stmt) {
  std::string_view word = first_word(sqlite3_sql(stmt));
  return word.size() == 6 && sqlite3_strnicmp(word.data(), "VACUUM", 6) == 0;
}

json column_value(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(stmt, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(stmt, column);
    case SQLITE_TEXT: {
      auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      return std::string(text, sqlite3_column_bytes(stmt, column));
    }
    case SQLITE_BLOB: {
      auto bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, column));
      return json(std::vector<int>(bytes, bytes + sqlite3_column_bytes(stmt, column)));
    }
    default:
      return nullptr;
  }
}

// How many virtual-machine steps run between looks at the clock: a look costs
// little, and this many steps take well under a millisecond.
constexpr int steps_between_looks = 10'000;

std::string stopped_text(std::chrono::milliseconds limit) {
  auto ms = limit.count();
  std::string shown = ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
  return "the query ran longer than " + shown + " and was stopped";
}

}  // namespace

result<std::unique_ptr<sqlite_connection>> sqlite_connection::open(
    const std::filesystem::path& file, std::chrono::milliseconds time_limit) {
  sqlite3* db = nullptr;
  // A link in the database's place would lead somewhere else.
  int rc = sqlite3_open_v2(
      file.c_str(), &db,
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
      nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return make_error(std::move(message));
  }
  sqlite3_busy_timeout(db, 5000);
  sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  return std::unique_ptr<sqlite_connection>(new sqlite_connection(db, time_limit));
}

sqlite_connection::sqlite_connection(sqlite3* db, std::chrono::milliseconds time_limit)
    : m_db(db), m_time_limit(time_limit) {
  sqlite3_set_authorizer(m_db, authorize, this);
  sqlite3_progress_handler(m_db, steps_between_looks, past_time_limit, this);
}

void sqlite_connection::start_clock() {
  m_deadline = std::chrono::steady_clock::now() + m_time_limit;
  m_stopped = false;
}

int sqlite_connection::past_time_limit(void* data) {
  auto& self = *static_cast<sqlite_connection*>(data);
  if (std::chrono::steady_clock::now() < self.m_deadline) return 0;
  self.m_stopped = true;
  return 1;  // the statement ends with SQLITE_INTERRUPT
}

int sqlite_connection::authorize(void* data, int action, const char* first, const char* second,
                                 const char*, const char*) {
  auto& self = *static_cast<sqlite_connection*>(data);
  auto refuse = [&self](std::string_view what) {
    self.m_refusal = refused_text(what);
    return SQLITE_DENY;
  };
  auto named = [](const char* name, std::string_view expected) {
    return name != nullptr && sqlite3_stricmp(name, std::string(expected).c_str()) == 0;
  };
  switch (action) {
    case SQLITE_ATTACH:
      return refuse("ATTACH");
    case SQLITE_DETACH:
      return refuse("DETACH");
    case SQLITE_FUNCTION:
      return named(second, "load_extension") ? refuse("load_extension") : SQLITE_OK;
    case SQLITE_PRAGMA: {
      if (named(first, "temp_store_directory") || named(first, "data_store_directory")) {
        return refuse("PRAGMA " + std::string(first));
      }
      auto refusal = pragma_refusal(first != nullptr ? first : "",
                                    second != nullptr ? std::optional<std::string_view>(second)
                                                      : std::nullopt);
      if (!refusal) return SQLITE_OK;
      self.m_refusal = std::move(*refusal);
      return SQLITE_DENY;
    }
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
      self.m_controls_transaction = true;
      return SQLITE_OK;
    default:
      return SQLITE_OK;
  }
}

sqlite_connection::~sqlite_connection() { sqlite3_close_v2(m_db); }

error sqlite_connection::fail(std::string message) {
  // The rollback itself must not be stopped by the limit the call ran past.
  m_deadline = std::chrono::steady_clock::time_point::max();
  if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
  return make_error(std::move(message));
}

// A refusal of the authorizer answers with its own text, not SQLite's "not
// authorized"; a stop at the time limit says so instead of "interrupted".
error sqlite_connection::fail_with_sqlite_message() {
  if (m_stopped) return fail(stopped_text(m_time_limit));
  return fail(m_refusal.empty() ? std::string(sqlite3_errmsg(m_db)) : std::move(m_refusal));
}

int sqlite_connection::prepare(std::string_view query, sqlite3_stmt** stmt, const char** tail) {
  m_refusal.clear();
  m_controls_transaction = false;
  int rc = sqlite3_prepare_v2(m_db, query.data(), static_cast<int>(query.size()), stmt, tail);
  if (rc == SQLITE_OK && *stmt != nullptr && is_vacuum(*stmt)) {
    m_refusal = refused_text("VACUUM");
    return SQLITE_AUTH;
  }
  return rc;
}

result<json> sqlite_connection::execute(std::string_view query, const json& values) {
  start_clock();
  std::int64_t rows_affected = 0;
  std::size_t next = 0;
  // Settled at the first statement: inside a transaction the page opened,
  // the page's own; else the connection's own unless that statement opens one.
  std::optional<bool> in_own_transaction;
  if (!sqlite3_get_autocommit(m_db)) in_own_transaction = false;
  while (!is_blank(query)) {
    statement stmt;
    const char* tail = nullptr;
    if (prepare(query, &stmt.handle, &tail) != SQLITE_OK) return fail_with_sqlite_message();
    query.remove_prefix(tail - query.data());
    if (stmt.handle == nullptr) continue;  // a comment
    if (!in_own_transaction) {
      in_own_transaction = !m_controls_transaction;
      if (*in_own_transaction && sqlite3_exec(m_db, own_transaction, nullptr, nullptr, nullptr) !=
                                     SQLITE_OK) {
        return fail_with_sqlite_message();
      }
    } else if (*in_own_transaction && m_controls_transaction) {
      // It would end the transaction that keeps the query all or nothing.
      return fail("a query that begins or ends a transaction must begin with it");
    }
    if (auto bound = bind_all(stmt.handle, values, next); !bound) return fail(bound.error_text());
    if (is_blank(query) && next < values.size()) {
      return fail(too_many_values_text(values.size(), next));
    }

    auto changes_before = sqlite3_total_changes64(m_db);
    int rc;
    while ((rc = sqlite3_step(stmt.handle)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) return fail_with_sqlite_message();
    // sqlite3_changes keeps the count of the last data change, so it counts
    // only when this statement changed something.
    if (sqlite3_total_changes64(m_db) != changes_before) rows_affected += sqlite3_changes64(m_db);
  }
  if (next < values.size()) return fail(too_many_values_text(values.size(), next));
  if (in_own_transaction.value_or(false) &&
      sqlite3_exec(m_db, own_commit, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return fail_with_sqlite_message();
  }
  return json::array({rows_affected, sqlite3_last_insert_rowid(m_db)});
}

result<json> sqlite_connection::select(std::string_view query, const json& values) {
  start_clock();
  statement stmt;
  const char* tail = nullptr;
  if (prepare(query, &stmt.handle, &tail) != SQLITE_OK) return fail_with_sqlite_message();
  if (!is_blank(std::string_view(tail, query.data() + query.size() - tail))) {
    return fail("select runs a single statement");
  }
  json rows = json::array();
  if (stmt.handle == nullptr) return rows;
  std::size_t next = 0;
  if (auto bound = bind_all(stmt.handle, values, next); !bound) return fail(bound.error_text());
  if (next < values.size()) return fail(too_many_values_text(values.size(), next));

  int columns = sqlite3_column_count(stmt.handle);
  int rc;
  while ((rc = sqlite3_step(stmt.handle)) == SQLITE_ROW) {
    json row = json::object();
    for (int column = 0; column < columns; ++column) {
      row[sqlite3_column_name(stmt.handle, column)] = column_value(stmt.handle, column);
    }
    rows.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) return fail_with_sqlite_message();
  return rows;
}

}  // namespace quenvale::shell
