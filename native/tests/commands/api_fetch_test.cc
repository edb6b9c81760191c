/*
 * Runs api_fetch() against an HTTPS rig that is scripted with on() and records what reaches it,
 * and tests the signing, timestamp and response-header helpers directly. A case builds the page's
 * arguments with args_of(), sends them through the fixture's fetch(), then checks the returned
 * result, the recorded requests or both. Routes must be scripted before the fetch that uses them.
 * Signatures are compared with those of a separate Python program, so a mistake in the C++ signing
 * cannot confirm itself. Refusals, versions and redirect targets are tables run through one
 * parameterized test each.
 */
#include <gtest/gtest.h>

#include "shell/async_runtime.hh"
#include "net/api_fetch.hh"
#include "net/api_request.hh"
#include "rig/https_rig.hh"
#include "rig/programs.hh"
#include "rig/rig_site.hh"
#include "rig/rig_transport.hh"
#include "shell/args.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"

namespace quenvale::net {
namespace {

using testing::https_rig;
using testing::request_body;
using testing::request_header;
using testing::rig_site;

// Has no trailing slash, so each case appends its own path; used bare, it is itself one of the
// refused URLs.
const std::string api = "https://api.quenvale.test";

// [[name, value], ...] (a braced list alone would make an object).
json pairs(std::initializer_list<std::pair<std::string, std::string>> list) {
  json array = json::array();
  for (const auto& [name, value] : list) array.push_back(json::array({name, value}));
  return array;
}

// The defaults make a valid call without page headers or body, so a case spells out just what it
// is about. A nullptr body becomes JSON null, which api_fetch() takes as "no body", unlike a
// missing key.
json args_of(std::string method, std::string url, json headers = json::array(), json body = nullptr,
             std::string version = "0.1.8+abc") {
  return json{{"method", std::move(method)},
              {"url", std::move(url)},
              {"headers", std::move(headers)},
              {"body", std::move(body)},
              {"version", std::move(version)}};
}

// The signature as Python's hmac and hashlib compute it.
std::string python_signature(const std::string& ts, const std::string& method,
                             const std::string& path, const std::string& body) {
  // The signed message is four lines without a final newline: timestamp, method, path and the hex
  // SHA-256 of the body. The body goes in through stdin, so its bytes need no quoting, and end=''
  // keeps print() from adding a newline that would make the comparison fail.
  const char* script =
      "import hashlib, hmac, sys\n"
      "key, ts, method, path = sys.argv[1:5]\n"
      "digest = hashlib.sha256(sys.stdin.buffer.read()).hexdigest()\n"
      "message = '\\n'.join([ts, method, path, digest]).encode()\n"
      "print(hmac.new(key.encode(), message, hashlib.sha256).hexdigest(), end='')\n";
  return testing::run_program(
      {testing::python(), "-c", script, rig_site().signing_key, ts, method, path}, body);
}

// GoogleTest builds a new fixture for each test, so each has its own rig, UI and runtime. Members
// are destroyed in reverse order: the runtime goes first, while the UI and the rig still exist.
class ApiFetch : public ::testing::Test {
protected:
  // The tests read api_fetch()'s returned result, not an answer delivered to a page; `unused` is
  // there because make_call() needs one. As every fetch in this suite passes through here, each
  // failing case also checks that its error does not contain the signing key.
  result<json> fetch(json args, const maker_site& site = rig_site()) {
    testing::page_answer unused;
    auto call = testing::make_call(m_ui, "api_fetch", std::move(args), unused);
    auto outcome = api_fetch(m_runtime, site, call);
    if (!outcome) {
      // Searches for the rig's key and not for `site.signing_key`: the keyless test passes an
      // empty key, and find("") matches at 0 in any text, which would fail the check.
      EXPECT_EQ(outcome.error_text().find(rig_site().signing_key), std::string::npos)
          << "the signing key leaked into an error";
    }
    return outcome;
  }

  // The one request the rig received.
  json only_request() {
    // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. With no
    // request recorded, the empty object avoids calling front() on an empty list.
    auto seen = m_rig.requests();
    EXPECT_EQ(seen.size(), 1u);
    return seen.empty() ? json::object() : seen.front();
  }

