#pragma once
// Reading a call's arguments by key, with the bridge's texts for a missing or
// mistyped argument (they name the argument and the command).
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/command.hh"
#include "shell/result.hh"

namespace quenvale::shell {

std::string missing_argument_text(std::string_view command, std::string_view key);
std::string mistyped_argument_text(std::string_view command, std::string_view key,
                                   std::string_view expected);

result<std::string> string_arg(const command_call& call, std::string_view key);
result<std::int64_t> integer_arg(const command_call& call, std::string_view key);
// The argument itself, which must be present (any JSON type).
result<json> any_arg(const command_call& call, std::string_view key);

}  // namespace quenvale::shell
