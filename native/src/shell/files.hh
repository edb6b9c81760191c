#pragma once
// Reading and writing files with the system's own calls: no link is followed
// where the caller says so, interrupted calls are retried, and every error
// carries the system's error number and text (named after the file for
// reads; writers name what they were writing themselves).
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "shell/result.hh"

namespace quenvale::shell {

// The error of the system call that just failed (errno), named after `path`
// when one is given.
error system_failure(int code, const std::filesystem::path& path = {});

// A regular file's bytes, links followed. A missing file fails with ENOENT;
// a folder, a pipe or any other kind of file is an error too (a pipe is
// never waited on).
result<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path);

// The regular file `relative` below `folder`, reached without following any
// link: every component of `relative` must be a plain folder, and the last a
// plain file. Components are separated by "/"; empty and "." ones are
// skipped and ".." fails (EACCES), so nothing outside `folder` is read.
result<std::vector<std::uint8_t>> read_file_beneath(const std::filesystem::path& folder,
                                                    std::string_view relative);

// Creates `path`, which must not exist yet (a link there counts as existing
// and is never followed), writes `bytes` to it whole and flushes them to the
// disk. On failure nothing of it stays.
status write_new_file(const std::filesystem::path& path, std::string_view bytes,
                      mode_t mode = 0666);

// Flushes a folder's own entries to the disk: what was created in it, renamed
// into it or removed from it.
status sync_folder(const std::filesystem::path& folder);
// The same for `folder` and every folder below it (files are flushed as
// write_new_file writes them).
status sync_folder_tree(const std::filesystem::path& folder);

// Renames `from` over `to` so that a power cut leaves one or the other whole:
// `from` is already on the disk (write_new_file, sync_folder_tree); the
// folders that lose and receive the name are flushed after the rename.
status publish(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace quenvale::shell
