/*
 * Creates a file that must be new and writes all its bytes, removing it again if a write or the
 * close fails.
 */
#include "ota/new_file.hh"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quenvale::shell {

status write_new_file(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  // Nothing is unlinked here: with O_EXCL, the failure may mean that another file already holds
  // this path.
  if (fd < 0) return make_error(std::system_category().message(errno));
  int failure = 0;
  for (std::size_t written = 0; written < bytes.size() && failure == 0;) {
    ssize_t done = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (done >= 0) {
      // A write may take fewer bytes than asked, so the loop goes on from there.
      written += static_cast<std::size_t>(done);
    } else if (errno != EINTR) {
      failure = errno;
    }
  }
  // Some file systems report a failed write only on close.
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0) return {};
  ::unlink(path.c_str());
  return make_error(std::system_category().message(failure));
}

}  // namespace quenvale::shell
