/*
 * Performs one HTTPS request with libcurl and gathers the response. perform checks the rule and
 * the stop token, fills an easy handle from the request and the limits, and lets run_transfer
 * drive it; meanwhile the callbacks collect body and headers, ask the rule before each request and
 * watch for a stop. They share one transfer object on perform's stack, whose flags tell perform
 * afterwards why libcurl gave up. perform blocks its thread until the transfer ends.
 */
#include "net/http_client.hh"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>

#include "net/text.hh"
#include "net/transfer_site.hh"

namespace quenvale::net {
namespace {

bool has_header(const http_request& request, std::string_view name) {
  return std::any_of(
      request.headers.begin(), request.headers.end(),
      [name](const header_field& field) { return equal_ignoring_ascii_case(field.name, name); });
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // " a b \r\n" has its first character at 1 and its last at 3, so 3 characters remain: "a b".
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

struct slist_deleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using header_list = std::unique_ptr<curl_slist, slist_deleter>;

void append(header_list& list, const std::string& line) {
  curl_slist* grown = curl_slist_append(list.get(), line.c_str());
  if (grown == nullptr) throw std::bad_alloc();
  // curl_slist_append answers the same head once the list has one, so a reset without this release
  // would free the list just grown. When the append fails, list still owns the old lines.
  list.release();
  list.reset(grown);
}

header_list request_headers(const http_request& request) {
  header_list list;
  for (const auto& field : request.headers) {
    // "Name:" would make libcurl drop the header; "Name;" sends it empty.
    append(list, field.value.empty() ? field.name + ";" : field.name + ": " + field.value);
  }
  // libcurl's own additions that the caller did not ask for.
  if (!has_header(request, "expect")) append(list, "Expect:");
  // libcurl would otherwise label the body application/x-www-form-urlencoded.
  if (request.body && !has_header(request, "content-type")) append(list, "Content-Type:");
  return list;
}

// What the callbacks of one transfer share.
struct transfer {
  CURL* handle = nullptr;
  const url_rule* rule = nullptr;
  std::size_t max_body = 0;
  std::stop_token stop;
  http_response response;
  bool truncated = false;
  // Set when the rule refused an address; libcurl's result code alone would look like a stop.
  bool refused = false;
};

std::size_t on_body(char* data, std::size_t, std::size_t size, void* user) {
  auto& self = *static_cast<transfer*>(user);
  // Cannot wrap below zero, as the body never grows past max_body. With a cap of 10, 8 bytes held
  // and 5 arriving, room is 2: two bytes are kept, and the 0 answered makes libcurl end with
  // CURLE_WRITE_ERROR.
  std::size_t room = self.max_body - self.response.body.size();
  if (size <= room) {
    self.response.body.append(data, size);
    return size;
  }
  // Past the cap: keep what fits and end the transfer early.
  self.response.body.append(data, room);
  self.truncated = true;
  return 0;
}

std::size_t on_header(char* data, std::size_t, std::size_t size, void* user) {
  auto& self = *static_cast<transfer*>(user);
  std::string_view line(data, size);
  auto& fields = self.response.headers;
  if (line.starts_with("HTTP/")) {
    fields.clear();  // a new response begins: a redirect's or a 1xx one's ended
  } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
    // A folded line continues the field before it; with no field before it, it is ignored.
    if (!fields.empty()) fields.back().value += " " + std::string(trimmed(line));
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    fields.push_back(
        {std::string(line.substr(0, colon)), std::string(trimmed(line.substr(colon + 1)))});
  }
  // Any other count would make libcurl abort the transfer.
  return size;
}

// Runs before each request is sent, the first and each redirect's.
int on_request(void* user, char*, char*, int, int) {
  auto& self = *static_cast<transfer*>(user);
  char* address = nullptr;
  curl_easy_getinfo(self.handle, CURLINFO_EFFECTIVE_URL, &address);
  // An address that cannot be read is refused as well.
  if (address != nullptr && self.rule->allows(address)) return CURL_PREREQFUNC_OK;
  self.refused = true;
  return CURL_PREREQFUNC_ABORT;
}

// Called each time the transfer moves on, and when a stop wakes it.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

struct easy_deleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct multi_deleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// What curl_easy_perform does, except that a stop request wakes the wait at
// once instead of within the second libcurl may otherwise sleep: the
// progress callback then aborts the transfer, or, before there is a
// connection to call it for, the loop gives up itself.
CURLcode run_transfer(CURL* handle, const std::stop_token& stop) {
  std::unique_ptr<CURLM, multi_deleter> owned(curl_multi_init());
  if (!owned) return CURLE_OUT_OF_MEMORY;
  CURLM* multi = owned.get();
  if (curl_multi_add_handle(multi, handle) != CURLM_OK) return CURLE_FAILED_INIT;
  // Declared after owned, so it is destroyed first; its destructor waits for a wake-up running on
  // another thread, which therefore cannot touch a freed multi handle.
  std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
  std::optional<CURLcode> outcome;
  while (!outcome) {
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) outcome = CURLE_FAILED_INIT;
    int queued = 0;
    // The transfer's own result comes only through this queue; the code of curl_multi_perform
    // speaks of the multi handle.
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg == CURLMSG_DONE) outcome = message->data.result;
    }
    if (outcome) break;
    // A stop that arrives just after this check is not lost: a wake-up sent before the poll makes
    // the next poll return at once.
    if (stop.stop_requested()) {
      outcome = CURLE_ABORTED_BY_CALLBACK;
    } else if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) {
      outcome = CURLE_FAILED_INIT;
    }
  }
  curl_multi_remove_handle(multi, handle);
  return *outcome;
}