  // Checks the recorded request's signature against Python's.
  void expect_signed(const json& request, const std::string& path, const std::string& body_text) {
    // The timestamp is read back from the request, since the test cannot know the clock value that
    // was signed. The method is also taken as sent, so a page's "post" must have been signed as
    // "POST". A failing ASSERT here leaves this helper only; the calling test goes on.
    auto ts = request_header(request, "x-qnvl-ts");
    auto sig = request_header(request, "x-qnvl-sig");
    ASSERT_EQ(ts.size(), 1u);
    ASSERT_EQ(sig.size(), 1u);
    EXPECT_EQ(sig[0], python_signature(ts[0], request["method"], path, body_text));
  }

  https_rig m_rig;
  testing::immediate_ui m_ui;
  shell::async_runtime m_runtime;
};

// --- refused before anything is sent

struct refusal_case {
  const char* name;
  json args;
  std::string error;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const refusal_case& c, std::ostream* out) { *out << c.name; }

// Deriving from both bases keeps the fixture's rig and fetch() and adds GetParam().
class ApiFetchRefuses : public ApiFetch, public ::testing::WithParamInterface<refusal_case> {};

TEST_P(ApiFetchRefuses, WithItsTextAndSendsNothing) {
  auto outcome = fetch(GetParam().args);
  // Must be an ASSERT: error_text() on a successful result throws std::bad_variant_access.
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), GetParam().error);
  EXPECT_TRUE(m_rig.requests().empty());
}

const std::string host_error = "chỉ gọi được api.quenvale.test";

// Takes its arguments by value, as with() does, so the shared `good` stays intact for the other
// cases.
json without(json args, const char* key) {
  args.erase(key);
  return args;
}

json with(json args, const char* key, json value) {
  args[key] = std::move(value);
  return args;
}

// A call that passes each check. The argument table spoils it piece by piece, and the gzip test
// sends it as it is.
const json good = args_of("GET", api + "/api/config");

INSTANTIATE_TEST_SUITE_P(
    Urls, ApiFetchRefuses,
    ::testing::Values(
        refusal_case{"no_slash_after_host", args_of("GET", api), host_error},
        refusal_case{"explicit_port", args_of("GET", "https://api.quenvale.test:443/x"),
                     host_error},
        refusal_case{"capital_scheme", args_of("GET", "HTTPS://api.quenvale.test/x"), host_error},
        refusal_case{"capital_host", args_of("GET", "https://API.quenvale.test/x"), host_error},
        refusal_case{"plain_http", args_of("GET", "http://api.quenvale.test/x"), host_error},
        refusal_case{"subdomain", args_of("GET", "https://x.api.quenvale.test/"), host_error},
        refusal_case{"user_information", args_of("GET", "https://u@api.quenvale.test/"),
                     host_error},
        refusal_case{"longer_host", args_of("GET", "https://api.quenvale.test.other.test/"),
                     host_error},
        refusal_case{"other_host", args_of("GET", "https://other.test/"), host_error},
        refusal_case{"bad_url_before_bad_method", args_of("PATCH", "https://other.test/"),
                     host_error}),
    testing::case_name{});

// The URL is valid here, so the method check is reached. Lower-case "post" and "put" are accepted
// further down, so "options" fails for what it names and not for its case; " GET" shows that
// nothing is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Methods, ApiFetchRefuses,
    ::testing::Values(refusal_case{"patch", args_of("PATCH", api + "/"), "method"},
                      refusal_case{"head", args_of("HEAD", api + "/"), "method"},
                      refusal_case{"options", args_of("options", api + "/"), "method"},
                      refusal_case{"empty", args_of("", api + "/"), "method"},
                      refusal_case{"padded", args_of(" GET", api + "/"), "method"}),
    testing::case_name{});

