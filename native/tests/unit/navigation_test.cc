/*
 * Checks which addresses may load in the game's web view, which are handed to the system and which
 * are refused. An address is parsed first, then judged internal or not, then given a verdict from
 * the user's gesture and click, and on_main_navigation acts on that verdict through an opener that
 * only records. The record of recent clicks is tested by itself with times passed in, and
 * open_link with its own stricter rule on the text of the link.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/navigation.hh"
#include "shell/link_clicks.hh"
#include "shell/url.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"

namespace quenvale {
namespace {

using testing::recording_opener;

// --- taking URLs apart

struct url_case {
  const char* text;
  const char* scheme;
  const char* host;  // nullptr: no authority
  const char* port;
  const char* path;
  const char* origin;
};

class ParseUrl : public ::testing::TestWithParam<url_case> {};

TEST_P(ParseUrl, SplitsSchemeHostPortAndPath) {
  const url_case& c = GetParam();
  auto parsed = shell::parse_url(c.text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->scheme, c.scheme);
  // The null pointer only marks a missing host and must not reach the comparison below, which
  // would read it as a string.
  if (c.host == nullptr) {
    EXPECT_FALSE(parsed->host);
  } else {
    EXPECT_EQ(parsed->host, c.host);
  }
  EXPECT_EQ(parsed->port, c.port);
  EXPECT_EQ(parsed->path, c.path);
  EXPECT_EQ(shell::origin_of(*parsed), c.origin);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, ParseUrl,
    ::testing::Values(
        url_case{"qnvl://localhost/", "qnvl", "localhost", "", "/", "qnvl://localhost"},
        url_case{"qnvl://localhost", "qnvl", "localhost", "", "", "qnvl://localhost"},
        url_case{"HTTP://LocalHost:5180/a?b#c", "http", "localhost", "5180", "/a",
                 "http://localhost:5180"},
        url_case{"https://user:pw@example.com/x", "https", "example.com", "", "/x",
                 "https://example.com"},
        url_case{"http://localhost@evil.example/", "http", "evil.example", "", "/",
                 "http://evil.example"},
        url_case{"http://[::1]:8080/", "http", "[::1]", "8080", "/", "http://[::1]:8080"},
        url_case{"mailto:a@b.example", "mailto", nullptr, "", "a@b.example", ""},
        url_case{"file:///etc/passwd", "file", "", "", "/etc/passwd", "file://"}),
    testing::named_by(&url_case::text));

// Covers a missing scheme, an empty one before the colon, one that starts with a digit and one
// with a blank inside.
TEST(ParseUrl, RefusesTextWithoutAScheme) {
  for (const char* text : {"", "localhost/x", "/index.html", ":x", "1http://x", "ht tp://x"}) {
    EXPECT_FALSE(shell::parse_url(text)) << text;
  }
}

// Only the scheme changes in the full text; the host keeps its capitals there, even though the
// separate host field is lowered.
TEST(ParseUrl, SerialisesTheSchemeInLowerCase) {
  EXPECT_EQ(shell::parse_url("HTTPS://Example.com/Path")->text, "https://Example.com/Path");
}

// --- the guard

struct internal_case {
  const char* text;
  bool internal;
};

class InternalUrl : public ::testing::TestWithParam<internal_case> {};

TEST_P(InternalUrl, IsTheGamesOriginSchemeAndHostBoth) {
  // The address is dereferenced unchecked, so each row has to be one that parses.
  EXPECT_EQ(is_internal_url(*shell::parse_url(GetParam().text)), GetParam().internal);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, InternalUrl,
    ::testing::Values(internal_case{"qnvl://localhost/", true},
                      internal_case{"qnvl://localhost/about.html?x#y", true},
                      internal_case{"QNVL://LOCALHOST/", true},
                      internal_case{"blob:qnvl://localhost/5e1c", true},
                      internal_case{"about:blank", true},
                      internal_case{"about:srcdoc", true},
                      internal_case{"qnvl://anything/x", false},
                      internal_case{"qnvl://localhost:8080/", false},
                      internal_case{"http://localhost:5180/", false},
                      internal_case{"https://localhost/", false},
                      internal_case{"https://qnvl.localhost/about.html", false},
                      internal_case{"ws://LOCALHOST:9/", false},
                      internal_case{"blob:https://example.com/5e1c", false},
                      internal_case{"data:text/html,hi", false},
                      internal_case{"about:config", false},
                      internal_case{"https://example.com/", false},
                      internal_case{"http://localhost@example.com/", false},
                      internal_case{"mailto:a@b.example", false},
                      internal_case{"file:///etc/passwd", false},
                      internal_case{"javascript:alert(1)", false}),
    testing::named_by(&internal_case::text));

// The frame: whether the user clicked the address's link in the game's top
// frame (the only frame whose clicks the shell hears of); the gesture:
// whether the web view says the user's input started it.
enum class frame { top_frame_click, no_click };
enum class gesture { user, script };

struct decision_case {
  const char* name;
  const char* target;
  frame from;
  gesture by;
  navigation_verdict verdict;
};

void PrintTo(const decision_case& c, std::ostream* out) { *out << c.name; }

class DecideNavigation : public ::testing::TestWithParam<decision_case> {};

TEST_P(DecideNavigation, OutsideOnlyFromAClickInTheTopFrame) {
  const decision_case& c = GetParam();
  // The fields are the address, the gesture and the click, in that order. The last two are both
  // bool, so swapping them would still compile.
  shell::navigation request{*shell::parse_url(c.target), c.by == gesture::user,
                            c.from == frame::top_frame_click};
  EXPECT_EQ(decide_navigation(request), c.verdict);
}

using enum navigation_verdict;
// Internal addresses proceed whoever started them. Outside ones need the gesture and the reported
// click together, and the rows with only one of the two are refused. The verdict does not weigh
// the scheme: a clicked file: link gets open_outside here and is turned down later, when it is
// about to be opened.
INSTANTIATE_TEST_SUITE_P(
    Navigations, DecideNavigation,
    ::testing::Values(
        decision_case{"game_page_from_a_script", "qnvl://localhost/", frame::no_click,
                      gesture::script, proceed},
        decision_case{"game_page_from_a_click", "qnvl://localhost/about.html",
                      frame::top_frame_click, gesture::user, proceed},
        decision_case{"game_blob_download", "blob:qnvl://localhost/5e1c", frame::no_click,
                      gesture::script, proceed},
        decision_case{"blank_frame", "about:blank", frame::no_click, gesture::script, proceed},
        decision_case{"web_link_clicked_in_the_top_frame", "https://example.com/tin",
                      frame::top_frame_click, gesture::user, open_outside},
        decision_case{"upper_case_scheme_clicked", "HTTPS://example.com/tin",
                      frame::top_frame_click, gesture::user, open_outside},
        decision_case{"mail_link_clicked", "mailto:a@b.example", frame::top_frame_click,
                      gesture::user, open_outside},
        decision_case{"localhost_link_clicked", "http://localhost:5180/",
                      frame::top_frame_click, gesture::user, open_outside},
        decision_case{"frame_source_outside", "https://example.com/ad", frame::no_click,
                      gesture::script, refuse},
        decision_case{"click_in_a_frame", "https://example.com/ad", frame::no_click,
                      gesture::user, refuse},
        decision_case{"script_location_outside", "https://example.com/", frame::no_click,
                      gesture::script, refuse},
        decision_case{"script_click_during_a_gesture", "https://example.com/", frame::no_click,
                      gesture::user, refuse},
        decision_case{"reported_click_without_gesture", "https://example.com/",
                      frame::top_frame_click, gesture::script, refuse},
        decision_case{"script_location_localhost", "http://localhost:8080/", frame::no_click,
                      gesture::script, refuse},
        decision_case{"script_location_other_qnvl_host", "qnvl://evil/", frame::no_click,
                      gesture::script, refuse},
        decision_case{"script_location_data", "data:text/html,hi", frame::no_click,
                      gesture::script, refuse},
        decision_case{"file_link_clicked", "file:///etc/passwd", frame::top_frame_click,
                      gesture::user, open_outside}),
    testing::case_name());

// The gesture and the click are left out, as an internal address does not depend on them.
TEST(OnMainNavigation, LetsInternalUrlesThroughAndOpensNothing) {
  recording_opener opener;
  EXPECT_TRUE(on_main_navigation(opener, {*shell::parse_url("qnvl://localhost/about.html")}));
  EXPECT_TRUE(opener.opened.empty());
}

// False tells the web view not to load the address; it does not mean that the opening failed.
TEST(OnMainNavigation, HandsAClickedOutsideLinkToTheSystemAndBlocks) {
  recording_opener opener;
  // The guard sees the parser's serialisation: an upper-case scheme opens.
  EXPECT_FALSE(on_main_navigation(opener, {*shell::parse_url("HTTPS://example.com/tin"), true, true}));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.com/tin"});
}

TEST(OnMainNavigation, RefusesUnclickedOutsideAddressesWithALogLine) {
  recording_opener opener;
  ::testing::internal::CaptureStderr();
  // The gesture is there but the click is not, as when a frame navigates itself while the user is
  // typing or clicking.
  EXPECT_FALSE(on_main_navigation(opener, {*shell::parse_url("https://example.com/frame"), true, false}));
  std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_EQ(logged,
            "quenvale: a frame's navigation to https://example.com/frame is refused: outside "
            "addresses open only from a click on their link in the game's page\n");
}

// Two ways to end with nothing opened. The file: address is refused before it reaches the opener,
// while the second one is acceptable and fails in the opener itself. The failure is set in between
// so that the first case does not depend on it.
TEST(OnMainNavigation, BlocksRefusedAndFailingClickedLinksSilently) {
  recording_opener opener;
  EXPECT_FALSE(on_main_navigation(opener, {*shell::parse_url("file:///etc/passwd"), true, true}));
  opener.failure = "no handler";
  EXPECT_FALSE(on_main_navigation(opener, {*shell::parse_url("https://example.com/"), true, true}));
  EXPECT_TRUE(opener.opened.empty());
}

// --- the clicks the top frame reports

using clock = shell::link_clicks::clock;
// A fixed point in time: the click record takes the time as an argument, so the tests can step
// through it without sleeping.
const clock::time_point start{};

// Asking for another address does not use up the click. The matching request 5 ms later takes it,
// and the same request at 6 ms finds nothing, so one click cannot open a link twice.
TEST(LinkClicks, AClickIsGoodForOneNavigationToItsAddress) {
  shell::link_clicks clicks;
  clicks.clicked("https://example.com/a", start);
  EXPECT_FALSE(clicks.take("https://example.com/b", start));
  EXPECT_TRUE(clicks.take("https://example.com/a", start + std::chrono::milliseconds(5)));
  EXPECT_FALSE(clicks.take("https://example.com/a", start + std::chrono::milliseconds(6)));
}

TEST(LinkClicks, AnOldClickIsForgotten) {
  shell::link_clicks clicks;
  clicks.clicked("https://example.com/a", start);
  // One millisecond past the lifetime, with the matching address, so age is the only reason for
  // the refusal.
  EXPECT_FALSE(clicks.take("https://example.com/a", start + shell::link_clicks::lifetime +
                                                        std::chrono::milliseconds(1)));
}

TEST(LinkClicks, OnlyTheNewestFewAreKept) {
  shell::link_clicks clicks;
  // The loop runs up to and including the limit and so records one click more than is kept. That
  // pushes out address 0, the oldest, while the newest remains.
  for (std::size_t i = 0; i <= shell::link_clicks::kept; ++i) {
    clicks.clicked("https://example.com/" + std::to_string(i), start);
  }
  EXPECT_FALSE(clicks.take("https://example.com/0", start));
  EXPECT_TRUE(clicks.take("https://example.com/" + std::to_string(shell::link_clicks::kept), start));
}

// --- open_link

struct link_case {
  std::string url;
  bool opens;
};

void PrintTo(const link_case& c, std::ostream* out) {
  *out << (c.url.size() > 40 ? c.url.substr(0, 20) + "...(" + std::to_string(c.url.size()) + ")"
                             : c.url);
}

class OpenLink : public ::testing::TestWithParam<link_case> {};

TEST_P(OpenLink, OpensAllowedPrefixesUpTo2048Bytes) {
  recording_opener opener;
  status opened = open_link(opener, GetParam().url);
  if (GetParam().opens) {
    ASSERT_TRUE(opened) << opened.error_text();
    // The opener must get the link exactly as it was given, with nothing normalised.
    EXPECT_EQ(opener.opened, std::vector<std::string>{GetParam().url});
  } else {
    ASSERT_FALSE(opened);
    // Every refused link gets this same text, whatever was wrong with it.
    EXPECT_EQ(opened.error_text(), "link không hợp lệ");
    EXPECT_TRUE(opener.opened.empty());
  }
}

// The fixed part is 23 bytes long, so 2048 adds 2025 letters. The length must not be below 23,
// because the unsigned subtraction would wrap around.
std::string link_of_length(std::size_t length) {
  std::string url = "https://example.com/?q=";
  return url + std::string(length - url.size(), 'a');
}

INSTANTIATE_TEST_SUITE_P(
    Links, OpenLink,
    ::testing::Values(link_case{"https://example.com/", true},
                      link_case{"http://example.com/", true},
                      link_case{"mailto:a@b.example", true}, link_case{"tel:", true},
                      link_case{"sms:0901234567", true}, link_case{"fb://page/123", true},
                      link_case{"zalo://chat", true}, link_case{"HTTPS://example.com/", false},
                      link_case{"fb:/page", false}, link_case{"file:///etc/passwd", false},
                      link_case{"javascript:alert(1)", false}, link_case{"", false},
                      link_case{" https://example.com/", false},
                      link_case{"https://example.invalid/a b\nc", false},
                      link_case{"https://example.com/a\tb", false},
                      link_case{"https://example.com/\x7f", false},
                      link_case{"https://example.com/\xc2\x85", false},
                      link_case{"https://example.com/a\xc2\xa0" "b", false},
                      link_case{"https://example.com/a\xe2\x80\xa8" "b", false},
                      link_case{"https://example.com/x\xff", false},
                      link_case{"https://example.com/ph\xe1\xbb\x9f", true},
                      link_case{link_of_length(2048), true},
                      link_case{link_of_length(2049), false}),
    [](const auto& info) {
      // Test names must be unique and short, so a link over 64 bytes is named by its size: the two
      // longest become length_2048 and length_2049.
      const std::string& url = info.param.url;
      return url.size() > 64 ? "length_" + std::to_string(url.size()) : testing::test_name_of(url);
    });

// The link itself passes the rule, so the error can only be the opener's; it reaches the caller as
// it is, not replaced by the text for a refused link.
TEST(OpenLink, AnswersTheOpenersErrorText) {
  recording_opener opener;
  opener.failure = "Không có ứng dụng nào mở được liên kết này";
  status opened = open_link(opener, "zalo://chat");
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error_text(), "Không có ứng dụng nào mở được liên kết này");
}

}  // namespace
}  // namespace quenvale
