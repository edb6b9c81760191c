#pragma once
// `api_fetch`: the page's request to the maker's host, checked here and sent
// signed from the run time's blocking pool.
//
//   args   {"method", "url", "headers": [[name, value]..], "body": text|null,
//           "version"}
//   answer {"status", "headers": [[name, value]..], "body"}, or an error text
#include "shell/async_runtime.hh"
#include "net/maker_site.hh"
#include "shell/command.hh"
#include "shell/json.hh"
#include "shell/result.hh"

namespace quenvale::net {

result<json> api_fetch(shell::async_runtime& runtime, const maker_site& site,
                       const shell::command_call& call);

}  // namespace quenvale::net