// The error quotes the header's name, never its value, with control characters escaped: the raw
// literal holds a backslash and an 'r', not a carriage return. nul_in_value gives its length of 3,
// as the string would otherwise end at "1". bad_even_if_dropped uses a name that is filtered out
// before sending, so validation has to come before that filter. The version is checked too because
// it becomes part of a header value.
INSTANTIATE_TEST_SUITE_P(
    Headers, ApiFetchRefuses,
    ::testing::Values(
        refusal_case{"cr_lf_in_value",
                     args_of("GET", api + "/", pairs({{"X-A", "1\r\nX-Evil: 2"}})),
                     R"(tiêu đề không hợp lệ: "X-A")"},
        refusal_case{"lf_in_value", args_of("GET", api + "/", pairs({{"X-A", "1\nX"}})),
                     R"(tiêu đề không hợp lệ: "X-A")"},
        refusal_case{"nul_in_value",
                     args_of("GET", api + "/", pairs({{"X-A", std::string("1\0x", 3)}})),
                     R"(tiêu đề không hợp lệ: "X-A")"},
        refusal_case{"cr_in_name", args_of("GET", api + "/", pairs({{"X-A\r", "1"}})),
                     R"(tiêu đề không hợp lệ: "X-A\r")"},
        refusal_case{"space_in_name", args_of("GET", api + "/", pairs({{"X A", "1"}})),
                     R"(tiêu đề không hợp lệ: "X A")"},
        refusal_case{"colon_in_name", args_of("GET", api + "/", pairs({{"X:A", "1"}})),
                     R"(tiêu đề không hợp lệ: "X:A")"},
        refusal_case{"empty_name", args_of("GET", api + "/", pairs({{"", "1"}})),
                     R"(tiêu đề không hợp lệ: "")"},
        refusal_case{"bad_even_if_dropped",
                     args_of("GET", api + "/", pairs({{"x-qnvl-ts", "1\n"}})),
                     R"(tiêu đề không hợp lệ: "x-qnvl-ts")"},
        refusal_case{"line_break_in_version",
                     args_of("GET", api + "/", json::array(), nullptr, "1\r\nX: y"),
                     "version không hợp lệ"}),
    testing::case_name{});

// missing_url_after_method lacks both "url" and "version", and the error names "url": the first
// missing argument in checking order is the one reported. Nothing is converted on the way, so a
// number as header value or an object as body is refused and not turned into text.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ApiFetchRefuses,
    ::testing::Values(
        refusal_case{"missing_method", without(good, "method"),
                     shell::missing_argument_text("api_fetch", "method")},
        refusal_case{"missing_url_after_method", without(without(good, "url"), "version"),
                     shell::missing_argument_text("api_fetch", "url")},
        refusal_case{"url_not_text", with(good, "url", 7),
                     shell::mistyped_argument_text("api_fetch", "url", "a string")},
        refusal_case{"missing_headers", without(good, "headers"),
                     shell::missing_argument_text("api_fetch", "headers")},
        refusal_case{"headers_not_pairs", with(good, "headers", json::array({json::array({"a"})})),
                     shell::mistyped_argument_text("api_fetch", "headers",
                                                   "an array of [name, value] texts")},
        refusal_case{"header_value_not_text",
                     with(good, "headers", json::array({json::array({"a", 1})})),
                     shell::mistyped_argument_text("api_fetch", "headers",
                                                   "an array of [name, value] texts")},
        refusal_case{"body_not_text", with(good, "body", json::object()),
                     shell::mistyped_argument_text("api_fetch", "body", "a string or null")},
        refusal_case{"missing_version", without(good, "version"),
                     shell::missing_argument_text("api_fetch", "version")}),
    testing::case_name{});

TEST_F(ApiFetch, BuildWithoutSigningKeyRefusesAndSendsNothing) {
  maker_site keyless = rig_site();
  // Only the key is taken away and the call itself is valid, so the refusal can come from nothing
  // else. An empty key must not be used to sign.
  keyless.signing_key.clear();
  auto outcome = fetch(good, keyless);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), "bản app này thiếu khoá ký yêu cầu");
  EXPECT_TRUE(m_rig.requests().empty());
}

// --- what is sent

