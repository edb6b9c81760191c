/*
 * Builds a ZIP archive in memory with libzip and hands back its bytes. make_zip adds the entries
 * to an archive opened over a growable buffer, closes it so that libzip writes the result there,
 * and read_source then copies the buffer out. A libzip step that fails becomes an exception
 * through check.
 */
#include "rig/zip_maker.hh"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

namespace quenvale::testing {
namespace {

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("making a test archive: ") + what);
}

std::string read_source(zip_source_t* source) {
  zip_stat_t info;
  check(zip_source_stat(source, &info) == 0, "stat");
  check(zip_source_open(source) == 0, "open");
  std::string bytes(info.size, '\0');
  check(zip_source_read(source, bytes.data(), info.size) == static_cast<zip_int64_t>(info.size),
        "read");
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::string make_zip(const std::vector<zip_entry>& entries) {
  zip_error_t problem;
  zip_error_init(&problem);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &problem);
  check(target != nullptr, "buffer");
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &problem);
  check(archive != nullptr, "archive");
  // zip_close drops the archive's reference to the buffer, so this second one keeps it alive for
  // read_source.
  zip_source_keep(target);
  for (const auto& item : entries) {
    zip_int64_t index;
    if (item.type == zip_entry::kind::folder) {
      index = zip_dir_add(archive, item.name.c_str(), ZIP_FL_ENC_RAW);
    } else {
      // The source points at the entry's own bytes without copying them, and they are read in
      // zip_close, so `entries` must stay unchanged until then.
      zip_source_t* data = zip_source_buffer(archive, item.data.data(), item.data.size(), 0);
      check(data != nullptr, "entry data");
      index = zip_file_add(archive, item.name.c_str(), data, ZIP_FL_ENC_RAW);
    }
    check(index >= 0, zip_strerror(archive));
    auto at = static_cast<zip_uint64_t>(index);
    check(zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 1) == 0, "compression");
    if (item.type == zip_entry::kind::symbolic_link) {
      // The Unix mode sits in the upper 16 bits: S_IFLNK | 0777 is 0xA1FF, stored as 0xA1FF0000.
      check(zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16) == 0,
            "link attributes");
    }
    if (item.type == zip_entry::kind::encrypted_file) {
      check(zip_file_set_encryption(archive, at, ZIP_EM_AES_256, "secret") == 0, "encryption");
    }
  }
  check(zip_close(archive) == 0, "close");
  std::string bytes = read_source(target);
  zip_source_free(target);
  return bytes;
}

}  // namespace quenvale::testing
