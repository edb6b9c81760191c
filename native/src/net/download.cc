/*
 * Fetches one address through perform, with redirects allowed to any https address, and hands on
 * only the body.
 */
#include "net/download.hh"

namespace quenvale::net {

result<std::string> download(const std::string& url, const transfer_limits& limits) {
  http_request request;
  request.url = url;
  request.fail_on_error_status = true;
  auto answer = perform(request, limits, any_https());
  if (!answer) return error{answer.error_text()};
  return std::move(answer->body);
}

}  // namespace quenvale::net
