/*
 * Checks the text helpers of the net code with tables of inputs: strict Base64 decoding, the
 * search for the first malformed UTF-8 byte, cutting text by characters, and upper-casing a
 * request method. The tables run as parameterized suites, where a case's name becomes part of the
 * test's name and a PrintTo overload keeps raw bytes out of failure messages. An empty optional
 * means refused in the Base64 table but well formed in the UTF-8 one.
 */
#include <gtest/gtest.h>

#include "net/base64.hh"
#include "net/text.hh"
#include "support/case_names.hh"

namespace quenvale::net {
namespace {

// --- strict Base64

struct base64_case {
  const char* name;
  std::string text;
  std::optional<std::string> bytes;  // nothing: refused
};

void PrintTo(const base64_case& c, std::ostream* out) { *out << c.name; }

class Base64 : public ::testing::TestWithParam<base64_case> {};

TEST_P(Base64, DecodesOnlyTheCanonicalSpelling) {
  auto decoded = decode_base64(GetParam().text);
  // Tests whether a value is present, not whether it is empty: the "empty" case holds an empty
  // string and so expects a successful decode to zero bytes.
  if (GetParam().bytes) {
    ASSERT_TRUE(decoded) << decoded.error_text();
    EXPECT_EQ(*decoded, *GetParam().bytes);
  } else {
    ASSERT_FALSE(decoded);
    EXPECT_TRUE(decoded.error_text().starts_with("invalid Base64: ")) << decoded.error_text();
  }
}

// Unused low bits must be zero, so that one byte string has one spelling. In "Zg==" the g is 32
// (100000) and its last four bits are zero; in "Zh==" the h is 33 (100001), which a lenient
// decoder would also read as "f". Likewise 8 is 60 (111100) in "Zm8=", but 9 is 61 (111101) in
// "Zm9=".
INSTANTIATE_TEST_SUITE_P(
    Texts, Base64,
    ::testing::Values(base64_case{"empty", "", ""}, base64_case{"one_byte", "Zg==", "f"},
                      base64_case{"two_bytes", "Zm8=", "fo"},
                      base64_case{"three_bytes", "Zm9v", "foo"},
                      base64_case{"all_alphabet", "+/+/", std::string("\xfb\xff\xbf", 3)},
                      base64_case{"zero_bytes", "AAA=", std::string(2, '\0')},
                      base64_case{"missing_padding", "Zg", std::nullopt},
                      base64_case{"missing_one_padding", "Zm8", std::nullopt},
                      base64_case{"too_much_padding", "Zg===", std::nullopt},
                      base64_case{"only_padding", "====", std::nullopt},
                      base64_case{"padding_inside", "Zg==Zm9v", std::nullopt},
                      base64_case{"trailing_bits_after_one_byte", "Zh==", std::nullopt},
                      base64_case{"trailing_bits_after_two_bytes", "Zm9=", std::nullopt},
                      base64_case{"url_alphabet", "-_-_", std::nullopt},
                      base64_case{"whitespace", "Zm9v\n", std::nullopt},
                      base64_case{"inner_space", "Zm 9v", std::nullopt}),
    testing::case_name{});

// --- UTF-8

struct utf8_case {
  const char* name;
  std::string text;
  // Zero-based byte offset, not a character count; nothing means the whole text is well formed.
  std::optional<std::size_t> first_invalid;
};

void PrintTo(const utf8_case& c, std::ostream* out) { *out << c.name; }

class Utf8 : public ::testing::TestWithParam<utf8_case> {};

TEST_P(Utf8, FindsTheFirstByteThatIsNotWellFormed) {
  EXPECT_EQ(first_invalid_utf8(GetParam().text), GetParam().first_invalid);
}

// The offset is where the bad sequence starts, not where it breaks: "ab\xE1\xBA" gives 2 although
// the text ends at 4. Sequences with a proper bit pattern are refused too: C0 AF is an overlong
// "/", ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would be U+110000, one past the
// last scalar.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8,
    ::testing::Values(utf8_case{"ascii", "abc", std::nullopt},
                      utf8_case{"vietnamese", "Đã lưu ảnh", std::nullopt},
                      utf8_case{"four_bytes", "a\xF0\x9F\x98\x80", std::nullopt},
                      utf8_case{"cut_short_at_the_end", "ab\xE1\xBA", 2},
                      utf8_case{"lone_continuation", "a\x80", 1},
                      utf8_case{"overlong_slash", "\xC0\xAF", 0},
                      utf8_case{"surrogate", "x\xED\xA0\x80", 1},
                      utf8_case{"above_the_last_scalar", "\xF4\x90\x80\x80", 0},
                      utf8_case{"latin1_byte", "caf\xE9", 3}),
    testing::case_name{});

TEST(FirstScalars, CutsByCharactersNotBytes) {
  EXPECT_EQ(first_scalars("phiên bản", 5), "phiên");
  EXPECT_EQ(first_scalars("ab", 5), "ab");
  // The emoji takes four bytes but counts as one, so a limit of 2 keeps five bytes and drops the
  // z.
  EXPECT_EQ(first_scalars("a\xF0\x9F\x98\x80z", 2), "a\xF0\x9F\x98\x80");
}

// --- the method's upper case

struct upper_case_case {
  const char* name;
  std::string method;
  std::string upper;
};

void PrintTo(const upper_case_case& c, std::ostream* out) { *out << c.name; }

class UpperCase : public ::testing::TestWithParam<upper_case_case> {};

TEST_P(UpperCase, FollowsTheUnicodeMapping) {
  EXPECT_EQ(upper_case(GetParam().method), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(Methods, UpperCase,
                         ::testing::Values(upper_case_case{"lower", "post", "POST"},
                                           upper_case_case{"mixed", "dEleTe", "DELETE"},
                                           upper_case_case{"long_s", "po\u017Ft", "POST"},
                                           upper_case_case{"st_ligature", "po\uFB06", "POST"},
                                           upper_case_case{"dotless_i_and_sharp_s", "\u0131\u00DF",
                                                           "ISS"}),
                         testing::case_name{});

}  // namespace
}  // namespace quenvale::net
