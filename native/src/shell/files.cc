/*
 * Wraps the POSIX file calls so that descriptors close themselves and failures come back as errors
 * carrying the system's code. The readers open a descriptor and drain it through one shared
 * helper. The writers are built to be chained: write_new_file puts content on the disk under a
 * fresh name, sync_folder_tree does the same for the folders around such files, and publish then
 * swaps the name in. errno is read right after the failing call, before another can change it.
 */
#include "shell/files.hh"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace quenvale::shell {
namespace fs = std::filesystem;
namespace {

class unique_fd {
public:
  explicit unique_fd(int fd = -1) : m_fd(fd) {}
  unique_fd(unique_fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  // Swaps rather than closes: the old descriptor passes to `other` and is closed when that object
  // is destroyed.
  unique_fd& operator=(unique_fd&& other) noexcept {
    std::swap(m_fd, other.m_fd);
    return *this;
  }
  ~unique_fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int get() const { return m_fd; }
  explicit operator bool() const { return m_fd >= 0; }
  // Closes now, so that a failing close can be reported.
  int close() { return ::close(std::exchange(m_fd, -1)); }

private:
  int m_fd;
};

// open(2) and openat(2), retried when a signal interrupts them.
unique_fd open_at(int folder, const char* name, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::openat(folder, name, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return unique_fd(fd);
}

// The whole content of an open regular file. Non-blocking opens keep a pipe
// from stalling the reader; for a regular file the flag changes nothing.
result<std::vector<std::uint8_t>> read_open_file(const unique_fd& file, const fs::path& path) {
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return system_failure(errno, path);
  if (S_ISDIR(info.st_mode)) return system_failure(EISDIR, path);
  if (!S_ISREG(info.st_mode)) return system_failure(EINVAL, path);
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  // The end shows as a read of 0, so the buffer must have room before each read: asking for no
  // bytes would return 0 too. A 100-byte file fills its 100 bytes, the buffer grows to 100 * 2 +
  // 4096 = 4296, the next read returns 0, and the size is cut back to 100.
  for (;;) {
    // The file may have grown since fstat.
    if (filled == buffer.size()) buffer.resize(buffer.size() * 2 + 4096);
    ssize_t got = ::read(file.get(), buffer.data() + filled, buffer.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return system_failure(errno, path);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  buffer.resize(filled);
  return buffer;
}

status sync_open(const unique_fd& file) {
  int rc;
  do {
    rc = ::fsync(file.get());
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) return system_failure(errno);
  return {};
}

}  // namespace

error system_failure(int code, const fs::path& path) {
  std::string text = std::system_category().message(code);
  return error{path.empty() ? text : path.string() + ": " + text, code};
}

result<std::vector<std::uint8_t>> read_whole_file(const fs::path& path) {
  unique_fd file = open_at(AT_FDCWD, path.c_str(), O_RDONLY | O_NONBLOCK);
  if (!file) return system_failure(errno, path);
  return read_open_file(file, path);
}

result<std::vector<std::uint8_t>> read_file_beneath(const fs::path& folder,
                                                    std::string_view relative) {
  std::vector<std::string> components;
  // "a//b" gives "a", an empty component, then "b"; the min calls keep the cut within the text
  // when no "/" is left. A leading "/" is just another empty component, so an absolute path still
  // starts at `folder`.
  while (!relative.empty()) {
    auto end = std::min(relative.find('/'), relative.size());
    std::string_view component = relative.substr(0, end);
    relative.remove_prefix(std::min(end + 1, relative.size()));
    if (component == "..") return system_failure(EACCES, folder);
    if (!component.empty() && component != ".") components.emplace_back(component);
  }
  // "", "." and "/" all name the folder itself, which has no bytes to read.
  if (components.empty()) return system_failure(EISDIR, folder);

  unique_fd at = open_at(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (!at) return system_failure(errno, folder);
  fs::path reached = folder;
  for (std::size_t i = 0; i < components.size(); ++i) {
    reached /= components[i];
    bool last = i + 1 == components.size();
    // O_NOFOLLOW fails (ELOOP) when the one component opened here is a link.
    unique_fd next = open_at(at.get(), components[i].c_str(),
                             O_RDONLY | O_NOFOLLOW | (last ? O_NONBLOCK : O_DIRECTORY));
    if (!next) return system_failure(errno, reached);
    // `next` takes over the parent folder's descriptor and closes it, so descriptors do not pile
    // up with depth.
    at = std::move(next);
  }
  return read_open_file(at, reached);
}

status write_new_file(const fs::path& path, std::string_view bytes, mode_t mode) {
  unique_fd file = open_at(AT_FDCWD, path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
  // Returns before the unlink below: a file that already existed is not this call's to remove.
  if (!file) return system_failure(errno);
  int failure = 0;
  for (std::size_t written = 0; written < bytes.size() && failure == 0;) {
    ssize_t done = ::write(file.get(), bytes.data() + written, bytes.size() - written);
    if (done >= 0) {
      written += static_cast<std::size_t>(done);
    } else if (errno != EINTR) {
      failure = errno;
    }
  }
  if (failure == 0) {
    if (auto synced = sync_open(file); !synced) failure = synced.error_code();
  }
  // Closes after a failure as well, but keeps the first error when there already is one.
  if (file.close() != 0 && failure == 0) failure = errno;
  if (failure == 0) return {};
  ::unlink(path.c_str());
  return system_failure(failure);
}

status sync_folder(const fs::path& folder) {
  unique_fd handle = open_at(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (!handle) return system_failure(errno);
  return sync_open(handle);
}

status sync_folder_tree(const fs::path& folder) {
  std::error_code problem;
  for (fs::recursive_directory_iterator entry(folder, problem), end; !problem && entry != end;
       entry.increment(problem)) {
    // is_directory follows links, so a link to a folder is ruled out separately; its target may
    // lie outside the tree.
    if (entry->is_directory(problem) && !entry->is_symlink(problem)) {
      if (auto synced = sync_folder(entry->path()); !synced) return synced;
    }
  }
  if (problem) return error{problem.message(), problem.value()};
  return sync_folder(folder);
}

status publish(const fs::path& from, const fs::path& to) {
  // rename needs both paths on one filesystem. An error from the flushes below comes after the
  // names have changed, so `from` is then already gone.
  if (::rename(from.c_str(), to.c_str()) != 0) return system_failure(errno);
  if (auto synced = sync_folder(to.parent_path()); !synced) return synced;
  if (from.parent_path() != to.parent_path()) return sync_folder(from.parent_path());
  return {};
}

}  // namespace quenvale::shell
