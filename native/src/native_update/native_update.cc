/*
 * Runs an update as a chain in which each step needs the one before: read the arguments, check the
 * address, download on the blocking pool, compare the digest, write the file, start it, exit. The
 * first failure ends the chain with its error text, and nothing is written to disk before the
 * digest matches. The application is told to end only once the installer has started.
 */
#include "native_update/native_update.hh"

#include <filesystem>
#include <string>

#include "native_update/installer_file.hh"
#include "net/digest.hh"
#include "net/download.hh"
#include "net/text.hh"
#include "shell/args.hh"

namespace quenvale::native_update {
namespace {

net::transfer_limits installer_download_limits(std::stop_token stop) {
  net::transfer_limits limits;
  limits.total = std::chrono::seconds(300);
  // 200 MiB. download cuts a longer body here instead of failing, which leaves it to the digest
  // comparison to refuse it.
  limits.max_body = 200 * 1024 * 1024;
  limits.stop = std::move(stop);
  return limits;
}

}  // namespace

result<json> native_update(shell::async_runtime& runtime, std::string_view host,
                           const std::function<void(int code)>& exit,
                           const shell::command_call& call) {
  auto url = shell::string_arg(call, "url");
  if (!url) return error{url.error_text()};
  auto sha256 = shell::string_arg(call, "sha256");
  if (!sha256) return error{sha256.error_text()};
  if (!url->starts_with("https://" + std::string(host) + "/tai/")) {
    return make_error("link cập nhật không hợp lệ");
  }

  auto installer = runtime.run_blocking<std::string>(
      [address = *url, limits = installer_download_limits(runtime.stop_token())] {
        return net::download(address, limits);
      });
  if (!installer) return error{installer.error_text()};
  // Always compared, so an empty digest never passes.
  if (net::sha256_hex(*installer) != net::lower_ascii(*sha256)) {
    return make_error("tệp tải về bị hỏng, thử lại");
  }

  auto written = write_installer(*installer);
  if (!written) return error{written.error_text()};
  if (auto started = start_program(*written); !started) {
    std::error_code ignored;
    // The parent is the folder write_installer made for this one file.
    std::filesystem::remove_all(written->parent_path(), ignored);
    return error{started.error_text()};
  }
  exit(0);
  // Reached only if exit returns.
  return json(nullptr);
}

}  // namespace quenvale::native_update
