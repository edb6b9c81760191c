/*
 * Puts the installer's bytes into a fresh folder and launches a program by its path, turning each
 * system failure into an error text for the caller.
 */
#include "native_update/installer_file.hh"

#include <spawn.h>
#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "shell/files.hh"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace quenvale::native_update {
namespace fs = std::filesystem;

result<fs::path> write_installer(std::string_view bytes) {
  std::error_code problem;
  fs::path temporary = fs::temp_directory_path(problem);
  if (problem) return make_error(problem.message());
  // mkdtemp makes the folder with mode 0700 under a name nobody could guess.
  std::string pattern = (temporary / "quenvale-update-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr)
    return make_error(std::system_category().message(errno));
  fs::path folder = pattern;
  fs::path installer = folder / installer_name;
  if (auto written = shell::write_new_file(installer, bytes, 0700); !written) {
    // A failure here is ignored, so that the caller gets the error of the write.
    fs::remove(folder, problem);
    return error{written.error_text()};
  }
  return installer;
}

status start_program(const fs::path& program) {
  posix_spawnattr_t attributes;
  // The posix_spawn functions return the error number itself, so errno is not consulted here.
  if (int failed = posix_spawnattr_init(&attributes); failed != 0) {
    return make_error(std::system_category().message(failed));
  }
  // Its own session: the installer outlives the application it replaces.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::string path = program.string();
  // By convention argument 0 is the program's own path; the null pointer ends the list.
  std::vector<char*> arguments{path.data(), nullptr};
  pid_t child = 0;
  int failed = posix_spawn(&child, path.c_str(), nullptr, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (failed != 0) return make_error(std::system_category().message(failed));
  return {};
}

}  // namespace quenvale::native_update
