/*
 * Runs outside programs to completion and hands back what they print, so tests can compare results
 * with openssl's. The openssl helpers both go through run_program, which passes input and output
 * through files in a temporary folder. Files rather than pipes mean neither side can block on a
 * full pipe, however large the data.
 */
#include "rig/programs.hh"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "rig/rig_site.hh"
#include "support/temp_dir.hh"

extern char** environ;

namespace quenvale::testing {

std::string run_program(const std::vector<std::string>& argv, std::string_view input) {
  temp_dir folder;
  auto in = folder.path() / "in", out = folder.path() / "out";
  write_file(in, std::string(input));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> args = argv;
  std::vector<char*> pointers;
  for (auto& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  pid_t child = 0;
  // Searches PATH, so a bare "openssl" works; argv needs at least the program's name.
  int failed = posix_spawnp(&child, args[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + args[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal counts as failed too.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
  return read_file(out);
}

std::string python() { return QUENVALE_PYTHON; }

std::string openssl_base64(std::string_view bytes) {
  // -A keeps the output on one line with no newline at the end: "abc" gives "YWJj".
  std::string text = run_program({"openssl", "base64", "-A"}, bytes);
  return text;
}

std::string openssl_bundle_signature(std::string_view message) {
  temp_dir folder;
  write_file(folder.path() / "message", std::string(message));
  // -rawin hands over the message itself instead of a digest of it.
  std::string signature =
      run_program({"openssl", "pkeyutl", "-sign", "-rawin", "-inkey",
                   rig_bundle_private_key().string(), "-in", (folder.path() / "message").string()});
  return openssl_base64(signature);
}

}  // namespace quenvale::testing
