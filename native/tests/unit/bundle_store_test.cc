#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ota/bundle_store.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"
#include "support/temp_dir.hh"

namespace quenvale::ota {
namespace {

using quenvale::testing::fixed_paths;
using quenvale::testing::read_file;
using quenvale::testing::temp_dir;
using quenvale::testing::write_file;

namespace fs = std::filesystem;

// --- the file form

struct parse_case {
  const char* name;
  std::string text;
  std::optional<bundle_state> state;  // nothing: refused
};

void PrintTo(const parse_case& c, std::ostream* out) { *out << c.name; }

class ParseState : public ::testing::TestWithParam<parse_case> {};

TEST_P(ParseState, AcceptsOnlyTheRecordsShape) {
  EXPECT_EQ(parse_bundle_state(GetParam().text), GetParam().state);
}

std::string nested(int depth) {
  return R"({"x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseState,
    ::testing::Values(
        parse_case{"all_four", R"({"current":"a","previous":"b","pending":"c","trial":"a"})",
                   bundle_state{"a", "b", "c", "a"}},
        parse_case{"missing_keys_are_null", R"({"pending":"c"})",
                   bundle_state{std::nullopt, std::nullopt, "c", std::nullopt}},
        parse_case{"unknown_key_ignored", R"({"current":"a","extra":{"deep":[1,2]}})",
                   bundle_state{"a", std::nullopt, std::nullopt, std::nullopt}},
        parse_case{"whitespace_around", " \n{\"current\" : null}\n\t", bundle_state{}},
        parse_case{"empty_object", "{}", bundle_state{}},
        parse_case{"nesting_of_128", nested(128), bundle_state{}},
        parse_case{"nesting_of_129", nested(129), std::nullopt},
        parse_case{"repeated_key", R"({"current":"a","current":"b"})", std::nullopt},
        parse_case{"number_value", R"({"current":7})", std::nullopt},
        parse_case{"object_value", R"({"trial":{"a":1}})", std::nullopt},
        parse_case{"trailing_content", R"({"current":"a"} x)", std::nullopt},
        parse_case{"two_objects", "{}{}", std::nullopt},
        parse_case{"array", R"(["current"])", std::nullopt},
        parse_case{"not_json", "current=a", std::nullopt},
        parse_case{"empty", "", std::nullopt},
        parse_case{"cut_short", R"({"current":"a")", std::nullopt},
        parse_case{"invalid_utf8", "{\"current\":\"\xff\"}", std::nullopt}),
    quenvale::testing::case_name());

TEST(SerialiseState, CompactWithAllFourKeysInOrder) {
  EXPECT_EQ(serialise_bundle_state(bundle_state{}),
            R"({"current":null,"previous":null,"pending":null,"trial":null})");
  EXPECT_EQ(serialise_bundle_state(bundle_state{"b2", "b1", std::nullopt, "b2"}),
            R"({"current":"b2","previous":"b1","pending":null,"trial":"b2"})");
}

// --- the store

class BundleStore : public ::testing::Test {
protected:
  BundleStore() : m_paths(m_root.path()), m_store(m_paths) {}

  void write_state(const std::string& text) { write_file(state_file(), text); }
  fs::path state_file() const { return m_store.dir() / "state.json"; }
  void install(const std::string& build, bool with_index = true) {
    write_file(m_store.bundle_dir(build) / (with_index ? "index.html" : "app.js"), "x");
  }
  std::string state_text() const { return read_file(state_file()); }