TEST_F(ApiFetch, PostIsSignedOverPathQueryAndBody) {
  // Routes are named by host, path and query, without the scheme.
  m_rig.on("api.quenvale.test/api/me?x=1&y=%C3%A9", {{"status", 200}, {"body", "{}"}});
  auto outcome =
      fetch(args_of("post", api + "/api/me?x=1&y=%C3%A9", json::array(), R"({"n":"Tí"})"));
  ASSERT_TRUE(outcome) << outcome.error_text();
  json request = only_request();
  EXPECT_EQ(request["method"], "POST");
  EXPECT_EQ(request_body(request), R"({"n":"Tí"})");
  // The query belongs to the signed path, and its escapes stay as written: signing "é" in place of
  // "%C3%A9" would give another digest. The body is hashed as its UTF-8 bytes.
  expect_signed(request, "/api/me?x=1&y=%C3%A9", R"({"n":"Tí"})");
}

TEST_F(ApiFetch, BareHostWithSlashIsSignedWithPathSlash) {
  m_rig.on("api.quenvale.test/", {{"status", 200}});
  ASSERT_TRUE(fetch(args_of("GET", api + "/")));
  expect_signed(only_request(), "/", "");
}

TEST_F(ApiFetch, PostWithoutBodySendsEmptyBodySignedAsEmpty) {
  m_rig.on("api.quenvale.test/api/push/ping", {{"status", 200}});
  ASSERT_TRUE(fetch(args_of("POST", api + "/api/push/ping")));
  json request = only_request();
  // A null body on a POST is sent as an explicit length of 0, and the signature still covers a
  // body digest, that of the empty text.
  EXPECT_EQ(request_header(request, "content-length"), std::vector<std::string>{"0"});
  EXPECT_EQ(request_body(request), "");
  expect_signed(request, "/api/push/ping", "");
}

TEST_F(ApiFetch, GetSendsNoBodyButSignsTheBodyText) {
  m_rig.on("api.quenvale.test/api/me/state", {{"status", 200}});
  ASSERT_TRUE(fetch(args_of("GET", api + "/api/me/state", json::array(), "ignored")));
  json request = only_request();
  EXPECT_EQ(request_body(request), "");
  EXPECT_TRUE(request_header(request, "content-length").empty());
  // The signature covers the `body` argument and not the bytes sent: "ignored" never leaves, yet
  // it is what gets hashed. Signing an empty text for GET would break this.
  expect_signed(request, "/api/me/state", "ignored");
}

TEST_F(ApiFetch, PutAndDeleteCarryTheirBody) {
  m_rig.on("api.quenvale.test/r", {{"status", 200}});
  ASSERT_TRUE(fetch(args_of("put", api + "/r", json::array(), "a")));
  ASSERT_TRUE(fetch(args_of("DELETE", api + "/r", json::array(), "b")));
  auto seen = m_rig.requests();
  // An ASSERT, because seen[1] below would read past the end if a request were missing.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]["method"], "PUT");
  EXPECT_EQ(request_body(seen[0]), "a");
  EXPECT_EQ(seen[1]["method"], "DELETE");
  EXPECT_EQ(request_body(seen[1]), "b");
}

