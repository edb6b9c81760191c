#include "shell/files.hh"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quenvale::shell {

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
      // The file may have grown since fstat.
      if (filled == buffer.size()) buffer.resize(buffer.size() * 2 + 4096);
      ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
      if (got < 0) break;
      if (got == 0) {
        buffer.resize(filled);
        bytes = std::move(buffer);
        break;
      }
      filled += static_cast<std::size_t>(got);
    }
  }
  ::close(fd);
  return bytes;
}

status write_new_file(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return make_error(std::system_category().message(errno));
  int failure = 0;
  for (std::size_t written = 0; written < bytes.size() && failure == 0;) {
    ssize_t done = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (done >= 0) {
      written += static_cast<std::size_t>(done);
    } else if (errno != EINTR) {
      failure = errno;
    }
  }
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0) return {};
  ::unlink(path.c_str());
  return make_error(std::system_category().message(failure));
}

}  // namespace quenvale::shell
