#include "shell/plugins/sqlite_connection.hh"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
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

}  // namespace

result<std::unique_ptr<sqlite_connection>> sqlite_connection::open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return make_error(std::move(message));
  }
  sqlite3_busy_timeout(db, 5000);
  return std::unique_ptr<sqlite_connection>(new sqlite_connection(db));
}

sqlite_connection::sqlite_connection(sqlite3* db) : m_db(db) {}

sqlite_connection::~sqlite_connection() { sqlite3_close_v2(m_db); }

error sqlite_connection::fail(std::string message) {
  if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
  return make_error(std::move(message));
}

error sqlite_connection::fail_with_sqlite_message() { return fail(sqlite3_errmsg(m_db)); }

result<json> sqlite_connection::execute(std::string_view query, const json& values) {
  std::int64_t rows_affected = 0;
  std::size_t next = 0;
  while (!is_blank(query)) {
    statement stmt;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, query.data(), static_cast<int>(query.size()), &stmt.handle,
                           &tail) != SQLITE_OK) {
      return fail_with_sqlite_message();
    }
    query.remove_prefix(tail - query.data());
    if (stmt.handle == nullptr) continue;  // a comment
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
  return json::array({rows_affected, sqlite3_last_insert_rowid(m_db)});
}

result<json> sqlite_connection::select(std::string_view query, const json& values) {
  statement stmt;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(m_db, query.data(), static_cast<int>(query.size()), &stmt.handle,
                         &tail) != SQLITE_OK) {
    return fail_with_sqlite_message();
  }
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