TEST_F(ApiFetch, PageHeadersPassExceptForbiddenOnesAndSignatureHeadersFollow) {
  m_rig.on("api.quenvale.test/api/bug", {{"status", 200}});
  // Mixes headers that must pass with ones that must not. Names beginning with "x-qnvl-" are
  // dropped in any letter case, known or not, as are Content-Length, Origin and Host, which would
  // contradict what the client sets or let the page pose as another origin.
  json headers = pairs({{"Content-Type", "application/json"},
                        {"X-QNVL-TS", "1"},
                        {"x-qnvl-app", "fake"},
                        {"X-Qnvl-Other", "z"},
                        {"Content-Length", "99"},
                        {"Origin", "https://evil"},
                        {"HOST", "evil.test"},
                        {"X-Page", "a"},
                        {"X-Empty", ""}});
  ASSERT_TRUE(fetch(args_of("POST", api + "/api/bug", headers, "{}")));
  json request = only_request();
  std::vector<std::string> names;
  for (const auto& pair : request["headers"]) names.push_back(pair[0]);
  // Gives a name's position in sending order, matched with its exact case, so finding "X-Page"
  // also shows that the page's spelling is kept. A missing name gives names.size() and would pass
  // as the last one; expect_signed() below makes sure that the timestamp and signature are really
  // there.
  auto at = [&names](const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  EXPECT_EQ(request_header(request, "content-type"), std::vector<std::string>{"application/json"});
  EXPECT_EQ(request_header(request, "x-page"), std::vector<std::string>{"a"});
  EXPECT_EQ(request_header(request, "x-empty"), std::vector<std::string>{""});
  // Comparing with a one-element list also rules out duplicates: the page's "fake" must be gone,
  // not sent beside the real value.
  EXPECT_EQ(request_header(request, "x-qnvl-app"), std::vector<std::string>{"windows/1/0.1.8+abc"});
  EXPECT_TRUE(request_header(request, "x-qnvl-other").empty());
  EXPECT_TRUE(request_header(request, "origin").empty());
  EXPECT_EQ(request_header(request, "host"), std::vector<std::string>{"api.quenvale.test"});
  // The length of "{}", not the 99 that the page claimed.
  EXPECT_EQ(request_header(request, "content-length"), std::vector<std::string>{"2"});
  EXPECT_LT(at("X-Page"), at("x-qnvl-app"));
  EXPECT_LT(at("x-qnvl-app"), at("x-qnvl-ts"));
  EXPECT_LT(at("x-qnvl-ts"), at("x-qnvl-sig"));
  expect_signed(request, "/api/bug", "{}");
}

TEST_F(ApiFetch, AddsNoContentTypeOfItsOwn) {
  m_rig.on("api.quenvale.test/api/transfer", {{"status", 200}});
  ASSERT_TRUE(fetch(args_of("POST", api + "/api/transfer", json::array(), "x=1")));
  json request = only_request();
  // "x=1" looks like form data, but no type may be guessed for it: the page alone decides on a
  // content type.
  EXPECT_TRUE(request_header(request, "content-type").empty());
  EXPECT_TRUE(request_header(request, "expect").empty());
}

struct version_case {
  const char* name;
  std::string version;
  // What must follow "windows/1/" in the header.
  std::string sent;
};

void PrintTo(const version_case& c, std::ostream* out) { *out << c.name; }

class ApiFetchVersion : public ApiFetch, public ::testing::WithParamInterface<version_case> {};

TEST_P(ApiFetchVersion, TravelsInTheAppHeaderCutAtSixtyCharacters) {
  m_rig.on("api.quenvale.test/v", {{"status", 200}});
  ASSERT_TRUE(fetch(args_of("GET", api + "/v", json::array(), nullptr, GetParam().version)));
  // The rig reads header bytes as Latin-1; compare the bytes.
  std::string value = request_header(only_request(), "x-qnvl-app").at(0);
  std::string bytes;
  // Turns the rig's text back into the bytes sent. "ế" is sent as E1 BA BF; read as Latin-1 and
  // stored as UTF-8, E1 becomes C3 A1. Here C3 & 0x1F is 3, shifted to C0, and A1 & 0x3F is 21,
  // which together give E1 again. Latin-1 code points take at most two bytes, so no longer
  // sequences need handling.
  for (std::size_t i = 0; i < value.size();) {
    unsigned char c = value[i];
    if (c < 0x80) {
      bytes.push_back(value[i++]);
    } else {  // U+0080..U+00FF, two bytes each
      bytes.push_back(static_cast<char>((c & 0x1F) << 6 | (value[i + 1] & 0x3F)));
      i += 2;
    }
  }
  EXPECT_EQ(bytes, "windows/1/" + GetParam().sent);
}

// The cut counts characters, not bytes. 59 'v' and two "ế" are 61 characters in 65 bytes; the
// first 60 characters are 62 bytes. A cut at 60 bytes would split the first "ế". An empty version
// is allowed and leaves the header ending in a slash.
INSTANTIATE_TEST_SUITE_P(
    Versions, ApiFetchVersion,
    ::testing::Values(version_case{"short", "0.1.8+4f2c1d", "0.1.8+4f2c1d"},
                      version_case{"seventy_ascii", std::string(70, 'v'), std::string(60, 'v')},
                      version_case{"non_ascii_cut_by_characters", std::string(59, 'v') + "ếế",
                                   std::string(59, 'v') + "ế"},
                      version_case{"empty", "", ""}),
    testing::case_name{});

// --- what is answered

TEST_F(ApiFetch, ErrorStatusesAreOrdinaryResponses) {
  const std::string text = "không có";
  for (int status : {404, 500}) {
    // Both rounds script the same address, so the second one counts on its new answer being served
    // in place of the 404.
    m_rig.on(
        "api.quenvale.test/api/bulletin/7",
        {{"status", status}, {"headers", pairs({{"Content-Type", "text/plain"}})}, {"body", text}});
    auto outcome = fetch(args_of("GET", api + "/api/bulletin/7"));
    ASSERT_TRUE(outcome) << outcome.error_text();
    // Comparing the serialized text fixes the order of the keys and the lower-cased header names
    // too. text.size() counts bytes, as content-length does: "không có" is 8 characters but 10
    // bytes.
    EXPECT_EQ(to_json_text(*outcome),
              R"({"status":)" + std::to_string(status) +
                  R"(,"headers":[["content-type","text/plain"],["content-length",")" +
                  std::to_string(text.size()) + R"("]],"body":")" + text + R"("})");
  }
}

