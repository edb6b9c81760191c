#include "shell/plugins/pragma_rule.hh"

#include <algorithm>
#include <array>
#include <cctype>

namespace quenvale::shell {
namespace {

// Read without an argument; with one, each of these sets what it reads.
constexpr std::array<std::string_view, 20> setting_reads{
    "application_id", "auto_vacuum",    "cache_size",    "data_version",  "encoding",
    "foreign_keys",   "freelist_count", "journal_mode",  "journal_size_limit", "locking_mode",
    "max_page_count", "page_count",     "page_size",     "schema_version", "secure_delete",
    "synchronous",    "temp_store",     "user_version",  "wal_autocheckpoint", "writable_schema"};
// Read with or without an argument: it names a table or an index, or limits
// the count of problems a check reports.
constexpr std::array<std::string_view, 15> queries{
    "collation_list", "compile_options",  "database_list", "foreign_key_check", "foreign_key_list",
    "function_list",  "index_info",       "index_list",    "index_xinfo",       "integrity_check",
    "module_list",    "pragma_list",      "quick_check",   "table_info",        "table_xinfo"};

bool listed(std::string_view name, const auto& list) {
  return std::any_of(list.begin(), list.end(), [name](std::string_view entry) {
    return entry.size() == name.size() &&
           std::equal(entry.begin(), entry.end(), name.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  });
}

}  // namespace

std::optional<std::string> pragma_refusal(std::string_view name,
                                          std::optional<std::string_view> argument) {
  if (listed(name, queries) || (!argument && listed(name, setting_reads))) return std::nullopt;
  std::string pragma = "PRAGMA " + std::string(name);
  if (listed(name, setting_reads)) {
    return pragma + " may only be read: the game's SQL never changes the database's settings";
  }
  return pragma + " is refused: the game's SQL may only read the database's settings and run "
                  "its checks";
}

}  // namespace quenvale::shell
