/*
 * Checks two text decoders with tables of input and expected output: one resolves percent escapes,
 * the other turns any bytes into valid UTF-8. Both keep going on bad input: a broken escape stays
 * as written, and ill-formed bytes become replacement characters.
 */
#include <gtest/gtest.h>

#include "assets/text_decoding.hh"
#include "support/case_names.hh"

namespace quenvale {
namespace {

struct decoding_case {
  const char* name;
  const char* input;
  const char* output;
};

class PercentDecode : public ::testing::TestWithParam<decoding_case> {};

TEST_P(PercentDecode, DecodesEscapesAndKeepsTheRest) {
  EXPECT_EQ(percent_decode(GetParam().input), GetParam().output);
}

// An escape needs two hex digits: in "%zz%4" the first has none and the second just one, so both
// stay. A decoded slash is an ordinary slash in the result, so "a%2Fb" and "a/b" come out the
// same.
INSTANTIATE_TEST_SUITE_P(Escapes, PercentDecode,
                         ::testing::Values(decoding_case{"escape", "tam%2Dsu.html", "tam-su.html"},
                                           decoding_case{"mixed_case_hex", "%e1%BA%A1", "\xe1\xba\xa1"},
                                           decoding_case{"bare_percent", "100%", "100%"},
                                           decoding_case{"not_hex", "%zz%4", "%zz%4"},
                                           decoding_case{"slash", "a%2Fb", "a/b"},
                                           decoding_case{"empty", "", ""}),
                         quenvale::testing::case_name());

class Utf8Lossy : public ::testing::TestWithParam<decoding_case> {};

TEST_P(Utf8Lossy, ReplacesEachIllFormedSequence) {
  EXPECT_EQ(utf8_lossy(GetParam().input), GetParam().output);
}

// The UTF-8 bytes of U+FFFD, kept as a literal so that it joins its neighbours: FFFD ".js" is one
// string.
#define FFFD "\xef\xbf\xbd"
// The literal "a\x80" "b" is split because b is a hex digit and would otherwise be read into the
// escape. One replacement covers a prefix that could still have become valid, as E1 BA; in ED A0
// 80 the second byte already rules that out, so each of the three bytes gets its own.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Lossy,
    ::testing::Values(decoding_case{"vietnamese", "vỉa hè", "vỉa hè"},
                      decoding_case{"invalid_lead", "\xff.js", FFFD ".js"},
                      decoding_case{"lone_continuation", "a\x80" "b", "a" FFFD "b"},
                      // A valid prefix cut short is one replacement, not two.
                      decoding_case{"cut_short_then_ascii", "\xe1\xba" "x", FFFD "x"},
                      decoding_case{"cut_short_at_end", "\xe1\xba", FFFD},
                      // Overlong and surrogate forms are refused at their second byte.
                      decoding_case{"overlong", "\xc0\xaf", FFFD FFFD},
                      decoding_case{"surrogate", "\xed\xa0\x80", FFFD FFFD FFFD},
                      decoding_case{"above_unicode", "\xf4\x90\x80\x80", FFFD FFFD FFFD FFFD},
                      decoding_case{"four_bytes", "\xf0\x9f\x8d\x9c", "\xf0\x9f\x8d\x9c"}),
    quenvale::testing::case_name());

}  // namespace
}  // namespace quenvale