TEST_F(ApiFetch, NoContentGivesEmptyBody) {
  m_rig.on("api.quenvale.test/api/push/unsub", {{"status", 204}});
  auto outcome = fetch(args_of("POST", api + "/api/push/unsub", json::array(), "{}"));
  ASSERT_TRUE(outcome) << outcome.error_text();
  EXPECT_EQ((*outcome)["status"], 204);
  // An empty text and not null, so the page can treat "body" as a string whatever the status.
  EXPECT_EQ((*outcome)["body"], "");
}

TEST_F(ApiFetch, GzipIsOfferedAndDecoded) {
  m_rig.on("api.quenvale.test/api/config",
           {{"status", 200}, {"body", "{\"ok\":true}"}, {"gzip", true}});
  auto outcome = fetch(good);
  ASSERT_TRUE(outcome) << outcome.error_text();
  EXPECT_EQ((*outcome)["body"], "{\"ok\":true}");
  // at(0) throws when the header is missing, which fails the test as well.
  EXPECT_NE(request_header(only_request(), "accept-encoding").at(0).find("gzip"),
            std::string::npos);
}

TEST(CollectResponseHeaders, LowerCasesAndPairsEachLineWithTheFirstValue) {
  // Each line yields a pair, but with the value of the first line of that name, compared without
  // case: the second cookie line gives "a=1" again and "b=2" is lost. A name whose first value is
  // unreadable disappears altogether, so "x-bin: fine" goes with the invalid byte FF before it. A
  // control character such as 07 also makes a value unreadable, while a tab and valid UTF-8 do
  // not. Seven lines thus give four pairs.
  std::vector<header_field> lines{{"Set-Cookie", "a=1"}, {"X-Bin", "\xFF"}, {"set-cookie", "b=2"},
                                  {"X-Tab", "a\tb"},     {"x-bin", "fine"}, {"X-Bell", "a\x07"},
                                  {"Via", "Đà Lạt"}};
  using pair = std::pair<std::string, std::string>;
  EXPECT_EQ(
      collect_response_headers(lines),
      (std::vector<pair>{
          {"set-cookie", "a=1"}, {"set-cookie", "a=1"}, {"x-tab", "a\tb"}, {"via", "Đà Lạt"}}));
}

TEST_F(ApiFetch, RepeatedHeaderGivesIdenticalPairsAndUnreadableValuesAreLeftOut) {
  m_rig.on(
      "api.quenvale.test/api/me",
      {{"status", 200},
       {"headers", pairs({{"Set-Cookie", "a=1"}, {"X-Bin", "\u00ff"}, {"Set-Cookie", "b=2"}})}});
  auto outcome = fetch(args_of("POST", api + "/api/me", json::array(), "{}"));
  ASSERT_TRUE(outcome) << outcome.error_text();
  // The same rule seen through a whole fetch: the page gets "a=1" twice and no x-bin. The
  // content-length of 0 belongs to the empty body and follows the scripted headers.
  EXPECT_EQ(to_json_text((*outcome)["headers"]),
            R"([["set-cookie","a=1"],["set-cookie","a=1"],["content-length","0"]])");
}

