/*
 * Turns the text of a page's request into a command call and hands it to the application's handler
 * or to a plugin. receive() checks nesting, syntax, shape and name length, then the calling page,
 * and only then lets route() choose the handler. A request refused on the way is rejected through
 * a reply that carries the request's id, which the helpers here recover even from text that is too
 * deep or does not parse.
 */
#include "shell/bridge.hh"

#include <algorithm>

#include "shell/url.hh"

namespace quenvale::shell {
namespace {

// The id of a request too deep to be read whole, so that its promise still
// settles: only the request's own scalar members are kept while it is parsed.
json shallow_id(std::string_view request_text) {
  // For {"id":7,"args":{"a":1}} the object itself opens at depth 0 and is kept, 7 is a scalar at
  // depth 1 and is kept, and the object under "args" opens at depth 1 and is dropped with its
  // contents.
  json::parser_callback_t top_scalars = [](int depth, json::parse_event_t event, json&) {
    bool opens = event == json::parse_event_t::object_start ||
                 event == json::parse_event_t::array_start;
    return depth == 0 || (depth == 1 && !opens);
  };
  // With exceptions off, broken text gives a discarded value, which is no object, and so a null
  // id.
  json request = json::parse(request_text, top_scalars, false);
  return request.is_object() && request.contains("id") ? request["id"] : json();
}

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  return std::min(text.find_first_not_of(" \t\r\n", at), text.size());
}

// A JSON integer at `at` (a request id is one), ending where a value ends.
json integer_at(std::string_view text, std::size_t at) {
  constexpr std::size_t longest = 20;  // a 64-bit integer and its sign
  std::size_t end = at + (at < text.size() && text[at] == '-' ? 1 : 0);
  // The loop may read one digit more than `longest`, so that a number too long is noticed instead
  // of being cut short.
  std::size_t digits = end;
  while (end < text.size() && end - digits <= longest && text[end] >= '0' && text[end] <= '9') ++end;
  // For 7.5 the digits stop at the point, which ends no value, so the id is null rather than a
  // wrong 7.
  bool ends_there = end == text.size() || text.find_first_of(" \t\r\n,}", end) == end;
  if (end == digits || end - digits > longest || !ends_there) return json();
  return json::parse(text.substr(at, end - at), nullptr, false);
}

}  // namespace

// Finds the id without a full parse, by tracking strings and nesting. In
// {"args":{"id":1},"cmd":"id","id":5} the first "id" is at depth 2 and the second is followed by
// no colon, so the answer is 5. An id that is not an integer gives null.
json lenient_request_id(std::string_view text) {
  std::size_t depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      std::size_t start = i;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Skipping the escaped character keeps \" from ending the string early, which would make
        // later braces and quotes count wrongly.
        if (text[i] == '\\') ++i;  // the escaped character, a quote included
      }
      if (depth != 1 || text.substr(start, i - start + 1) != "\"id\"") continue;
      std::size_t colon = skip_blanks(text, i + 1);
      if (colon < text.size() && text[colon] == ':') return integer_at(text, skip_blanks(text, colon + 1));
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return json();
}

// The limits are spelled out in these texts, so they have to change together with the constants
// receive() checks.
const char* const too_deep_request_text = "bridge request nested deeper than 128 levels";
const char* const too_long_name_text = "command name longer than 256 bytes";
const char* const malformed_request_text = "malformed bridge request";
const char* const not_json_request_text = "malformed bridge request: its text is not valid JSON";
const char* const lone_surrogate_request_text =
    "malformed bridge request: a text in it holds a lone surrogate (half of a UTF-16 pair)";

std::string command_not_found_text(std::string_view name) {
  return "command " + std::string(name) + " not found";
}

std::string command_not_allowed_text(std::string_view name) {
  return "command " + std::string(name) + " not allowed";
}

