#pragma once
// The installed web bundles: the update folder
//
//   <per-user data folder>/ota/state.json      the bundle state
//   <per-user data folder>/ota/state.json.tmp  the state while it is written
//   <per-user data folder>/ota/state.json.bad  a state that could not be read
//   <per-user data folder>/ota/web/<build>/     one folder per bundle
//
// and every operation that decides which bundle is in force. One mutex covers
// each read-change-write of the state and the clean-up of confirm(), because
// the page's commands run on the UI thread while an installation finishes on
// a worker: without it a confirmation could write back a state read before
// the installation set `pending`, or delete the folder being unpacked.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "ota/bundle_state.hh"
#include "shell/paths.hh"
#include "shell/result.hh"

namespace quenvale::ota {

// The update folder: the per-user data folder joined with "ota", or "./ota"
// when that folder cannot be resolved. Creates nothing.
std::filesystem::path ota_dir(const shell::path_resolver& paths);

class bundle_store;

// While it lives, confirm() keeps the folders of its build (the build's own
// and the build's ".tmp" one) whatever the state names.
class bundle_reservation {
public:
  bundle_reservation(bundle_reservation&& other) noexcept;
  bundle_reservation& operator=(bundle_reservation&&) = delete;
  ~bundle_reservation();

private:
  friend class bundle_store;
  bundle_reservation(bundle_store* store, std::string build);
  bundle_store* m_store;
  std::string m_build;
};

class bundle_store {
public:
  explicit bundle_store(const shell::path_resolver& paths);

  std::filesystem::path dir() const;
  std::filesystem::path web_dir() const;
  std::filesystem::path bundle_dir(const std::string& build) const;

  // Never fails: a missing file reads as all null. A file that cannot be read
  // also reads as all null, with the reason on standard error; one that does
  // not parse (or names a folder that is not a build name) is first moved
  // aside to state.json.bad, so the record it held is kept for a look.
  bundle_state read_state() const;

  // The folder the scheme serves from: `current`'s, while it holds
  // index.html. Worked out again only after the state has changed.
  std::optional<std::filesystem::path> served_folder() const;

  // Start of the process: left-over ".tmp" folders of interrupted
  // installations are removed, an unconfirmed trial is rolled back, then a
  // pending bundle with an index.html is promoted. Always writes the state.
  void boot_step();
  // Promotes the pending bundle now; true when it is promoted and recorded.
  bool apply();
  // The running bundle works: clears `trial`, then removes every folder under
  // web/ that the state does not name. Nothing is removed on account of a
  // state that could not be read or written, nor while state.json.bad waits
  // beside it: what a damaged state named is not known. An error when the
  // state could not be written: the trial is then not confirmed.
  status confirm();
  // The last step of an installation: `build` waits for promotion. Unlike
  // the page's own state changes, a state that cannot be written is an error
  // here: the installation would otherwise answer success for a bundle that
  // nothing names.
  status set_pending(std::string build);
  // Keeps `build`'s folders from confirm() while an installation works on them.
  bundle_reservation reserve(std::string build);

private:
  friend class bundle_reservation;
  // The state as read, and whether it was read: false for a file that was
  // there but could not be read or parsed.
  struct loaded_state {
    bundle_state state;
    bool known = true;
  };
  // These run with m_mutex held.
  loaded_state load_state() const;
  // Moves a state that cannot be used to state.json.bad, saying why.
  void set_aside(const std::string& problem) const;
  status change_state(const std::function<void(bundle_state&)>& change);
  status write_state(const bundle_state& state) const;
  void remove_unnamed_bundles(const bundle_state& state) const;
  void remove_unfinished_bundles() const;
  // Removes each folder under web/ whose name `removes` picks.
  void remove_bundle_folders(const std::function<bool(const std::string& name)>& removes) const;

  bool holds_index(const std::string& build) const;
  std::filesystem::path state_file() const;
  std::filesystem::path bad_state_file() const;

  const shell::path_resolver& m_paths;
  mutable std::mutex m_mutex;
  std::multiset<std::string> m_reserved;
  // Counts the state's changes, so served_folder() knows when to look again.
  mutable std::atomic<std::uint64_t> m_generation{0};
  mutable std::mutex m_served_mutex;
  mutable std::optional<std::uint64_t> m_served_generation;
  mutable std::optional<std::filesystem::path> m_served;
};

}  // namespace quenvale::ota
