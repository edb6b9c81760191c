/*
 * Checks how a zip archive becomes files below one folder, and which archives are refused. The
 * name cases feed entry_path directly; the other tests call unpack_archive on a fresh folder, then
 * look at the error text and at what lies in the folder. Ordinary archives come from make_zip,
 * while put, put64, streamed_archive and zip64_archive write zip records byte by byte where the
 * headers must say something particular. Names, entry kinds, counts and total size are judged for
 * the whole archive before the first write, so those tests expect an empty folder. A wrong CRC or
 * a false size shows only while an entry's data is read.
 */
#include <gtest/gtest.h>

#include "ota/bundle_archive.hh"
#include "rig/zip_maker.hh"
#include "support/case_names.hh"
#include "support/temp_dir.hh"

namespace quenvale::ota {
namespace {

namespace fs = std::filesystem;
using testing::entries_below;
using testing::make_zip;
using testing::read_file;
using testing::temp_dir;
using testing::zip_entry;
using kind = zip_entry::kind;

// --- entry names

struct name_case {
  // Goes into the test's name, so it must be unique within its suite and hold only letters, digits
  // and underscores, as gtest demands.
  const char* name;
  std::string entry;
  std::optional<std::string> path;  // nothing: leaves the folder
};

// gtest finds this by argument lookup when it prints a parameter; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const name_case& c, std::ostream* out) { *out << c.name; }

class EntryPath : public ::testing::TestWithParam<name_case> {};

TEST_P(EntryPath, StaysBelowTheFolder) {
  auto path = entry_path(GetParam().entry);
  if (GetParam().path) {
    ASSERT_TRUE(path);
    EXPECT_EQ(path->string(), *GetParam().path);
  } else {
    EXPECT_FALSE(path) << path->string();
  }
}

// Empty and "." segments drop out, so "./a//b/./c" becomes "a/b/c", and a backslash separates like
// a slash. Any ".." segment refuses the name, even "a/..", which would resolve to the folder
// itself. A drive is looked for after leading dots are dropped: "./D:x" is refused, while the
// colon in "a/b:c" sits in a later segment and stays.
INSTANTIATE_TEST_SUITE_P(
    Names, EntryPath,
    ::testing::Values(name_case{"plain", "index.html", "index.html"},
                      name_case{"nested", "assets/app-1.js", "assets/app-1.js"},
                      name_case{"folder", "fonts/", "fonts"},
                      name_case{"dot_segments_skipped", "./a//b/./c", "a/b/c"},
                      name_case{"backslash_separates", "assets\\app.js", "assets/app.js"},
                      name_case{"dots_inside_a_name", "a..b.js", "a..b.js"},
                      name_case{"colon_later_on", "a/b:c", "a/b:c"},
                      name_case{"empty", "", std::nullopt},
                      name_case{"parent", "../x", std::nullopt},
                      name_case{"parent_later", "a/../../x", std::nullopt},
                      name_case{"parent_at_the_end", "a/..", std::nullopt},
                      name_case{"parent_by_backslash", "..\\x", std::nullopt},
                      name_case{"absolute", "/abs", std::nullopt},
                      name_case{"absolute_by_backslash", "\\abs", std::nullopt},
                      name_case{"drive", "C:/x", std::nullopt},
                      name_case{"drive_relative", "C:x", std::nullopt},
                      name_case{"drive_after_dot", "./D:x", std::nullopt}),
    testing::case_name{});

// --- unpacking

class UnpackArchive : public ::testing::Test {
protected:
  // Must be declared before m_folder, whose initializer reads its path. The extra level leaves
  // room to notice a file that escapes to the parent.
  temp_dir m_root;
  fs::path m_folder = m_root.path() / "b1.tmp";

