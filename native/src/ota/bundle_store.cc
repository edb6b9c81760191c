#include "ota/bundle_store.hh"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <vector>

#include "shell/files.hh"

namespace quenvale::ota {
namespace fs = std::filesystem;

fs::path ota_dir(const shell::path_resolver& paths) {
  auto data = paths.app_data_dir();
  return (data ? *data : fs::path(".")) / "ota";
}

bundle_reservation::bundle_reservation(bundle_store* store, std::string build)
    : m_store(store), m_build(std::move(build)) {}

bundle_reservation::bundle_reservation(bundle_reservation&& other) noexcept
    : m_store(std::exchange(other.m_store, nullptr)), m_build(std::move(other.m_build)) {}

bundle_reservation::~bundle_reservation() {
  if (m_store == nullptr) return;
  std::lock_guard lock(m_store->m_mutex);
  m_store->m_reserved.erase(m_store->m_reserved.find(m_build));
}

bundle_store::bundle_store(const shell::path_resolver& paths) : m_paths(paths) {}

fs::path bundle_store::dir() const { return ota_dir(m_paths); }
fs::path bundle_store::web_dir() const { return dir() / "web"; }
fs::path bundle_store::bundle_dir(const std::string& build) const { return web_dir() / build; }

bundle_state bundle_store::read_state() const {
  auto bytes = shell::read_whole_file(dir() / "state.json");
  if (!bytes) return {};
  return parse_bundle_state(std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                             bytes->size()))
      .value_or(bundle_state{});
}

status bundle_store::write_state(const bundle_state& state) const {
  std::error_code problem;
  fs::path folder = dir();
  fs::create_directories(folder, problem);
  fs::path temporary = folder / "state.json.tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << serialise_bundle_state(state);
    file.flush();
    // state.json stays as it was
    if (!file) return make_error(temporary.string() + ": " + std::system_category().message(errno));
  }
  fs::rename(temporary, folder / "state.json", problem);
  if (problem) return make_error((folder / "state.json").string() + ": " + problem.message());
  return {};
}

bool bundle_store::holds_index(const std::string& build) const {
  std::error_code ignored;
  return fs::exists(bundle_dir(build) / "index.html", ignored);
}

status bundle_store::change_state(const std::function<void(bundle_state&)>& change) {
  std::lock_guard lock(m_mutex);
  bundle_state state = read_state();
  change(state);
  return write_state(state);
}

void bundle_store::boot_step() {
  change_state([this](bundle_state& state) {
    auto trial = std::exchange(state.trial, std::nullopt);
    if (trial && trial == state.current) {
      state.current = std::exchange(state.previous, std::nullopt);
    }
    if (auto pending = std::exchange(state.pending, std::nullopt); pending && holds_index(*pending)) {
      state.previous = state.current;
      state.current = pending;
      state.trial = pending;
    }
  });
}

bool bundle_store::apply() {
  std::lock_guard lock(m_mutex);
  bundle_state state = read_state();
  auto pending = std::exchange(state.pending, std::nullopt);
  if (!pending) return false;
  bool promoted = holds_index(*pending);
  if (promoted) {
    state.previous = state.current;
    state.current = pending;
    state.trial = pending;
  }
  write_state(state);
  return promoted;
}

void bundle_store::confirm() {
  std::lock_guard lock(m_mutex);
  bundle_state state = read_state();
  state.trial.reset();
  write_state(state);
  remove_unnamed_bundles(state);
}

void bundle_store::remove_unnamed_bundles(const bundle_state& state) const {
  std::set<std::string, std::less<>> keep;
  for (const auto& name : {state.current, state.previous, state.pending}) {
    if (name) keep.insert(*name);
  }
  for (const auto& build : m_reserved) {
    keep.insert(build);
    keep.insert(build + ".tmp");
  }
  std::error_code failure;
  fs::directory_iterator entries(web_dir(), failure);
  if (failure) return;
  std::vector<fs::path> unnamed;
  for (const auto& entry : entries) {
    std::error_code ignored;
    // Plain files under web/ are never removed.
    if (entry.is_directory(ignored) && !keep.contains(entry.path().filename().string())) {
      unnamed.push_back(entry.path());
    }
  }
  for (const auto& folder : unnamed) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
}

status bundle_store::set_pending(std::string build) {
  return change_state([&build](bundle_state& state) { state.pending = std::move(build); });
}

bundle_reservation bundle_store::reserve(std::string build) {
  std::lock_guard lock(m_mutex);
  m_reserved.insert(build);
  return bundle_reservation(this, std::move(build));
}

}  // namespace quenvale::ota
