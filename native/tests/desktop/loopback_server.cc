/*
 * Serves one HTTP request per connection on a thread of its own, started by the constructor and
 * joined by the destructor. A POST to /report/ fills a map that the test's thread waits on, with
 * m_mutex guarding the map and m_arrived waking the waiter; other requests get a file from the
 * folder or a 404. Connections are answered one after another, so a slow client holds up the next.
 */
#include "loopback_server.hh"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "support/temp_dir.hh"

namespace quenvale::testing {
namespace {

std::string content_type(const std::filesystem::path& file) {
  if (file.extension() == ".js") return "text/javascript";
  if (file.extension() == ".html") return "text/html; charset=utf-8";
  return "application/octet-stream";
}

void send_all(int client, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished client
    // into an error instead of a SIGPIPE that would end the test process.
    ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::string response(int status, const std::string& type, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + (status < 300 ? " OK" : " Not Found") +
         "\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nAccess-Control-Allow-Origin: *\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

loopback_server::loopback_server(std::filesystem::path pages) : m_pages(std::move(pages)) {
  m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays 0, so the kernel picks a free one and getsockname reads it back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(m_listener, 16) != 0 ||
      ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  m_port = ntohs(address.sin_port);
  m_thread = std::thread([this] { serve(); });
}

// On Linux the shutdown makes a blocked accept4 fail, which ends serve() and lets the join return.
loopback_server::~loopback_server() {
  ::shutdown(m_listener, SHUT_RDWR);
  ::close(m_listener);
  m_thread.join();
}

void loopback_server::serve() {
  for (;;) {
    int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    answer(client);
    ::close(client);
  }
}

void loopback_server::answer(int client) {
  std::string request;
  char buffer[4096];
  std::size_t header_end = std::string::npos;
  std::size_t body_length = 0;
  for (;;) {
    pollfd ready{client, POLLIN, 0};
    // The 5 seconds apply to each wait, not to the whole request; a silent client is dropped
    // without an answer.
    if (::poll(&ready, 1, 5000) <= 0) return;
    ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<std::size_t>(n));
    if (header_end == std::string::npos && (header_end = request.find("\r\n\r\n")) != std::string::npos) {
      for (const char* name : {"Content-Length:", "content-length:"}) {
        if (auto at = request.find(name); at != std::string::npos && at < header_end) {
          body_length = std::stoul(request.substr(at + std::strlen(name)));
        }
      }
    }
    // The 4 is the blank line's "\r\n\r\n": with header_end 60 and a body of 5, reading goes on
    // until 69 bytes are there.
    if (header_end != std::string::npos && request.size() >= header_end + 4 + body_length) break;
  }
  std::string method = request.substr(0, request.find(' '));
  // For "GET /a.js HTTP/1.1" the path starts at 4 and the next space is at 9, so 9 - 3 - 1 = 5
  // characters are taken.
  std::string path = request.substr(method.size() + 1, request.find(' ', method.size() + 1) - method.size() - 1);

  if (method == "POST" && path.starts_with("/report/")) {
    {
      std::lock_guard lock(m_mutex);
      // A second report under the same name replaces the first.
      m_reports[path.substr(8)] = request.substr(header_end + 4, body_length);
    }
    m_arrived.notify_all();
    send_all(client, response(200, "text/plain", "ok"));
    return;
  }
  // The leading slash must go, since joining an absolute path would discard m_pages.
  std::filesystem::path file = m_pages / path.substr(1);
  if (method == "GET" && path.find("..") == std::string::npos && std::filesystem::is_regular_file(file)) {
    send_all(client, response(200, content_type(file), read_file(file)));
    return;
  }
  send_all(client, response(404, "text/plain", "not found"));
}

std::optional<std::string> loopback_server::wait_for_report(const std::string& name,
                                                           std::chrono::seconds timeout) {
  std::unique_lock lock(m_mutex);
  // The predicate is checked before waiting, so a report that came earlier is found at once.
  if (!m_arrived.wait_for(lock, timeout, [&] { return m_reports.contains(name); })) {
    return std::nullopt;
  }
  return m_reports[name];
}

}  // namespace quenvale::testing
