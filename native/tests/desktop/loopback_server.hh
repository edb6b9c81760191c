#pragma once
// A small HTTP server on 127.0.0.1 for the desktop tests: it serves the pages
// of "another origin" from a folder and collects the reports pages post to
// /report/<name>.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quenvale::testing {

class loopback_server {
public:
  explicit loopback_server(std::filesystem::path pages);
  ~loopback_server();

  int port() const { return m_port; }
  // The body posted to /report/<name>, once it arrives.
  std::optional<std::string> wait_for_report(const std::string& name, std::chrono::seconds timeout);

private:
  void serve();
  void answer(int client);

  std::filesystem::path m_pages;
  int m_listener = -1;
  int m_port = 0;
  std::thread m_thread;
  std::mutex m_mutex;
  std::condition_variable m_arrived;
  std::map<std::string, std::string> m_reports;
};

}  // namespace quenvale::testing
