/*
 * Runs the rig's Python server as a child process and points this process's transfers at it. The
 * two talk through a temporary folder: answers go out in script.json, and received requests come
 * back in requests.jsonl. The child reports its certificate authority and port once, as a line of
 * JSON on a pipe, and the constructor waits for that before it fills transport().
 */
#include "rig/https_rig.hh"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "net/base64.hh"
#include "net/text.hh"
#include "rig/rig_transport.hh"

extern char** environ;

namespace quenvale::testing {
namespace {

// The rig's first line on its standard output, within the time it may take.
std::string first_line(int fd) {
  std::string line;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 60'000) <= 0) throw std::runtime_error("the HTTPS rig did not start");
    char c;
    if (::read(fd, &c, 1) != 1) throw std::runtime_error("the HTTPS rig ended as it started");
    if (c == '\n') return line;
    line.push_back(c);
  }
}

}  // namespace

https_rig::https_rig() {
  // Written before the child starts, so it finds a script, though an empty one, from its first
  // request.
  write_script();
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string python = QUENVALE_PYTHON, script = QUENVALE_RIG_SCRIPT, folder = m_folder.path(),
              certificates = QUENVALE_RIG_CERTIFICATES;
  std::vector<char*> argv{python.data(), script.data(), folder.data(), certificates.data(),
                          nullptr};
  int failed = posix_spawn(&m_server, python.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (failed != 0) {
    ::close(out[0]);
    throw std::runtime_error("cannot start " + python);
  }
  // The parent's write end is closed by now, so a child that dies early shows as end of file
  // rather than as a 60 second wait.
  std::string line = first_line(out[0]);
  ::close(out[0]);
  json started = json::parse(line);
  transport() = {started["ca"].get<std::string>(),
                 "::127.0.0.1:" + std::to_string(started["port"].get<int>()), std::nullopt,
                 std::nullopt};
}

https_rig::~https_rig() {
  transport() = {};
  // The check matters because kill with -1 would signal every process it may reach.
  if (m_server > 0) {
    ::kill(m_server, SIGKILL);
    ::waitpid(m_server, nullptr, 0);
  }
}

void https_rig::on(const std::string& host_and_path, json answer) {
  m_script[host_and_path] = std::move(answer);
  write_script();
}

void https_rig::write_script() const {
  // The rig reads the script for every request: replace it whole.
  write_file(m_folder.path() / "script.json.tmp", m_script.dump());
  // A rename within one folder is atomic, so a reader sees either the old script or the new one.
  std::filesystem::rename(m_folder.path() / "script.json.tmp", m_folder.path() / "script.json");
}

std::vector<json> https_rig::requests() const {
  std::vector<json> seen;
  std::string log = read_file(m_folder.path() / "requests.jsonl");
  // One JSON record per line: for "{}\n{}\n" the records start at 0 and 3, and the loop stops at
  // 6.
  for (std::size_t at = 0; at < log.size();) {
    std::size_t end = log.find('\n', at);
    seen.push_back(json::parse(log.substr(at, end - at)));
    at = end + 1;
  }
  return seen;
}

std::string request_body(const json& request) {
  return net::decode_base64(request["body_b64"].get<std::string>()).value();
}

// A header sent twice gives two values, and one that is absent gives an empty list.
std::vector<std::string> request_header(const json& request, std::string_view name) {
  std::vector<std::string> values;
  for (const auto& pair : request["headers"]) {
    if (net::equal_ignoring_ascii_case(pair[0].get<std::string>(), name))
      values.push_back(pair[1].get<std::string>());
  }
  return values;
}

}  // namespace quenvale::testing
