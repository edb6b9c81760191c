/*
 * Takes the page's request apart, checks it and has it sent. read_request looks at the arguments'
 * JSON types, check_request then tests their values and puts the method in upper case, and only
 * after both does send_api_request run on the blocking pool. The first failing test decides the
 * error text. send_api_request relies on this order: it cuts the path out of the URL by the length
 * of the checked prefix and compares the method with "GET".
 */
#include "net/api_fetch.hh"

#include <algorithm>
#include <array>

#include "net/api_request.hh"
#include "net/text.hh"
#include "shell/args.hh"

namespace quenvale::net {
namespace {

constexpr std::string_view command_name = "api_fetch";
constexpr std::array<std::string_view, 4> methods{"GET", "PUT", "POST", "DELETE"};

// RFC 9110's token: what a header name may be made of.
bool is_token(std::string_view name) {
  constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::all_of(name.begin(), name.end(), [marks](char c) {
    return is_ascii_alphanumeric(c) || marks.find(c) != std::string_view::npos;
  });
}

// A CR or LF would end the header line early and start another of the
// page's making; libcurl would cut the line at a NUL.
bool fits_one_line(std::string_view value) {
  // The length 3 is given because a string_view made from the bare literal would end at the NUL.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string header_refusal(const std::string& name) {
  // dump quotes the name and escapes control characters, so a line feed in it does not break the
  // error text.
  return "tiêu đề không hợp lệ: " + json(name).dump();
}

result<std::vector<header_field>> headers_arg(const shell::command_call& call) {
  auto value = shell::any_arg(call, "headers");
  if (!value) return error{value.error_text()};
  // One text serves both a value that is no array and a bad entry; a single bad entry refuses the
  // whole list.
  auto mistyped = make_error(
      shell::mistyped_argument_text(command_name, "headers", "an array of [name, value] texts"));
  if (!value->is_array()) return mistyped;
  std::vector<header_field> headers;
  for (const auto& pair : *value) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      return mistyped;
    }
    headers.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
  }
  return headers;
}

result<std::optional<std::string>> body_arg(const shell::command_call& call) {
  auto found = call.args.find("body");
  // Missing and null both give an empty optional, while "" gives one that holds an empty text.
  if (found == call.args.end() || found->is_null()) return std::optional<std::string>();
  if (!found->is_string()) {
    return make_error(shell::mistyped_argument_text(command_name, "body", "a string or null"));
  }
  return std::optional<std::string>(found->get<std::string>());
}

result<api_request> read_request(const shell::command_call& call) {
  auto method = shell::string_arg(call, "method");
  if (!method) return error{method.error_text()};
  auto url = shell::string_arg(call, "url");
  if (!url) return error{url.error_text()};
  auto headers = headers_arg(call);
  if (!headers) return error{headers.error_text()};
  auto body = body_arg(call);
  if (!body) return error{body.error_text()};
  auto version = shell::string_arg(call, "version");
  if (!version) return error{version.error_text()};
  return api_request{std::move(*method), std::move(*url), std::move(*headers), std::move(*body),
                     std::move(*version)};
}

status check_request(const maker_site& site, api_request& request) {
  if (site.signing_key.empty()) return make_error("bản app này thiếu khoá ký yêu cầu");
  // The prefix ends in "/", so a longer host name that merely begins with this host does not
  // match. The comparison is case-sensitive.
  if (!request.url.starts_with(api_prefix(site))) return make_error("chỉ gọi được " + site.host);
  // "get" becomes "GET"; the signature and the transfer both use this spelling.
  request.method = upper_case(request.method);
  if (std::find(methods.begin(), methods.end(), request.method) == methods.end()) {
    return make_error("method");
  }
  for (const auto& field : request.headers) {
    if (!is_token(field.name) || !fits_one_line(field.value)) {
      return make_error(header_refusal(field.name));
    }
  }
  // The version travels in a header too.
  if (!fits_one_line(request.version)) return make_error("version không hợp lệ");
  return {};
}

}  // namespace

result<json> api_fetch(shell::async_runtime& runtime, const maker_site& site,
                       const shell::command_call& call) {
  auto request = read_request(call);
  if (!request) return error{request.error_text()};
  if (auto checked = check_request(site, *request); !checked) return error{checked.error_text()};
  // The request moves into the task, but site is captured by reference and must outlive it.
  auto answer = runtime.run_blocking<api_response>(
      [&site, request = std::move(*request), stop = runtime.stop_token()] {
        return send_api_request(site, request, stop);
      });
  if (!answer) return error{answer.error_text()};
  return api_response_json(*answer);
}

}  // namespace quenvale::net