std::string caller_refused_text(std::string_view name) {
  return "command " + std::string(name) + " refused: only the game's own page may call the shell";
}

bridge::bridge(ui_thread& ui, capability caps, std::string trusted_origin)
    : m_ui(ui), m_capability(std::move(caps)), m_trusted_origin(std::move(trusted_origin)) {}

void bridge::add_plugin(std::shared_ptr<plugin> handler) {
  // The name is fetched before `handler` is moved from. A later plugin of the same name replaces
  // the earlier one.
  auto name = handler->name();
  m_plugins.insert_or_assign(std::move(name), std::move(handler));
}

void bridge::set_command_handler(command_handler handler) { m_commands = std::move(handler); }

void bridge::receive(const caller& from, std::string_view request_text, reply::sink deliver) {
  // The request object is one level; its arguments may nest max_json_depth.
  if (nests_deeper_than(request_text, max_json_depth + 1)) {
    reply(m_ui, shallow_id(request_text), std::move(deliver)).reject(too_deep_request_text);
    return;
  }
  json request;
  try {
    request = json::parse(request_text);
  } catch (const json::parse_error& problem) {
    // JSON.stringify writes half a surrogate pair as an escape the parser
    // cannot take; it is named, since the page's text looked fine to it.
    bool surrogate = std::string_view(problem.what()).find("surrogate") != std::string_view::npos;
    reply(m_ui, lenient_request_id(request_text), std::move(deliver))
        .reject(surrogate ? lone_surrogate_request_text : not_json_request_text);
    return;
  }
  // The id is handed back as it came, whatever its JSON type; without one it is null.
  json id = request.is_object() && request.contains("id") ? request["id"] : json();
  reply answer(m_ui, id, std::move(deliver));
  // "args" may be absent or null, and both become an empty object below; an array or a scalar is
  // malformed.
  if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string() ||
      (request.contains("args") && !request["args"].is_object() && !request["args"].is_null())) {
    answer.reject(malformed_request_text);
    return;
  }
  // Checked before the name is used, because later refusals repeat it in their text.
  if (request["cmd"].get_ref<const std::string&>().size() > max_command_name_bytes) {
    answer.reject(too_long_name_text);
    return;
  }
  // The iterator stays good while "cmd" is moved out: that member is known to exist, so operator[]
  // inserts nothing.
  auto args = request.find("args");
  command_call call{std::move(request["cmd"].get_ref<std::string&>()),
                    args != request.end() && args->is_object() ? std::move(*args)
                                                               : json::object(),
                    from.window_label, std::move(answer)};

  auto page = parse_url(from.page_url);
  // A subframe is refused even on the trusted origin, and so is a page whose address does not
  // parse. This stands before route(), so no handler sees such a call.
  if (!from.main_frame || !page || origin_of(*page) != m_trusted_origin) {
    call.reply.reject(caller_refused_text(call.name));
    return;
  }
  route(call);
}

void bridge::route(command_call& call) {
  // The first colon splits the name: "a:b:c" means plugin "a" and command "b:c". A name without a
  // colon goes to the application's own handler.
  auto colon = call.name.find(':');
  if (colon == std::string::npos) {
    // A handler that returns false has not taken the call, and its reply is rejected here.
    if (!m_commands || !m_commands(call)) call.reply.reject(command_not_found_text(call.name));
    return;
  }
  std::string plugin_name = call.name.substr(0, colon);
  std::string command = call.name.substr(colon + 1);
  // Asked before the plugin is looked up, so a command that is not allowed gets the same answer
  // whether or not its plugin exists.
  if (!m_capability.allows(call.window_label, plugin_name, command)) {
    call.reply.reject(command_not_allowed_text(call.name));
    return;
  }
  auto found = m_plugins.find(plugin_name);
  if (found == m_plugins.end() || !found->second->handle(command, call)) {
    call.reply.reject(command_not_found_text(call.name));
  }
}

}  // namespace quenvale::shell
