#pragma once
// `native_update`: downloads a newer installer from the maker's host, checks
// its digest, starts it and ends the application.
//
//   args   {"url", "sha256"}
//   answer null (the application is on its way out), or an error text
#include <functional>
#include <string_view>

#include "shell/async_runtime.hh"
#include "shell/command.hh"
#include "shell/json.hh"
#include "shell/result.hh"

namespace quenvale::native_update {

// `host`: the maker's host; `exit` ends the application with a code.
result<json> native_update(shell::async_runtime& runtime, std::string_view host,
                           const std::function<void(int code)>& exit,
                           const shell::command_call& call);

}  // namespace quenvale::native_update
