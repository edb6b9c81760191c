/*
 * Decides which installed web bundle is served by loading, changing and rewriting one small state
 * record. An installation reserves its build, fills the folder and calls set_pending();
 * boot_step() or apply() then promotes that build on trial, and confirm() ends the trial and
 * clears out folders nothing names any more. A trial of the current build that is still set at the
 * next boot_step() gives way to the previous one. State changes run under m_mutex, while
 * served_folder() caches its answer under a second mutex and compares m_generation to learn when
 * it is stale.
 */
#include "ota/bundle_store.hh"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "shell/files.hh"
#include "shell/log.hh"

namespace quenvale::ota {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view unfinished_suffix = ".tmp";

}  // namespace

fs::path ota_dir(const shell::path_resolver& paths) {
  auto data = paths.app_data_dir();
  return (data ? *data : fs::path(".")) / "ota";
}

bundle_reservation::bundle_reservation(bundle_store* store, std::string build)
    : m_store(store), m_build(std::move(build)) {}

bundle_reservation::bundle_reservation(bundle_reservation&& other) noexcept
    : m_store(std::exchange(other.m_store, nullptr)), m_build(std::move(other.m_build)) {}

// A moved-from reservation has no store and releases nothing. The destructor takes m_mutex, so it
// must not run on a thread that already holds it, and the store must outlive the reservation.
bundle_reservation::~bundle_reservation() {
  if (m_store == nullptr) return;
  std::lock_guard lock(m_store->m_mutex);
  // Erasing through the iterator drops a single entry. Two overlapping reservations of one build
  // hold two entries, and erasing by value would end the protection of both.
  m_store->m_reserved.erase(m_store->m_reserved.find(m_build));
}

bundle_store::bundle_store(const shell::path_resolver& paths) : m_paths(paths) {}

fs::path bundle_store::dir() const { return ota_dir(m_paths); }
fs::path bundle_store::web_dir() const { return dir() / "web"; }
fs::path bundle_store::bundle_dir(const std::string& build) const { return web_dir() / build; }
fs::path bundle_store::state_file() const { return dir() / "state.json"; }
fs::path bundle_store::bad_state_file() const { return dir() / "state.json.bad"; }

bundle_state bundle_store::read_state() const {
  std::lock_guard lock(m_mutex);
  return load_state().state;
}

bundle_store::loaded_state bundle_store::load_state() const {
  fs::path file = state_file();
  auto bytes = shell::read_whole_file(file);
  if (!bytes) {
    // A missing file is an ordinary empty state: `known` keeps its default of true, so confirm()
    // may still clean up.
    if (bytes.error_code() == ENOENT) return {};
    // A folder or another kind of file in its place: left there, and every
    // write fails until it is gone.
    if (bytes.error_code() == EISDIR || bytes.error_code() == EINVAL) {
      shell::log_problem(bytes.error_text() + "; the built-in files are served");
      return {{}, false};
    }
    set_aside(bytes.error_text());
    return {{}, false};
  }
  auto parsed = parse_bundle_state(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (parsed) return {std::move(*parsed), true};
  set_aside(file.string() + " cannot be used: " + parsed.error_text());
  return {{}, false};
}

void bundle_store::set_aside(const std::string& problem) const {
  // Moved aside, not overwritten: the next write would otherwise lose the
  // names of the installed bundles for good.
  if (std::rename(state_file().c_str(), bad_state_file().c_str()) != 0) {
    // The file is still in place, so no change is counted, and the next load meets the same
    // problem again.
    shell::log_problem(problem + "; the built-in files are served");
    return;
  }
  // state.json is gone now, which changes what a load returns, so a cached served folder has to be
  // worked out again.
  ++m_generation;
  shell::log_problem(problem + "; kept as " + bad_state_file().filename().string() +
                     ", the built-in files are served");
}

std::optional<fs::path> bundle_store::served_folder() const {
  // Lock order: m_served_mutex first, then m_mutex inside read_state(). Code that holds m_mutex
  // must not call this method, or two threads could wait for each other.
  std::lock_guard lock(m_served_mutex);
  // Read before the state: a change in between only makes the next call look
  // again.
  std::uint64_t generation = m_generation.load();
  // m_served_generation starts empty, so the first call looks even though the counter is 0. "No
  // folder" is cached like any other answer.
  if (m_served_generation != generation) {
    bundle_state state = read_state();
    m_served.reset();
    if (state.current && holds_index(*state.current)) m_served = bundle_dir(*state.current);
    m_served_generation = generation;
  }
  return m_served;
}

// Replaces state.json by way of a temporary file. Each failure returns before m_generation moves,
// so served_folder() keeps the answer that matches the old record.
status bundle_store::write_state(const bundle_state& state) const {
  fs::path folder = dir();
  std::error_code problem;
  fs::create_directories(folder, problem);
  if (problem) return error{folder.string() + ": " + problem.message(), problem.value()};
  fs::path temporary = folder / "state.json.tmp";
  auto naming = [](const fs::path& file, const status& failed) {
    return error{file.string() + ": " + failed.error_text(), failed.error_code()};
  };
  // A left-over of a write that failed; state.json stays as it was until the
  // new one is whole on the disk.
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
    return shell::system_failure(errno, temporary);
  }
  if (auto written = shell::write_new_file(temporary, serialise_bundle_state(state)); !written) {
    return naming(temporary, written);
  }
  if (auto published = shell::publish(temporary, state_file()); !published) {
    return naming(state_file(), published);
  }
  ++m_generation;
  return {};
}