TEST_F(ApiFetch, BodyOverTheCapIsCutAt16MiB) {
  // 10 << 20 repeats of two bytes make 20 MiB, above the 16 MiB limit. The fetch still succeeds,
  // with nothing in the result that marks the body as cut.
  m_rig.on("api.quenvale.test/big",
           {{"status", 200}, {"body_repeat", {{"text", "ab"}, {"count", 10 << 20}}}});
  auto outcome = fetch(args_of("GET", api + "/big"));
  ASSERT_TRUE(outcome) << outcome.error_text();
  EXPECT_EQ((*outcome)["body"].get<std::string>().size(), api_body_limit);
}

TEST_F(ApiFetch, CapInsideAMultiByteCharacterFailsAsInvalidUtf8) {
  // "é" is the two bytes C3 A9. With 16777215 letters before it, the limit of 16777216 keeps C3
  // and cuts off A9, so the lone lead byte at offset 16777215 is what the error reports. The cut
  // comes before the UTF-8 check.
  std::string body = std::string(api_body_limit - 1, 'a') + "é";
  m_rig.on("api.quenvale.test/split", {{"status", 200}, {"body", body}});
  auto outcome = fetch(args_of("GET", api + "/split"));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), "response body is not valid UTF-8 at byte 16777215");
}

TEST_F(ApiFetch, BodyThatIsNotUtf8Fails) {
  // Base64 lets the script carry bytes that a JSON text cannot hold. The offset in the error
  // counts from 0.
  m_rig.on("api.quenvale.test/latin1", {{"status", 200}, {"body_b64", "Y2Fm6Q=="}});
  auto outcome = fetch(args_of("GET", api + "/latin1"));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), "response body is not valid UTF-8 at byte 3");
}

// --- redirects

TEST_F(ApiFetch, RedirectWithinTheHostIsFollowedAndSigned) {
  m_rig.on("api.quenvale.test/old", {{"status", 302}, {"headers", pairs({{"Location", "/new"}})}});
  m_rig.on("api.quenvale.test/new", {{"status", 200}, {"body", "moved"}});
  auto outcome = fetch(args_of("GET", api + "/old"));
  ASSERT_TRUE(outcome) << outcome.error_text();
  EXPECT_EQ((*outcome)["body"], "moved");
  auto seen = m_rig.requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1]["path"], "/new");
  // The headers are carried along unchanged: the request for "/new" bears the signature made for
  // "/old". expect_signed() with the path "/new" would therefore fail on it.
  EXPECT_EQ(request_header(seen[1], "x-qnvl-sig"), request_header(seen[0], "x-qnvl-sig"));
}

struct leaving_case {
  const char* name;
  std::string location;
};

void PrintTo(const leaving_case& c, std::ostream* out) { *out << c.name; }

class ApiFetchRedirect : public ApiFetch, public ::testing::WithParamInterface<leaving_case> {};

TEST_P(ApiFetchRedirect, LeavingTheHostIsNotFollowed) {
  // A 307 keeps the method and the body, so following it would repeat the signed POST at the new
  // address.
  m_rig.on("api.quenvale.test/go",
           {{"status", 307}, {"headers", pairs({{"Location", GetParam().location}})}});
  // These hosts would answer if they were asked, so a redirect followed there shows up as a second
  // recorded request and not just as a failed connection.
  m_rig.on("other.test/catch", {{"status", 200}});
  m_rig.on("x.quenvale.test/catch", {{"status", 200}});
  auto outcome = fetch(args_of("POST", api + "/go", json::array(), "{}"));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), "không theo chuyển hướng ra khỏi https://api.quenvale.test/");
  auto seen = m_rig.requests();
  ASSERT_EQ(seen.size(), 1u) << "the signature headers reached another host";
  EXPECT_EQ(seen[0]["path"], "/go");
}

// Staying within the host means the same scheme, host and port: plain_http_same_host and
// other_port each change just one of them. The last target has no scheme and takes over https from
// the request, so it differs by host alone.
INSTANTIATE_TEST_SUITE_P(
    Targets, ApiFetchRedirect,
    ::testing::Values(leaving_case{"other_host", "https://other.test/catch"},
                      leaving_case{"sibling_subdomain", "https://x.quenvale.test/catch"},
                      leaving_case{"plain_http_same_host", "http://api.quenvale.test/catch"},
                      leaving_case{"other_port", "https://api.quenvale.test:8443/catch"},
                      leaving_case{"scheme_relative", "//other.test/catch"}),
    testing::case_name{});

