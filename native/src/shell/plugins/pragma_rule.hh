#pragma once
// Which pragmas the game's SQL may run. It may read the database's settings
// and run its checks; it may change none of them: a pragma that writes can
// corrupt the file (writable_schema, schema_version) or weaken it against a
// crash (journal_mode, synchronous, locking_mode), and the backups live in
// the same file.
#include <optional>
#include <string>
#include <string_view>

namespace quenvale::shell {

// Nothing when `PRAGMA name` may run with `argument` (the value after "=" or
// inside the parentheses, or nothing); else why it is refused.
std::optional<std::string> pragma_refusal(std::string_view name,
                                          std::optional<std::string_view> argument);

}  // namespace quenvale::shell
