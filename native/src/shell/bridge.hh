#pragma once
// The command bridge above the backends: a backend only moves the page's
// request text in and the reply text out; everything else happens here.
//
// Request: {"id": <any>, "cmd": "<name>", "args": {...}}
// Reply:   {"id": <same>, "ok": <result>} or {"id": <same>, "err": "<text>"}
//
// Every request is answered, and as a whole: one that cannot be read is
// refused under the id it gives, so the page's promise settles.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "shell/capability.hh"
#include "shell/command.hh"
#include "shell/reply.hh"
#include "shell/ui_thread.hh"

namespace quenvale::shell {

// Where a request came from, as the backend saw it.
struct caller {
  std::string window_label;
  bool main_frame = false;
  std::string page_url;
};

// What a page may send: arguments nested at most max_json_depth levels, and
// command names of at most this many bytes. Anything beyond is refused before
// any of it is copied or echoed back.
inline constexpr std::size_t max_command_name_bytes = 256;
extern const char* const too_deep_request_text;
extern const char* const too_long_name_text;
extern const char* const malformed_request_text;
extern const char* const not_json_request_text;
extern const char* const lone_surrogate_request_text;

// The id of a request whose text does not parse, where it can still be read:
// a number given to the top-level key "id". Null when there is none.
json lenient_request_id(std::string_view request_text);

std::string command_not_found_text(std::string_view name);
std::string command_not_allowed_text(std::string_view name);
std::string caller_refused_text(std::string_view name);

class bridge {
public:
  // Calls are answered only from the main frame of a page of `trusted_origin`.
  bridge(ui_thread& ui, capability caps, std::string trusted_origin);

  void add_plugin(std::shared_ptr<plugin> handler);
  void set_command_handler(command_handler handler);

  void receive(const caller& from, std::string_view request_text, reply::sink deliver);

private:
  void route(command_call& call);

  ui_thread& m_ui;
  capability m_capability;
  std::string m_trusted_origin;
  std::map<std::string, std::shared_ptr<plugin>, std::less<>> m_plugins;
  command_handler m_commands;
};

}  // namespace quenvale::shell
