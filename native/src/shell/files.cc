#include "shell/files.hh"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace quenvale::shell
