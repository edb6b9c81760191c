#pragma once
// The loopback HTTPS server of the network tests (https_rig.py), started for
// one test: while it lives, every transfer of this process goes to it and
// trusts its certificate authority, which the first rig of a build folder
// makes with openssl.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/json.hh"
#include "support/temp_dir.hh"

namespace quenvale::testing {

class https_rig {
public:
  https_rig();
  ~https_rig();
  https_rig(const https_rig&) = delete;
  https_rig& operator=(const https_rig&) = delete;

  // Answers requests for `host_and_path` ("api.quenvale.test/a?b=1") with
  // `answer`, whose keys https_rig.py describes.
  void on(const std::string& host_and_path, json answer);
  // Every request received so far, in order of arrival.
  std::vector<json> requests() const;

private:
  void write_script() const;

  temp_dir m_folder;
  json m_script = json::object();
  pid_t m_server = -1;
};

// The bytes a request recorded by the rig carried.
std::string request_body(const json& request);
// The values the request carried under `name` (any case), in order.
std::vector<std::string> request_header(const json& request, std::string_view name);

}  // namespace quenvale::testing
