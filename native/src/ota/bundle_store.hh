#pragma once
// The installed web bundles: the update folder
//
//   <per-user data folder>/ota/state.json      the bundle state
//   <per-user data folder>/ota/state.json.tmp  the state while it is written
//   <per-user data folder>/ota/web/<build>/     one folder per bundle
//
// and every operation that decides which bundle is in force. One mutex covers
// each read-change-write of the state and the clean-up of confirm(), because
// the page's commands run on the UI thread while an installation finishes on
// a worker: without it a confirmation could write back a state read before
// the installation set `pending`, or delete the folder being unpacked.
#include <filesystem>
#include <functional>
#include <mutex>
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

  // Never fails: a missing, unreadable or malformed file reads as all null.
  bundle_state read_state() const;

  // Start of the process: an unconfirmed trial is rolled back, then a pending
  // bundle with an index.html is promoted. Always writes the state.
  void boot_step();
  // Promotes the pending bundle now; true when there was one to promote.
  bool apply();
  // The running bundle works: clears `trial`, then removes every folder under
  // web/ that the state does not name.
  void confirm();
  // The last step of an installation: `build` waits for promotion. Unlike
  // the page's own state changes, a state that cannot be written is an error
  // here: the installation would otherwise answer success for a bundle that
  // nothing names.
  status set_pending(std::string build);
  // Keeps `build`'s folders from confirm() while an installation works on them.
  bundle_reservation reserve(std::string build);

private:
  friend class bundle_reservation;
  status change_state(const std::function<void(bundle_state&)>& change);
  status write_state(const bundle_state& state) const;
  bool holds_index(const std::string& build) const;
  void remove_unnamed_bundles(const bundle_state& state) const;

  const shell::path_resolver& m_paths;
  std::mutex m_mutex;
  std::multiset<std::string> m_reserved;
};

}  // namespace quenvale::ota