void set_method(CURL* handle, const http_request& request) {
  if (request.method == "GET") {
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    return;
  }
  // POST keeps libcurl's own method handling, which a redirect may turn
  // into GET; PUT and DELETE are named outright.
  if (request.method != "POST")
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  // libcurl reads the body from the request, which outlives the transfer.
  static constexpr char no_body[] = "";
  // The size is stated so that a body may hold NUL bytes. no_body stands in for a null pointer,
  // with which libcurl would ask its read callback for the body.
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                   static_cast<curl_off_t>(request.body ? request.body->size() : 0));
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body ? request.body->data() : no_body);
}

}  // namespace

url_rule any_https() {
  return {[](std::string_view url) {
            return url.size() >= 8 && equal_ignoring_ascii_case(url.substr(0, 8), "https://");
          },
          "chỉ tải qua https"};
}

result<http_response> perform(const http_request& request, transfer_limits limits,
                              const url_rule& rule) {
  // Checked here as well, so that a refused first address opens no connection; on_request runs
  // only once there is one.
  if (!rule.allows(request.url)) return make_error(rule.refusal);
  if (limits.stop.stop_requested()) return make_error(transfer_stopped_text);
  static std::once_flag global_init;
  // Transfers may start on several threads at once, and the global set-up has to run a single time
  // before the first handle.
  std::call_once(global_init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  std::unique_ptr<CURL, easy_deleter> owned(curl_easy_init());
  if (!owned) return make_error("the HTTP client could not start");
  CURL* handle = owned.get();
  transfer state{handle, &rule, limits.max_body, limits.stop, {}, false, false};
  char problem[CURL_ERROR_SIZE] = {};
  header_list headers = request_headers(request);

  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  // Keeps libcurl from using signals for its timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, problem);
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &state);
  curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, on_request);
  curl_easy_setopt(handle, CURLOPT_PREREQDATA, &state);
  // on_progress is called only while progress reporting is switched on.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &state);
  if (request.offer_gzip) curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip");
  if (request.fail_on_error_status) curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  set_method(handle, request);

  detail::adjust_transfer(handle, limits);
  // Copied again because state was filled before adjust_transfer received the limits; the options
  // below read them only now for the same reason.
  state.max_body = limits.max_body;
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, limits.max_redirects);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
  if (limits.total)
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total->count()));
  if (limits.stall_window) {
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.stall_bytes_per_second);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(limits.stall_window->count()));
  }

  CURLcode code = run_transfer(handle, limits.stop);
  // on_body's early end at the cap counts as success with the cut body; a write error without that
  // flag stays an error.
  if (code == CURLE_WRITE_ERROR && state.truncated) code = CURLE_OK;
  // Tested before the stop, because a refusal by on_request also ends with
  // CURLE_ABORTED_BY_CALLBACK. CURLE_UNSUPPORTED_PROTOCOL is what a redirect away from https
  // gives.
  if (state.refused || code == CURLE_UNSUPPORTED_PROTOCOL) return make_error(rule.refusal);
  if (code == CURLE_ABORTED_BY_CALLBACK) return make_error(transfer_stopped_text);
  // The buffer holds the more exact text, but libcurl may leave it empty.
  if (code != CURLE_OK) return make_error(problem[0] != '\0' ? problem : curl_easy_strerror(code));
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  state.response.status = static_cast<std::uint16_t>(status);
  return std::move(state.response);
}

}  // namespace quenvale::net