TEST_F(ApiFetch, FollowsFiveRedirectsButNotSix) {
  // hop0 to hop5 each point to the next and hop6 ends the chain. Starting at hop1 takes five
  // redirects, the allowed maximum; starting at hop0 takes six and fails, though the same final
  // page lies behind it.
  for (int hop = 0; hop < 6; ++hop) {
    m_rig.on(
        "api.quenvale.test/hop" + std::to_string(hop),
        {{"status", 302}, {"headers", pairs({{"Location", "/hop" + std::to_string(hop + 1)}})}});
  }
  m_rig.on("api.quenvale.test/hop6", {{"status", 200}, {"body", "end"}});
  auto five = fetch(args_of("GET", api + "/hop1"));
  ASSERT_TRUE(five) << five.error_text();
  EXPECT_EQ((*five)["body"], "end");
  auto six = fetch(args_of("GET", api + "/hop0"));
  ASSERT_FALSE(six);
  EXPECT_EQ(six.error_text(), "Maximum (5) redirects followed");
}

// --- transfer failures

TEST_F(ApiFetch, MalformedResponseFailsWithTheClientsText) {
  m_rig.on("api.quenvale.test/garbage", {{"raw_b64", "bm90IGh0dHAKCg=="}});
  auto outcome = fetch(args_of("GET", api + "/garbage"));
  ASSERT_FALSE(outcome);
  // The wording is left open; what counts is a failure that carries some text for the page.
  EXPECT_FALSE(outcome.error_text().empty());
}

TEST_F(ApiFetch, UntrustedCertificateFails) {
  // /dev/null reads as an empty list of authorities, so nothing can vouch for the rig's
  // certificate and the connection must fail before any answer is read.
  testing::transport().ca_file = "/dev/null";
  auto outcome = fetch(good);
  ASSERT_FALSE(outcome);
  EXPECT_NE(outcome.error_text().find("certificate"), std::string::npos) << outcome.error_text();
}

TEST_F(ApiFetch, StalledServerTimesOut) {
  // Lowers the limit on the whole transfer so that the stalled route runs into it after half a
  // second.
  testing::transport().total = std::chrono::milliseconds(500);
  m_rig.on("api.quenvale.test/stall", {{"status", 200}, {"stall", 5}});
  auto outcome = fetch(args_of("GET", api + "/stall"));
  ASSERT_FALSE(outcome);
  EXPECT_TRUE(outcome.error_text().starts_with("Operation timed out after"))
      << outcome.error_text();
}

TEST(SignRequest, MatchesAnIndependentComputationForFixedInputs) {
  // Fixed inputs keep the clock and the network out of it, so a mismatch here points to
  // sign_request() itself.
  EXPECT_EQ(
      sign_request(rig_site().signing_key, "1767225600123", "POST", "/api/bug?x=1", "{\"a\":1}"),
      python_signature("1767225600123", "POST", "/api/bug?x=1", "{\"a\":1}"));
  // The smallest inputs: an empty body still adds its digest as the fourth line of the message.
  EXPECT_EQ(sign_request(rig_site().signing_key, "0", "GET", "/", ""),
            python_signature("0", "GET", "/", ""));
}

TEST(RequestTimestamp, IsMillisecondsAndZeroBeforeTheEpoch) {
  using std::chrono::system_clock;
  // The last three digits show that milliseconds are kept: in whole seconds this would read
  // "1767225600".
  EXPECT_EQ(request_timestamp(system_clock::time_point(std::chrono::milliseconds(1767225600123))),
            "1767225600123");
  EXPECT_EQ(request_timestamp(system_clock::time_point{}), "0");
  // A clock set before 1970 gives "0" and not a negative number; the epoch itself, above, is the
  // boundary.
  EXPECT_EQ(request_timestamp(system_clock::time_point(-std::chrono::hours(24))), "0");
}

}  // namespace
}  // namespace quenvale::net