  void SetUp() override { fs::create_directories(m_folder); }
};

// No entry names the "fonts" folder, so unpacking "fonts/Mali.ttf" has to create the parent
// itself. The empty file must appear too, although it has no data to write.
TEST_F(UnpackArchive, WritesEveryEntryWithItsPath) {
  auto archive = make_zip({{"index.html", "<!doctype html>"},
                           {"assets/", "", kind::folder},
                           {"assets/app.js", "console.log(1)"},
                           {"fonts/Mali.ttf", std::string(3000, '\x7f')},
                           {"empty.txt", ""}});
  ASSERT_TRUE(unpack_archive(archive, m_folder));
  EXPECT_EQ(entries_below(m_folder),
            (std::vector<std::string>{"assets", "assets/app.js", "empty.txt", "fonts",
                                      "fonts/Mali.ttf", "index.html"}));
  EXPECT_EQ(read_file(m_folder / "assets/app.js"), "console.log(1)");
  EXPECT_EQ(read_file(m_folder / "fonts/Mali.ttf"), std::string(3000, '\x7f'));
}

struct unsafe_case {
  const char* name;
  zip_entry bad;
  std::string error;
};

void PrintTo(const unsafe_case& c, std::ostream* out) { *out << c.name; }

// UnpackArchive already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UnpackRefuses : public UnpackArchive, public ::testing::WithParamInterface<unsafe_case> {};

TEST_P(UnpackRefuses, BeforeWritingAnything) {
  // The good entry comes first: nothing of it may be written either.
  auto archive = make_zip({{"index.html", "<html>"}, GetParam().bad});
  auto unpacked = unpack_archive(archive, m_folder);
  ASSERT_FALSE(unpacked);
  EXPECT_EQ(unpacked.error_text(), GetParam().error);
  EXPECT_TRUE(entries_below(m_folder).empty());
  // From b1.tmp the name "../x" would land here, in the parent of the unpack folder.
  EXPECT_FALSE(fs::exists(m_root.path() / "x"));
}

// A symbolic link is refused for its kind, not for its target: "assets/up" pointing to ".." would
// still resolve to the unpack folder, yet it fails like the link to /etc/passwd.
INSTANTIATE_TEST_SUITE_P(
    Entries, UnpackRefuses,
    ::testing::Values(
        unsafe_case{"parent", {"../x", "escaped"}, R"(archive entry "../x" leaves the folder)"},
        unsafe_case{"absolute", {"/abs", "escaped"}, R"(archive entry "/abs" leaves the folder)"},
        unsafe_case{"drive", {"C:x", "escaped"}, R"(archive entry "C:x" leaves the folder)"},
        unsafe_case{"symbolic_link",
                    {"link", "/etc/passwd", kind::symbolic_link},
                    R"(archive entry "link" is a symbolic link)"},
        unsafe_case{"link_inside",
                    {"assets/up", "..", kind::symbolic_link},
                    R"(archive entry "assets/up" is a symbolic link)"},
        unsafe_case{"encrypted",
                    {"secret.js", "x", kind::encrypted_file},
                    R"(archive entry "secret.js" is encrypted)"}),
    testing::case_name{});

TEST_F(UnpackArchive, RefusesMoreEntriesThanTheLimitBeforeWriting) {
  std::vector<zip_entry> entries;
  // The loop includes 20'000 itself and so makes 20001 entries, f0 to f20000, one more than the
  // limit.
  for (int i = 0; i <= 20'000; ++i) entries.push_back({"f" + std::to_string(i), ""});
  auto unpacked = unpack_archive(make_zip(entries), m_folder);
  ASSERT_FALSE(unpacked);
  EXPECT_EQ(unpacked.error_text(), "archive holds more than 20000 entries");
  EXPECT_TRUE(entries_below(m_folder).empty());
}

TEST_F(UnpackArchive, RefusesMoreUnpackedBytesThanTheLimitBeforeWriting) {
  // 256 MiB and one byte, in two entries that compress to almost nothing.
  std::string half(128 << 20, '\0');
  // 128 << 20 is 134217728, so the sizes add up to 268435456 + 1. Each entry alone is within the
  // limit; only their sum passes it, and a.bin must not be written before that is known.
  auto archive = make_zip({{"a.bin", half}, {"b.bin", half + "x"}});
  auto unpacked = unpack_archive(archive, m_folder);
  ASSERT_FALSE(unpacked);
  EXPECT_EQ(unpacked.error_text(), "archive unpacks to more than 268435456 bytes");
  EXPECT_TRUE(entries_below(m_folder).empty());
}

TEST_F(UnpackArchive, LimitsCountEntriesAndBytesUpToTheirValue) {
  auto archive = make_zip({{"index.html", "1234"}, {"a", "56"}});
  // The limits are the entry count, then the byte total. This archive holds 2 entries of 4 + 2 = 6
  // bytes, so {2, 6} just fits, while {1, 6} fails on the count and {2, 5} on the bytes.
  EXPECT_TRUE(unpack_archive(archive, m_folder, {2, 6}));
  // The first call wrote its files here. Starting from an empty folder again leaves the limits as
  // the only difference between the calls.
  fs::remove_all(m_folder);
  fs::create_directories(m_folder);
  EXPECT_FALSE(unpack_archive(archive, m_folder, {1, 6}));
  EXPECT_FALSE(unpack_archive(archive, m_folder, {2, 5}));
}

// Little-endian fields of a hand-made archive.
void put(std::string& bytes, std::uint32_t value, int size) {
  // The shift binds tighter than the mask, so each pass takes one byte, lowest first: 0x04034b50
  // over 4 bytes gives 50 4b 03 04, which begins with "PK". The size may be at most 4, since
  // shifting a 32-bit value by 32 is undefined.
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// One stored entry as a zip tool writes it to a pipe: sizes and CRC follow
// the data in a descriptor (flag bit 3), yet the local header already names
// the unpacked size. unzip, Python's zipfile and the desktops' own readers
// take such archives.
std::string streamed_archive(const std::string& name, const std::string& data,
                             std::uint32_t crc) {
  const auto size = static_cast<std::uint32_t>(data.size());
  const auto name_size = static_cast<std::uint32_t>(name.size());
  std::string bytes;
  put(bytes, 0x04034b50, 4);  // local header
  // Version needed, flags, method, time and date. The 8 sets flag bit 3, method 0 means stored,
  // and date 0x21 is 1 January 1980, the earliest that the format can express.
  put(bytes, 20, 2), put(bytes, 8, 2), put(bytes, 0, 2), put(bytes, 0, 2), put(bytes, 0x21, 2);
  put(bytes, 0, 4), put(bytes, 0, 4), put(bytes, size, 4);  // CRC, packed size, unpacked size
  put(bytes, name_size, 2), put(bytes, 0, 2);
  bytes += name + data;
  // The descriptor carries its signature, the CRC and both sizes. They are equal because stored
  // data is not compressed.
  put(bytes, 0x08074b50, 4), put(bytes, crc, 4), put(bytes, size, 4), put(bytes, size, 4);
  // Taken before the directory is appended, because the end record must give the offset at which
  // the directory starts.
  const auto directory_at = static_cast<std::uint32_t>(bytes.size());
  put(bytes, 0x02014b50, 4);  // central directory
  put(bytes, 20, 2), put(bytes, 20, 2), put(bytes, 8, 2), put(bytes, 0, 2), put(bytes, 0, 2);
  put(bytes, 0x21, 2), put(bytes, crc, 4), put(bytes, size, 4), put(bytes, size, 4);
  put(bytes, name_size, 2), put(bytes, 0, 2), put(bytes, 0, 2), put(bytes, 0, 2);
  // The last field is the offset of the local header, 0 because the only entry opens the archive.
  put(bytes, 0, 2), put(bytes, 0, 4), put(bytes, 0, 4);
  bytes += name;
  const auto directory_size = static_cast<std::uint32_t>(bytes.size()) - directory_at;
  // End record: two disk numbers, the entry count for this disk and in total, the directory's size
  // and offset, and an empty comment. Readers start from here, so both directory values must be
  // exact.
  put(bytes, 0x06054b50, 4), put(bytes, 0, 2), put(bytes, 0, 2), put(bytes, 1, 2);
  put(bytes, 1, 2), put(bytes, directory_size, 4), put(bytes, directory_at, 4), put(bytes, 0, 2);
  return bytes;
}

// Low half first, which keeps all eight bytes little-endian. The first cast drops the upper 32
// bits on purpose, and the second call writes them.
void put64(std::string& bytes, std::uint64_t value) {
  put(bytes, static_cast<std::uint32_t>(value), 4);
  put(bytes, static_cast<std::uint32_t>(value >> 32), 4);
}

// The declared size is separate from the data, so an entry can claim 2^64 - 1 bytes while it
// carries none.
struct stored_entry {
  std::string name;
  std::string data;
  std::uint64_t declared_size;  // what the headers say it unpacks to
  std::uint32_t crc;
};

// Stored entries whose unpacked sizes the headers give as zip64 fields, so
// that a size may be anything up to 2^64 - 1.
std::string zip64_archive(const std::vector<stored_entry>& entries) {
  // The directory has to follow the last local entry but needs each entry's offset, so both parts
  // grow side by side and are joined after the loop.
  std::string bytes, directory;
  for (const auto& item : entries) {
    const auto at = static_cast<std::uint32_t>(bytes.size());
    const auto name_size = static_cast<std::uint32_t>(item.name.size());
    const auto packed = static_cast<std::uint32_t>(item.data.size());
    put(bytes, 0x04034b50, 4);  // local header, both sizes in its zip64 field
    put(bytes, 45, 2), put(bytes, 0, 2), put(bytes, 0, 2), put(bytes, 0, 2), put(bytes, 0x21, 2);
    // 0xFFFFFFFF in a size field tells the reader to take the real value from the zip64 extra
    // field.
    put(bytes, item.crc, 4), put(bytes, 0xFFFFFFFF, 4), put(bytes, 0xFFFFFFFF, 4);
    // The extra field takes 20 bytes: a 2-byte id, a 2-byte length and two 8-byte sizes. The
    // length given inside it counts only the 16 bytes of sizes, unpacked before packed.
    put(bytes, name_size, 2), put(bytes, 20, 2);
    bytes += item.name;
    put(bytes, 0x0001, 2), put(bytes, 16, 2), put64(bytes, item.declared_size), put64(bytes, packed);
    bytes += item.data;
    put(directory, 0x02014b50, 4);  // central directory: the unpacked size in zip64
    put(directory, 45, 2), put(directory, 45, 2), put(directory, 0, 2), put(directory, 0, 2);
    put(directory, 0, 2), put(directory, 0x21, 2), put(directory, item.crc, 4);
    // The packed size fits its own field here, so only the unpacked size is marked. The extra
    // field then holds a single 8-byte value, 12 bytes with its id and length; a zip64 field lists
    // only the values that are marked.
    put(directory, packed, 4), put(directory, 0xFFFFFFFF, 4);
    put(directory, name_size, 2), put(directory, 12, 2), put(directory, 0, 2);
    put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 4), put(directory, at, 4);
    directory += item.name;
    put(directory, 0x0001, 2), put(directory, 8, 2), put64(directory, item.declared_size);
  }
  const auto directory_at = static_cast<std::uint32_t>(bytes.size());
  const auto count = static_cast<std::uint32_t>(entries.size());
  bytes += directory;
  put(bytes, 0x06054b50, 4), put(bytes, 0, 2), put(bytes, 0, 2), put(bytes, count, 2);
  put(bytes, count, 2), put(bytes, static_cast<std::uint32_t>(directory.size()), 4);
  put(bytes, directory_at, 4), put(bytes, 0, 2);
  return bytes;
}

// A plain 64-bit total would come out as 0 and pass for an empty archive, so the limit has to hold
// without relying on the wrapped sum.
TEST_F(UnpackArchive, SizesThatSumPastTwoToThe64AreRefusedBeforeWriting) {
  // 1 + (2^64 - 1) wraps to 0 in 64 bits. 0x8cdc1683 is the CRC-32 of "x".
  auto archive = zip64_archive({{"index.html", "x", 1, 0x8cdc1683},
                                {"huge.bin", "", ~std::uint64_t{0}, 0}});
  auto unpacked = unpack_archive(archive, m_folder);
  ASSERT_FALSE(unpacked);
  EXPECT_EQ(unpacked.error_text(), "archive unpacks to more than 268435456 bytes");
  EXPECT_TRUE(entries_below(m_folder).empty());
}

// The counterpart to the test above: the same hand-made format with a true size unpacks, which
// shows that the refusal there is due to the size and not to zip64.
TEST_F(UnpackArchive, Zip64SizesWithinTheLimitAreRead) {
  auto unpacked = unpack_archive(zip64_archive({{"index.html", "x", 1, 0x8cdc1683}}), m_folder);
  ASSERT_TRUE(unpacked) << unpacked.error_text();
  EXPECT_EQ(read_file(m_folder / "index.html"), "x");
}

TEST_F(UnpackArchive, StopBeforeWritingLeavesTheFolderAsItIs) {
  std::stop_source stop;
  stop.request_stop();
  // Only the stop token is set; the entry and byte limits keep their defaults.
  archive_limits limits;
  limits.stop = stop.get_token();
  auto unpacked = unpack_archive(make_zip({{"index.html", "<html>"}}), m_folder, limits);
  ASSERT_FALSE(unpacked);
  EXPECT_EQ(unpacked.error_text(), unpack_stopped_text);
  EXPECT_TRUE(entries_below(m_folder).empty());
}

TEST_F(UnpackArchive, ReadsAnArchiveThatAZipToolStreamed) {
  // 0x87b9ec48 is the CRC-32 of "<!doctype html>".
  auto unpacked =
      unpack_archive(streamed_archive("index.html", "<!doctype html>", 0x87b9ec48), m_folder);
  ASSERT_TRUE(unpacked) << unpacked.error_text();
  EXPECT_EQ(read_file(m_folder / "index.html"), "<!doctype html>");
}

TEST_F(UnpackArchive, StreamedArchiveWithAWrongCrcFails) {
  // The CRC differs from the right one in its last bit only, and the data is intact, so nothing
  // but the checksum can make this fail.
  EXPECT_FALSE(
      unpack_archive(streamed_archive("index.html", "<!doctype html>", 0x87b9ec49), m_folder));
}

TEST_F(UnpackArchive, EntryThatUnpacksToMoreThanItDeclaresFails) {
  auto archive = make_zip({{"index.html", std::string(1000, 'A')}});
  // Both headers claim 10 unpacked bytes; the data inflates to 1000.
  auto claim_ten = [&archive](std::size_t at) {
    // The explicit length matters: built from the bare literal, the string would end at the first
    // zero byte and hold one byte instead of four.
    archive.replace(at, 4, std::string("\x0a\x00\x00\x00", 4));
  };
  // The unpacked size sits 22 bytes into a local header, and the archive opens with the header of
  // its only entry. In the central directory record, found by its signature, the same field is 24
  // bytes in.
  claim_ten(22);
  claim_ten(archive.find("PK\x01\x02") + 24);
  auto unpacked = unpack_archive(archive, m_folder);
  ASSERT_FALSE(unpacked);
  EXPECT_EQ(unpacked.error_text(), "archive entry index.html is not the size it declares");
  // The false size comes to light only while the data inflates, so this also checks that no
  // partial file stays behind.
  EXPECT_FALSE(fs::exists(m_folder / "index.html"));
}

TEST_F(UnpackArchive, RefusesWhatIsNotAnArchive) {
  auto unpacked = unpack_archive("<html>not a zip</html>", m_folder);
  ASSERT_FALSE(unpacked);
  EXPECT_EQ(unpacked.error_text(), "Not a zip archive");
}

TEST_F(UnpackArchive, ArchiveWithADamagedEntryFails) {
  std::string noise(4000, '\0');
  unsigned state = 7;
  // A fixed seed gives the same noise on each run, and unsigned arithmetic wraps without undefined
  // behaviour. The top byte is used because the low bits of such a generator repeat quickly. Noise
  // hardly compresses, so the packed data is long enough to be damaged in its middle.
  for (char& c : noise) c = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
  auto archive = make_zip({{"index.html", noise}});
  // Flip a byte of the entry's data, past the 30-byte local header and the
  // 10-byte name.
  archive[45] = static_cast<char>(archive[45] ^ 0x55);
  EXPECT_FALSE(unpack_archive(archive, m_folder));
}

}  // namespace
}  // namespace quenvale::ota
