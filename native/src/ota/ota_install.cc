#include "ota/ota_install.hh"

#include <cstdint>
#include <limits>
#include <system_error>

#include "net/digest.hh"
#include "net/download.hh"
#include "ota/bundle_archive.hh"
#include "ota/bundle_signature.hh"
#include "shell/args.hh"
#include "shell/files.hh"

namespace quenvale::ota {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view command_name = "ota_install";

struct install_request {
  std::string build;
  std::string url;
  std::string sha256;
  std::string sig;
  std::uint32_t min_core;
};

// The signed digest ties the bytes to the record, so the archive may come
// from anywhere over https; the limits keep a stalled or endless server from
// holding the install (and every later one) for good.
net::transfer_limits bundle_download_limits(std::stop_token stop) {
  net::transfer_limits limits;
  limits.total = std::chrono::seconds(300);
  limits.stall_window = std::chrono::seconds(30);
  limits.stall_bytes_per_second = 1024;
  limits.max_body = 64 * 1024 * 1024;
  limits.stop = std::move(stop);
  return limits;
}

result<install_request> read_request(const shell::command_call& call) {
  install_request request;
  for (auto [key, field] : {std::pair{"build", &request.build}, std::pair{"url", &request.url},
                            std::pair{"sha256", &request.sha256}, std::pair{"sig", &request.sig}}) {
    auto value = shell::string_arg(call, key);
    if (!value) return error{value.error_text()};
    *field = std::move(*value);
  }
  auto min_core = shell::integer_arg(call, "minCore");
  if (!min_core) return error{min_core.error_text()};
  if (*min_core < 0 || *min_core > std::numeric_limits<std::uint32_t>::max()) {
    return make_error(
        shell::mistyped_argument_text(command_name, "minCore", "an unsigned 32-bit integer"));
  }
  request.min_core = static_cast<std::uint32_t>(*min_core);
  return request;
}

status check_record(std::string_view bundle_key, const install_request& request) {
  if (request.min_core > core_level) return make_error("cần cập nhật app trên kho ứng dụng");
  if (!is_build_name(request.build)) return make_error("mã bản sai");
  return verify_bundle_signature(
      bundle_key, bundle_message(request.build, request.sha256, request.min_core), request.sig);
}

// From the fresh ".tmp" folder to the bundle folder, with the state naming it.
// The ".tmp" folder is all an interruption can leave half written, and the
// next start removes it.
status put_in_place(bundle_store& bundles, const std::string& build, std::string_view archive,
                    std::stop_token stop) {
  // confirm() leaves both folders of this build alone until the state names it.
  bundle_reservation reserved = bundles.reserve(build);
  fs::path unpacked = bundles.bundle_dir(build + ".tmp");
  fs::path target = bundles.bundle_dir(build);
  std::error_code problem;
  fs::remove_all(unpacked, problem);
  fs::create_directories(unpacked, problem);
  if (problem) return make_error(problem.message());

  archive_limits limits;
  limits.stop = stop;
  if (auto done = unpack_archive(archive, unpacked, limits); !done) return done;
  if (!fs::exists(unpacked / "index.html", problem)) {
    fs::remove_all(unpacked, problem);
    return make_error("gói thiếu index.html");
  }
  // Every file is on the disk already; its folders must be too before the
  // rename publishes them.
  if (auto synced = shell::sync_folder_tree(unpacked); !synced) return synced;
  if (stop.stop_requested()) return make_error(unpack_stopped_text);
  fs::remove_all(target, problem);
  if (problem) return make_error(problem.message());
  if (auto published = shell::publish(unpacked, target); !published) return published;
  return bundles.set_pending(build);
}

}  // namespace

result<json> ota_install(shell::async_runtime& runtime, bundle_store& bundles, std::string_view bundle_key,
                         const shell::command_call& call) {
  auto request = read_request(call);
  if (!request) return error{request.error_text()};
  if (auto checked = check_record(bundle_key, *request); !checked)
    return error{checked.error_text()};

  auto archive = runtime.run_blocking<std::string>(
      [url = request->url, limits = bundle_download_limits(runtime.stop_token())] {
        return net::download(url, limits);
      });
  if (!archive) return error{archive.error_text()};
  if (net::sha256_hex(*archive) != request->sha256) return make_error("mã băm không khớp");

  if (auto placed = put_in_place(bundles, request->build, *archive, runtime.stop_token());
      !placed) {
    return error{placed.error_text()};
  }
  return json(nullptr);
}

}  // namespace quenvale::ota