bool bundle_store::holds_index(const std::string& build) const {
  std::error_code ignored;
  // The error_code overload does not throw for a path that cannot be examined; it returns false,
  // and the build counts as having no index.
  return fs::exists(bundle_dir(build) / "index.html", ignored);
}

// `change` runs with m_mutex held and the mutex is not recursive, so it must not call
// read_state(), reserve() or another method that locks. holds_index() is fine.
status bundle_store::change_state(const std::function<void(bundle_state&)>& change) {
  std::lock_guard lock(m_mutex);
  bundle_state state = load_state().state;
  change(state);
  return write_state(state);
}

void bundle_store::boot_step() {
  {
    // No installation runs before the window exists.
    std::lock_guard lock(m_mutex);
    remove_unfinished_bundles();
  }
  // The block above has released m_mutex by now, which change_state() needs in order to lock it
  // itself.
  auto written = change_state([this](bundle_state& state) {
    auto trial = std::exchange(state.trial, std::nullopt);
    // With current B, previous A, trial B and pending C, the rollback gives current A and no
    // previous; the promotion below then gives previous A, current C, trial C. Rolling back first
    // keeps the unconfirmed B from becoming the new `previous`. Without a previous bundle, current
    // ends up empty.
    if (trial && trial == state.current) {
      state.current = std::exchange(state.previous, std::nullopt);
    }
    // The exchange clears `pending` even when its folder has no index.html, so an unusable bundle
    // is not tried again at each start.
    if (auto pending = std::exchange(state.pending, std::nullopt); pending && holds_index(*pending)) {
      state.previous = state.current;
      state.current = pending;
      state.trial = pending;
    }
  });
  if (!written) shell::log_problem("the bundle state was not written: " + written.error_text());
}

bool bundle_store::apply() {
  std::lock_guard lock(m_mutex);
  bundle_state state = load_state().state;
  auto pending = std::exchange(state.pending, std::nullopt);
  if (!pending) return false;
  bool promoted = holds_index(*pending);
  if (promoted) {
    state.previous = state.current;
    state.current = pending;
    state.trial = pending;
  }
  // Written also when nothing was promoted, so the name of a pending bundle without index.html is
  // dropped from the record.
  if (auto written = write_state(state); !written) {
    // Not promoted after all: the page must not reload into the old bundle.
    shell::log_problem("the bundle state was not written: " + written.error_text());
    return false;
  }
  return promoted;
}

status bundle_store::confirm() {
  std::lock_guard lock(m_mutex);
  loaded_state loaded = load_state();
  loaded.state.trial.reset();
  if (auto written = write_state(loaded.state); !written) {
    shell::log_problem("the bundle state was not written, no bundle folder is removed: " +
                       written.error_text());
    return error{"the bundle state was not written: " + written.error_text(), written.error_code()};
  }
  std::error_code ignored;
  // An unknown state was read as all null, and cleaning up by it would remove every bundle folder
  // not reserved. The check of the .bad file covers later calls, when the fresh state.json reads
  // well but still lacks the names the damaged one held.
  if (!loaded.known) return {};
  if (fs::exists(bad_state_file(), ignored)) {
    shell::log_problem("bundle folders are kept while " + bad_state_file().string() + " exists");
    return {};
  }
  remove_unnamed_bundles(loaded.state);
  return {};
}

void bundle_store::remove_unnamed_bundles(const bundle_state& state) const {
  std::set<std::string, std::less<>> keep;
  // `trial` needs no entry here, because confirm() has cleared it before the call.
  for (const auto& name : {state.current, state.previous, state.pending}) {
    if (name) keep.insert(*name);
  }
  // A reserved build may be named by no state yet, both while it is unpacked under its .tmp name
  // and between its rename and set_pending().
  for (const auto& build : m_reserved) {
    keep.insert(build);
    keep.insert(build + std::string(unfinished_suffix));
  }
  remove_bundle_folders([&keep](const std::string& name) { return !keep.contains(name); });
}

void bundle_store::remove_unfinished_bundles() const {
  remove_bundle_folders([](const std::string& name) { return name.ends_with(unfinished_suffix); });
}

void bundle_store::remove_bundle_folders(
    const std::function<bool(const std::string& name)>& removes) const {
  std::error_code failure;
  fs::directory_iterator entries(web_dir(), failure);
  // Usually there is no web/ folder yet, and so nothing to remove.
  if (failure) return;
  // Folders are collected first and removed after the walk, since deleting entries while iterating
  // leaves it open which ones the iterator still shows.
  std::vector<fs::path> going;
  for (const auto& entry : entries) {
    std::error_code ignored;
    // Plain files (and links) under web/ are never removed.
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored) &&
        removes(entry.path().filename().string())) {
      going.push_back(entry.path());
    }
  }
  for (const auto& folder : going) {
    std::error_code problem;
    fs::remove_all(folder, problem);
    if (problem) shell::log_problem(folder.string() + " is left: " + problem.message());
  }
}

status bundle_store::set_pending(std::string build) {
  // Replaces an earlier pending build, whose folder the next confirm() removes unless the state or
  // a reservation still names it. Moving out of the captured `build` works because change_state()
  // calls the function once, before it returns.
  return change_state([&build](bundle_state& state) { state.pending = std::move(build); });
}

bundle_reservation bundle_store::reserve(std::string build) {
  std::lock_guard lock(m_mutex);
  // Inserted as a copy, before the next statement moves `build` into the reservation that later
  // looks this entry up.
  m_reserved.insert(build);
  return bundle_reservation(this, std::move(build));
}

}  // namespace quenvale::ota
