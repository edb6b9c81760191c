#include <gtest/gtest.h>

#include <string>

#include "lib/navigation.hh"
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

TEST(ParseUrl, RefusesTextWithoutAScheme) {
  for (const char* text : {"", "localhost/x", "/index.html", ":x", "1http://x", "ht tp://x"}) {
    EXPECT_FALSE(shell::parse_url(text)) << text;
  }
}

TEST(ParseUrl, SerialisesTheSchemeInLowerCase) {
  EXPECT_EQ(shell::parse_url("HTTPS://Example.com/Path")->text, "https://Example.com/Path");
}

// --- the guard

struct internal_case {
  const char* text;
  bool internal;
};

class InternalUrl : public ::testing::TestWithParam<internal_case> {};

TEST_P(InternalUrl, OnlyTheGamesOwnAddresses) {
  EXPECT_EQ(is_internal_url(*shell::parse_url(GetParam().text)), GetParam().internal);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, InternalUrl,
    ::testing::Values(internal_case{"qnvl://localhost/", true},
                      internal_case{"qnvl://anything/x", true},
                      internal_case{"data:text/html,hi", true},
                      internal_case{"blob:qnvl://localhost/5e1c", true},
                      internal_case{"about:blank", true},
                      internal_case{"http://localhost:5180/", true},
                      internal_case{"https://qnvl.localhost/about.html", true},
                      internal_case{"ws://LOCALHOST:9/", true},
                      internal_case{"https://example.com/", false},
                      internal_case{"https://localhost.example.com/", false},
                      internal_case{"http://example.com/?localhost", false},
                      internal_case{"http://localhost@example.com/", false},
                      internal_case{"mailto:a@b.example", false},
                      internal_case{"file:///etc/passwd", false},
                      internal_case{"javascript:alert(1)", false}),
    testing::named_by(&internal_case::text));

TEST(OnMainNavigation, LetsInternalAddressesThroughAndOpensNothing) {
  recording_opener opener;
  EXPECT_TRUE(on_main_navigation(opener, *shell::parse_url("https://qnvl.localhost/about.html")));
  EXPECT_TRUE(on_main_navigation(opener, *shell::parse_url("http://localhost:8080/")));
  EXPECT_TRUE(opener.opened.empty());
}

TEST(OnMainNavigation, HandsOutsideAddressesToTheSystemAndBlocks) {
  recording_opener opener;
  // The guard sees the parser's serialisation: an upper-case scheme opens.
  EXPECT_FALSE(on_main_navigation(opener, *shell::parse_url("HTTPS://example.com/tin")));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.com/tin"});
}

TEST(OnMainNavigation, BlocksRefusedAndFailingLinksSilently) {
  recording_opener opener;
  EXPECT_FALSE(on_main_navigation(opener, *shell::parse_url("file:///etc/passwd")));
  opener.failure = "no handler";
  EXPECT_FALSE(on_main_navigation(opener, *shell::parse_url("https://example.com/")));
  EXPECT_TRUE(opener.opened.empty());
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
    EXPECT_EQ(opener.opened, std::vector<std::string>{GetParam().url});
  } else {
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error_text(), "link không hợp lệ");
    EXPECT_TRUE(opener.opened.empty());
  }
}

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
                      link_case{link_of_length(2048), true},
                      link_case{link_of_length(2049), false}),
    [](const auto& info) {
      const std::string& url = info.param.url;
      return url.size() > 64 ? "length_" + std::to_string(url.size()) : testing::test_name_of(url);
    });

TEST(OpenLink, AnswersTheOpenersErrorText) {
  recording_opener opener;
  opener.failure = "Không có ứng dụng nào mở được liên kết này";
  status opened = open_link(opener, "zalo://chat");
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error_text(), "Không có ứng dụng nào mở được liên kết này");
}

}  // namespace
}  // namespace quenvale
