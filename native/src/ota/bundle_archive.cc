/*
 * Turns ZIP bytes held in memory into files below a folder, in two passes over one open archive.
 * The first pass walks the whole directory of entries, resolves each name to a relative path and
 * refuses the archive at the first entry that breaks a rule, before the disk is touched. The
 * second pass creates the folders, reads one entry at a time into memory and writes it out. The
 * archive reads from the caller's bytes without copying them, so they must outlive it.
 */
#include "ota/bundle_archive.hh"

#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/files.hh"
#include "shell/json.hh"

namespace quenvale::ota {
namespace fs = std::filesystem;
namespace {

// Closes without writing changes back, which suits an archive opened for reading over borrowed
// bytes.
struct archive_closer {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using archive_handle = std::unique_ptr<zip_t, archive_closer>;

struct entry_closer {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// What the first pass keeps for the second. The index refers to the open archive, so an entry is
// of use only with the handle it was collected from.
struct entry {
  zip_uint64_t index;
  fs::path path;
  zip_uint64_t size;
  bool folder;
};

// Entry names are bytes of any encoding; the message shows them as JSON text.
std::string quoted(std::string_view name) { return to_json_text(json(std::string(name))); }

error refusal(std::string_view what, std::string_view name) {
  return make_error("archive entry " + quoted(name) + " " + std::string(what));
}

result<archive_handle> open_archive(std::string_view bytes) {
  zip_error_t problem;
  zip_error_init(&problem);
  // The zero tells the library not to free the buffer, which remains the caller's.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &problem);
  if (source == nullptr) {
    error failure = make_error(zip_error_strerror(&problem));
    zip_error_fini(&problem);
    return failure;
  }
  // No ZIP_CHECKCONS: it refuses archives that zip tools stream (a local
  // header naming the size its data descriptor repeats), which other readers
  // take. The checks below and the signed digest are what keep an archive
  // in bounds.
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &problem);
  if (archive == nullptr) {
    // A failed open leaves the source with the caller, so it is freed here; after a successful
    // open the archive owns it, and freeing it again would be a double free.
    zip_source_free(source);
    error failure = make_error(zip_error_strerror(&problem));
    zip_error_fini(&problem);
    return failure;
  }
  return archive_handle(archive);
}

bool is_symbolic_link(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  // Entries made on Unix keep the file mode in the upper 16 bits: 0xA1FF0000 shifted by 16 gives
  // 0xA1FF, octal 120777, whose type bits mean a symbolic link. Other systems use these bits
  // differently, hence the check of the origin first.
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

result<std::vector<entry>> checked_entries(zip_t* archive, const archive_limits& limits) {
  zip_int64_t count = zip_get_num_entries(archive, 0);
  // The sign is tested before the cast, as -1 would otherwise turn into a huge unsigned count.
  if (count < 0 || static_cast<zip_uint64_t>(count) > limits.max_entries) {
    return make_error("archive holds more than " + std::to_string(limits.max_entries) + " entries");
  }
  std::vector<entry> entries;
  zip_uint64_t unpacked = 0;
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    zip_stat_t info;
    if (zip_stat_index(archive, index, 0, &info) != 0) return make_error(zip_strerror(archive));
    std::string_view name = info.name;
    auto path = entry_path(name);
    if (!path) return refusal("leaves the folder", name);
    if (is_symbolic_link(archive, index)) return refusal("is a symbolic link", name);
    // With a limit of 100 and 60 already counted, an entry of 50 is refused because 50 > 40. The
    // subtraction cannot wrap, since the sum never passes the limit.
    if (info.encryption_method != ZIP_EM_NONE) return refusal("is encrypted", name);
    // Compared before adding: a zip64 size near 2^64 must not wrap the sum.
    if (info.size > limits.max_unpacked_bytes - unpacked) {
      return make_error("archive unpacks to more than " +
                        std::to_string(limits.max_unpacked_bytes) + " bytes");
    }
    unpacked += info.size;
    // Both separators mark a folder, matching the ones entry_path splits at. The mark has to be
    // taken from the raw name, because the resolved path has lost its trailing separator.
    bool folder = name.ends_with('/') || name.ends_with('\\');
    entries.push_back({index, std::move(*path), info.size, folder});
  }
  return entries;
}

// The entry's bytes, which must number what the archive declared.
result<std::string> read_entry(zip_t* archive, const entry& item) {
  std::unique_ptr<zip_file_t, entry_closer> file(zip_fopen_index(archive, item.index, 0));
  if (!file) return make_error(zip_strerror(archive));
  // The declared size is allocated in full before reading; checked_entries has already held it
  // within the unpacked limit.
  std::string bytes(item.size, '\0');
  zip_int64_t got = zip_fread(file.get(), bytes.data(), item.size);
  // Reading on to the end is also what makes the reader check the CRC.
  char extra;
  // A failed first read is carried over as it is, so one test below handles the errors of both
  // reads. Otherwise 0 means the entry ended where declared and 1 means it holds more.
  zip_int64_t beyond = got < 0 ? got : zip_fread(file.get(), &extra, 1);
  if (beyond < 0) return make_error(zip_file_strerror(file.get()));
  if (static_cast<zip_uint64_t>(got) != item.size || beyond != 0) {
    return make_error("archive entry " + item.path.string() + " is not the size it declares");
  }
  return bytes;
}

}  // namespace

// Builds the path segment by segment: "a//.\b/c" gives a/b/c. "x/../y" is refused although it
// would end inside the folder, because ".." is never resolved.
std::optional<fs::path> entry_path(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return std::nullopt;
  fs::path path;
  while (!name.empty()) {
    auto end = std::min(name.find_first_of("/\\"), name.size());
    std::string_view segment = name.substr(0, end);
    // The last segment has no separator after it, so the step is capped at what is left;
    // remove_prefix past the end would be undefined.
    name.remove_prefix(std::min(end + 1, name.size()));
    if (segment == "..") return std::nullopt;
    if (segment.empty() || segment == ".") continue;
    // "C:" or "C:name" first would name a drive where ":" means one.
    if (path.empty() && segment.find(':') != std::string_view::npos) return std::nullopt;
    path /= std::string(segment);
  }
  return path;
}

status unpack_archive(std::string_view zip_bytes, const fs::path& folder,
                      const archive_limits& limits) {
  auto archive = open_archive(zip_bytes);
  if (!archive) return error{archive.error_text()};
  auto entries = checked_entries(archive->get(), limits);
  if (!entries) return error{entries.error_text()};
  for (const auto& item : *entries) {
    // A stop is noticed between entries, so an entry already being written is finished first.
    if (limits.stop.stop_requested()) return make_error(unpack_stopped_text);
    fs::path target = folder / item.path;
    std::error_code problem;
    // Archives may list files without listing their folders, so a file's parent is created here
    // too. A folder that already exists is not an error.
    fs::create_directories(item.folder ? target : target.parent_path(), problem);
    if (problem) return make_error(problem.message());
    if (item.folder) continue;
    auto bytes = read_entry(archive->get(), item);
    if (!bytes) return error{bytes.error_text()};
    if (auto written = shell::write_new_file(target, *bytes); !written) {
      return make_error(item.path.string() + ": " + written.error_text());
    }
  }
  return {};
}

}  // namespace quenvale::ota
