/*
 * Checks the way from a requested path to the decoded bytes of a packed web file: hashing, brotli
 * decoding, the table lookup, path normalising, the search through candidates and the cache of
 * decoded files. Tests of ordinary lookups use the fixture table packed at build time. Where a
 * test needs its own keys, sizes or broken streams, pack_assets builds a table at run time, and
 * the packed object is kept in a local beside the view taken from it.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "assets/asset_cache.hh"
#include "assets/asset_lookup.hh"
#include "assets/asset_table.hh"
#include "assets/brotli.hh"
#include "assets/siphash.hh"
#include "support/case_names.hh"
#include "support/fixture_assets.hh"
#include "tools/asset_pack.hh"

namespace quenvale {
namespace {

std::string as_text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// --- SipHash: the reference 2-4 vectors (key 00..0f, message 00..len-1), run
// through the same code as the table's 1-3.

struct sip_vector {
  // SipHash reads eight-byte blocks, so the lengths used sit around that size: 7 leaves only a
  // partial block, 8 fills one exactly, and 14 is one block plus six bytes.
  std::size_t length;
  std::uint64_t h1, h2;
};

class SipHash128 : public ::testing::TestWithParam<sip_vector> {};

TEST_P(SipHash128, MatchesReferenceVectors) {
  std::vector<std::uint8_t> message(GetParam().length);
  std::iota(message.begin(), message.end(), 0);
  // The key bytes 00..0f are passed as two little-endian words, so bytes 00..07 become
  // 0x0706050403020100.
  auto hash = siphash128<2, 4>(0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL, message);
  EXPECT_EQ(hash.h1, GetParam().h1);
  EXPECT_EQ(hash.h2, GetParam().h2);
}

// Each half read little-endian from the reference's output bytes.
INSTANTIATE_TEST_SUITE_P(Reference, SipHash128,
                         ::testing::Values(sip_vector{0, 0xe6a825ba047f81a3, 0x930255c71472f66d},
                                           sip_vector{1, 0x44af996bd8c187da, 0x45fc229b11597634},
                                           sip_vector{7, 0x53c1dbd8beebf1a1, 0x3982f01fa64ab8c0},
                                           sip_vector{8, 0x61f55862baa9623b, 0xb49714f364e2830f},
                                           sip_vector{14, 0x9cded766aceffc31,
                                                      0x024949e45f48c77e}),
                         [](const auto& info) {
                           return "length_" + std::to_string(info.param.length);
                         });

// --- brotli

TEST(Brotli, RefusesBrokenTruncatedAndTrailingStreams) {
  auto table = fixture_assets();
  auto stream = *table.find("/index.html");
  std::vector<std::uint8_t> whole(stream.begin(), stream.end());
  // The intact stream has to decode first, or the refusals below would prove nothing.
  ASSERT_TRUE(brotli_decompress(whole));

  // One byte short means the stream never reaches its end, while the trailing case is a complete
  // stream with one byte left over. Both must fail, so success means the input was used up
  // exactly.
  std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 1);
  std::vector<std::uint8_t> trailing = whole;
  trailing.push_back(0x00);
  std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'b', 'r'};
  EXPECT_FALSE(brotli_decompress(cut));
  EXPECT_FALSE(brotli_decompress(trailing));
  EXPECT_FALSE(brotli_decompress(garbage));
}

// --- the table packed at build time from tests/fixtures/web

TEST(AssetTable, FindsEveryPackedFileByItsSitePath) {
  auto table = fixture_assets();
  // Adding a fixture file changes these counts; a sixth one would also need a second displacement,
  // as ceil(6 / 5) is 2.
  EXPECT_EQ(table.size(), 5u);
  EXPECT_EQ(table.displacements.size(), 1u);  // ceil(5 / 5)
  EXPECT_EQ(as_text(*table.get("/index.html")), "<p>embedded index</p>\n");
  EXPECT_EQ(as_text(*table.get("/assets/app-abc.js")), "console.log(\"embedded app\");\n");
  EXPECT_EQ(as_text(*table.get("/fonts/Mali-Bold.TTF")), "MALIFONT");
}

TEST(AssetTable, KeysAreExactBytes) {
  auto table = fixture_assets();
  // Near misses of a real key: a byte short, no leading slash, other case, a slash too many. The
  // table does no normalising of its own; that is left to asset_key.
  for (const char* absent : {"/index.htm", "index.html", "/INDEX.HTML", "/index.html/", "", "/"}) {
    EXPECT_FALSE(table.find(absent)) << absent;
  }
}

TEST(AssetTable, EachLookupDecompressesIntoItsOwnBuffer) {
  auto table = fixture_assets();
  auto first = table.get("/about.html");
  auto second = table.get("/about.html");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, *second);
  // Both results are alive here, so different addresses prove separate buffers. Sharing decoded
  // bytes is the job of asset_cache.
  EXPECT_NE(first->data(), second->data());
}

TEST(AssetTable, EmptyTableHoldsNothing) {
  tools::packed_assets packed = tools::pack_assets({});
  EXPECT_FALSE(packed.view().find("/index.html"));
}

// --- packing: a regenerated table finds all of its keys and no others

class PackedTable : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PackedTable, FindsAllItsKeysAndNoOthers) {
  // Seeding with the key count gives the same files on each run, so a failure can be repeated.
  std::mt19937 random(static_cast<unsigned>(GetParam()));
  std::vector<tools::asset_file> files;
  for (std::size_t i = 0; i < GetParam(); ++i) {
    // Between 1 and 64 random bytes, which need not be valid brotli: the test calls find, which
    // returns the stored stream as it is, and never get, which would decode it.
    std::vector<std::uint8_t> stream(1 + random() % 64);
    for (auto& byte : stream) byte = static_cast<std::uint8_t>(random());
    files.push_back({"/assets/file-" + std::to_string(i) + ".js", stream});
  }
  tools::packed_assets packed = tools::pack_assets(files);
  asset_table table = packed.view();
  // Rounds the key count up to whole groups of five: 5 keys give 1, 6 give 2, 78 give 16 and 300
  // give 60.
  EXPECT_EQ(table.displacements.size(), (GetParam() + 4) / 5);
  for (const auto& file : files) {
    auto found = table.find(file.key);
    ASSERT_TRUE(found) << file.key;
    EXPECT_EQ(std::vector<std::uint8_t>(found->begin(), found->end()), file.stream);
  }
  // Numbering starts at 0, so with 5 files the last is file-4 and file-5 is the first name not
  // packed. The line after it asks for a packed name without its leading slash.
  EXPECT_FALSE(table.find("/assets/file-" + std::to_string(GetParam()) + ".js"));
  EXPECT_FALSE(table.find("assets/file-0.js"));
}

// 5 and 6 lie on either side of the step from one displacement to two.
INSTANTIATE_TEST_SUITE_P(Sizes, PackedTable, ::testing::Values(1, 5, 6, 78, 300),
                         [](const auto& info) { return "keys_" + std::to_string(info.param); });

TEST(PackedTable, RefusesTwoFilesUnderOneKey) {
  // The contents differ, so this is a clash of keys that must be reported rather than settled by
  // letting one file win.
  EXPECT_THROW(tools::pack_assets({{"/a.js", {1}}, {"/a.js", {2}}}), std::runtime_error);
}

// --- keys

struct key_case {
  const char* path;
  const char* key;
};

class AssetKey : public ::testing::TestWithParam<key_case> {};

// A key starts with one slash and has none at the end; backslashes count as separators, and empty
// or "." parts disappear. So "./a/./b/" becomes "/a/b", and a path with no parts left becomes "/".
TEST_P(AssetKey, NormalisesLikeAPath) { EXPECT_EQ(asset_key(GetParam().path), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(Paths, AssetKey,
                         ::testing::Values(key_case{"index.html", "/index.html"},
                                           key_case{"/index.html", "/index.html"},
                                           key_case{"a//b", "/a/b"},
                                           key_case{"a\\b.js", "/a/b.js"},
                                           key_case{"./a/./b/", "/a/b"},
                                           key_case{"", "/"},
                                           key_case{"/", "/"}),
                         testing::named_by(&key_case::path));

// --- the lookup the scheme server uses

struct lookup_case {
  const char* rel;
  bool for_document;
  const char* body;  // nullptr: not found
};

// Without this GoogleTest would print the struct as raw bytes, pointer values included.
void PrintTo(const lookup_case& c, std::ostream* out) {
  *out << c.rel << (c.for_document ? " (document)" : " (file)");
}

class AssetLookup : public ::testing::TestWithParam<lookup_case> {};

// A path may lack its ".html" or carry percent escapes: "about/" finds /about.html, and
// "tam%2Dsu.html" finds /tam-su.html since %2D is a hyphen. When nothing matches, a document
// request falls back to the index page but a file request finds nothing, so "nowhere/x.js" has a
// case for each.
TEST_P(AssetLookup, TriesTheCandidatesInOrder) {
  asset_table table = fixture_assets();
  auto key = find_asset_key(table, GetParam().rel, GetParam().for_document);
  if (GetParam().body == nullptr) {
    // The message is evaluated only if the check fails, so `*key` is not reached with an empty
    // key.
    EXPECT_FALSE(key) << *key;
  } else {
    ASSERT_TRUE(key);
    EXPECT_EQ(as_text(*table.get(*key)), GetParam().body);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Candidates, AssetLookup,
    ::testing::Values(lookup_case{"about", false, "<p>embedded about</p>\n"},
                      lookup_case{"about/", false, "<p>embedded about</p>\n"},
                      lookup_case{"", false, "<p>embedded index</p>\n"},
                      lookup_case{"/about.html", false, "<p>embedded about</p>\n"},
                      lookup_case{"tam%2Dsu.html", false, "<p>embedded tam su</p>\n"},
                      lookup_case{"assets", false, nullptr},
                      lookup_case{"assets", true, "<p>embedded index</p>\n"},
                      lookup_case{"nowhere/x.js", false, nullptr},
                      lookup_case{"nowhere/x.js", true, "<p>embedded index</p>\n"}),
    [](const auto& info) {
      // Some paths appear once as a document and once as a file, so the suffix is needed to keep
      // the test names distinct.
      return testing::test_name_of(info.param.rel) + (info.param.for_document ? "_document" : "_file");
    });

// --- the decoded files the scheme server keeps

std::vector<std::uint8_t> compressed(const asset_table& table, const char* key) {
  auto stream = *table.find(key);
  return {stream.begin(), stream.end()};
}

TEST(AssetCache, SecondRequestSharesTheDecodedBytes) {
  asset_table table = fixture_assets();
  asset_cache cache(table);
  auto first = cache.get("/about.html");
  auto second = cache.get("/about.html");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(std::string(first->begin(), first->end()), "<p>embedded about</p>\n");
  // Compares the handles, not the text: both requests must get the same decoded object, which is
  // why its size counts once below.
  EXPECT_EQ(first, second);
  EXPECT_EQ(cache.held_bytes(), first->size());
}

TEST(AssetCache, KeepsTheMostRecentlyServedWithinItsBudget) {
  asset_table fixtures = fixture_assets();
  tools::packed_assets packed = tools::pack_assets({{"/a", compressed(fixtures, "/about.html")},
                                                    {"/b", compressed(fixtures, "/index.html")},
                                                    {"/c", compressed(fixtures, "/tam-su.html")}});
  asset_table table = packed.view();
  // Room for two of the three (each 22 or 23 bytes).
  asset_cache cache(table, 46);
  auto a = cache.get("/a");
  auto b = cache.get("/b");
  ASSERT_TRUE(cache.get("/a"));  // now the most recent
  auto c = cache.get("/c");      // b goes
  // The kept files are asked for before /b, because fetching /b again pushes out another one.
  EXPECT_EQ(cache.get("/a"), a);
  EXPECT_EQ(cache.get("/c"), c);
  // The old /b is still held by the test, so a different handle means it was decoded anew and not
  // found in the cache.
  EXPECT_NE(cache.get("/b"), b);
  EXPECT_LE(cache.held_bytes(), 46u);
}

TEST(AssetCache, FileLargerThanTheBudgetIsServedButNotKept) {
  asset_table table = fixture_assets();
  // Four bytes are less than the 22 of the decoded index page.
  asset_cache cache(table, 4);
  ASSERT_TRUE(cache.get("/index.html"));
  EXPECT_EQ(cache.held_bytes(), 0u);
}

// The key is in the table but its stream does not decode; callers get the same empty answer as for
// a key that is absent.
TEST(AssetCache, BrokenStreamCountsAsNotFound) {
  tools::packed_assets packed =
      tools::pack_assets({{"/index.html", {'b', 'r', 'o', 'k', 'e', 'n'}}});
  asset_table table = packed.view();
  asset_cache cache(table);
  EXPECT_FALSE(cache.get("/index.html"));
  EXPECT_FALSE(cache.get("/missing"));
}

}  // namespace
}  // namespace quenvale