  temp_dir m_root;
  fixed_paths m_paths;
  bundle_store m_store;
};

TEST_F(BundleStore, UpdateFolderIsUnderTheDataFolder) {
  EXPECT_EQ(m_store.dir(), m_root.path() / "data" / "com.quenvale.app" / "ota");
  EXPECT_EQ(m_store.bundle_dir("b1"), m_store.dir() / "web" / "b1");
}

TEST_F(BundleStore, UpdateFolderFallsBackToTheWorkingFolder) {
  m_paths.fail = true;
  EXPECT_EQ(ota_dir(m_paths), fs::path(".") / "ota");
}

TEST_F(BundleStore, UnreadableStateReadsAllNull) {
  EXPECT_EQ(m_store.read_state(), bundle_state{});
  write_state("{broken");
  EXPECT_EQ(m_store.read_state(), bundle_state{});
  fs::remove(state_file());
  fs::create_directories(state_file());  // a folder where the file should be
  EXPECT_EQ(m_store.read_state(), bundle_state{});
}

TEST_F(BundleStore, FirstStartCreatesTheFolderAndAnAllNullState) {
  m_store.boot_step();
  EXPECT_EQ(state_text(), R"({"current":null,"previous":null,"pending":null,"trial":null})");
  EXPECT_FALSE(fs::exists(m_store.dir() / "state.json.tmp"));
}

TEST_F(BundleStore, UnknownKeyIsGoneAfterTheNextWrite) {
  write_state(R"({"current":"b1","note":"hi"})");
  install("b1");
  m_store.boot_step();
  EXPECT_EQ(state_text(), R"({"current":"b1","previous":null,"pending":null,"trial":null})");
}

struct boot_case {
  const char* name;
  const char* before;  // nullptr: no state file
  std::vector<std::string> complete;    // bundles with index.html
  bundle_state after;
};

void PrintTo(const boot_case& c, std::ostream* out) { *out << c.name; }

class BootStep : public BundleStore, public ::testing::WithParamInterface<boot_case> {};

TEST_P(BootStep, RollsBackThenPromotesAndAlwaysWrites) {
  if (GetParam().before) write_state(GetParam().before);
  for (const auto& build : GetParam().complete) install(build);
  m_store.boot_step();
  EXPECT_EQ(m_store.read_state(), GetParam().after);
  EXPECT_EQ(state_text(), serialise_bundle_state(GetParam().after));
}

constexpr auto none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Transitions, BootStep,
    ::testing::Values(
        boot_case{"nothing_set", nullptr, {}, bundle_state{}},
        boot_case{"unconfirmed_trial_rolls_back",
                  R"({"current":"b2","previous":"b1","pending":null,"trial":"b2"})",
                  {"b1", "b2"}, bundle_state{"b1", none, none, none}},
        boot_case{"first_trial_rolls_back_to_the_built_in_files",
                  R"({"current":"b1","previous":null,"pending":null,"trial":"b1"})", {"b1"},
                  bundle_state{}},
        boot_case{"stale_trial_is_dropped",
                  R"({"current":"b2","previous":"b1","pending":null,"trial":"b9"})",
                  {"b1", "b2"}, bundle_state{"b2", "b1", none, none}},
        boot_case{"pending_with_index_is_promoted",
                  R"({"current":"b1","previous":null,"pending":"b2","trial":null})",
                  {"b1", "b2"}, bundle_state{"b2", "b1", none, "b2"}},
        boot_case{"pending_without_index_is_dropped",
                  R"({"current":"b1","previous":null,"pending":"b2","trial":null})", {"b1"},
                  bundle_state{"b1", none, none, none}},
        boot_case{"rollback_then_promotion",
                  R"({"current":"b2","previous":"b1","pending":"b3","trial":"b2"})",
                  {"b1", "b2", "b3"}, bundle_state{"b3", "b1", none, "b3"}},
        boot_case{"malformed_state_is_rewritten_all_null", "{nope", {"b1"}, bundle_state{}}),
    quenvale::testing::case_name());

TEST_F(BundleStore, ApplyWithNothingPendingWritesNothing) {
  EXPECT_FALSE(m_store.apply());
  EXPECT_FALSE(fs::exists(state_file()));

  write_state(R"({"current":"b1","trial":"b1"})");
  auto written = fs::last_write_time(state_file());
  EXPECT_FALSE(m_store.apply());
  EXPECT_EQ(state_text(), R"({"current":"b1","trial":"b1"})");
  EXPECT_EQ(fs::last_write_time(state_file()), written);
}

TEST_F(BundleStore, ApplyPromotesAPendingBundleAtOnce) {
  write_state(R"({"current":"b2","previous":"b1","pending":"b3","trial":"b2"})");
  install("b3");
  EXPECT_TRUE(m_store.apply());
  // The old previous and the old trial are dropped; no rollback rule here.
  EXPECT_EQ(m_store.read_state(), (bundle_state{"b3", "b2", none, "b3"}));
}

TEST_F(BundleStore, ApplyDropsAPendingBundleWhoseFolderIsGone) {
  write_state(R"({"current":"b1","previous":null,"pending":"b2","trial":null})");
  EXPECT_FALSE(m_store.apply());
  EXPECT_EQ(m_store.read_state(), (bundle_state{"b1", none, none, none}));
}

TEST_F(BundleStore, ConfirmClearsTrialAndRemovesUnnamedBundles) {
  write_state(R"({"current":"b3","previous":"b2","pending":"b4","trial":"b3"})");
  for (const char* build : {"b1", "b2", "b3", "b4", "b5.tmp"}) install(build);
  write_file(m_store.web_dir() / "notes.txt", "a plain file stays");
  m_store.confirm();
  EXPECT_EQ(m_store.read_state(), (bundle_state{"b3", "b2", "b4", none}));
  EXPECT_FALSE(fs::exists(m_store.bundle_dir("b1")));
  EXPECT_FALSE(fs::exists(m_store.bundle_dir("b5.tmp")));
  for (const char* kept : {"b2", "b3", "b4", "notes.txt"}) {
    EXPECT_TRUE(fs::exists(m_store.web_dir() / kept)) << kept;
  }
}

TEST_F(BundleStore, ConfirmAfterAMalformedStateRemovesEveryBundle) {
  write_state("not json");
  install("b1");
  install("b2");
  m_store.confirm();
  EXPECT_EQ(state_text(), serialise_bundle_state(bundle_state{}));
  EXPECT_TRUE(fs::is_empty(m_store.web_dir()));
}

TEST_F(BundleStore, ConfirmKeepsTheFoldersOfAReservedBuild) {
  install("b7.tmp", false);
  {
    bundle_reservation installing = m_store.reserve("b7");
    m_store.confirm();
    EXPECT_TRUE(fs::exists(m_store.bundle_dir("b7.tmp")));
  }
  m_store.confirm();
  EXPECT_FALSE(fs::exists(m_store.bundle_dir("b7.tmp")));
}

// An installation finishing on a worker while the page confirms: each
// read-change-write holds the store's lock, so the confirmation can never
// write back a state read before `pending` was set.
TEST_F(BundleStore, ConcurrentConfirmationLosesNoPending) {
  write_state(R"({"current":"b1","previous":null,"pending":null,"trial":"b1"})");
  for (int round = 0; round < 150; ++round) {
    std::string build = "b" + std::to_string(round + 2);
    std::atomic<bool> go{false};
    std::thread page([&] {
      while (!go) {
      }
      m_store.confirm();
    });
    std::thread installer([&] {
      while (!go) {
      }
      m_store.set_pending(build);
    });
    go = true;
    page.join();
    installer.join();
    ASSERT_EQ(m_store.read_state().pending, build) << "round " << round;
  }
}

}  // namespace
}  // namespace quenvale::ota
