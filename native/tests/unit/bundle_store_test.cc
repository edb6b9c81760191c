/*
 * Checks how the bundle state is read from and written to text, and how the store moves builds
 * between current, previous, pending and trial on disk. The text rules run as tables of cases. The
 * store tests work on a real temporary folder: they lay down state.json and bundle folders by
 * hand, call the store, then look at the state, the raw file and the folders left behind. Several
 * tests depend on the order inside one call, above all that the new state is written before any
 * folder is removed.
 */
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
  std::string reason = {};            // when refused and given: the reason, exactly
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the struct; it makes
// a failing case print as its name.
void PrintTo(const parse_case& c, std::ostream* out) { *out << c.name; }

class ParseState : public ::testing::TestWithParam<parse_case> {};

TEST_P(ParseState, AcceptsOnlyTheRecordsShape) {
  auto parsed = parse_bundle_state(GetParam().text);
  if (GetParam().state) {
    // An assertion rather than an expectation: the next line dereferences the result, which must
    // hold a value by then.
    ASSERT_TRUE(parsed) << parsed.error_text();
    EXPECT_EQ(*parsed, *GetParam().state);
  } else {
    ASSERT_FALSE(parsed);
    if (!GetParam().reason.empty()) {
      EXPECT_EQ(parsed.error_text(), GetParam().reason);
    }
  }
}

// The outer object is the first level, so only depth - 1 arrays are added: nested(128) is one
// brace pair around 127 bracket pairs. The depth must be at least 1, since a negative count turns
// into a huge string length.
std::string nested(int depth) {
  return R"({"x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

// The two nesting rows hold the limit from both sides, and they come out all null because "x" is
// not a known key. Rows without a reason check the refusal alone and leave its wording free. The
// invalid byte needs an ordinary literal, as a raw one would keep the escape as plain characters.
// The last row shows that the build name rule applies to the known keys only: "../x" passes under
// "note".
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
        parse_case{"nesting_of_129", nested(129), std::nullopt,
                   "it nests deeper than 128 levels"},
        parse_case{"repeated_key", R"({"current":"a","current":"b"})", std::nullopt,
                   R"("current" appears twice)"},
        parse_case{"number_value", R"({"current":7})", std::nullopt,
                   R"("current" is neither a text nor null)"},
        parse_case{"object_value", R"({"trial":{"a":1}})", std::nullopt},
        parse_case{"trailing_content", R"({"current":"a"} x)", std::nullopt},
        parse_case{"two_objects", "{}{}", std::nullopt},
        parse_case{"array", R"(["current"])", std::nullopt},
        parse_case{"not_json", "current=a", std::nullopt},
        parse_case{"empty", "", std::nullopt},
        parse_case{"cut_short", R"({"current":"a")", std::nullopt},
        parse_case{"invalid_utf8", "{\"current\":\"\xff\"}", std::nullopt},
        // A name read back becomes a folder below web/: only plain build names.
        parse_case{"parent_folder", R"({"current":"../../../../x"})", std::nullopt,
                   R"("current" names "../../../../x", which is not a build name)"},
        parse_case{"absolute_folder", R"({"pending":"/abs"})", std::nullopt,
                   R"("pending" names "/abs", which is not a build name)"},
        parse_case{"dot", R"({"previous":"."})", std::nullopt},
        parse_case{"empty_name", R"({"trial":""})", std::nullopt},
        parse_case{"backslash", R"({"current":"a\\b"})", std::nullopt},
        parse_case{"drive", R"({"current":"c:x"})", std::nullopt},
        parse_case{"nul", R"({"current":"a\u0000b"})", std::nullopt},
        parse_case{"unknown_member_may_hold_anything", R"({"note":"../x"})", bundle_state{}}),
    quenvale::testing::case_name());

// The text is compared byte for byte because other tests use this function to tell what a state
// file must contain. Null keys are written out too, never left out.
TEST(SerialiseState, CompactWithAllFourKeysInOrder) {
  EXPECT_EQ(serialise_bundle_state(bundle_state{}),
            R"({"current":null,"previous":null,"pending":null,"trial":null})");
  // The fields are filled by position: current, previous, pending, trial. This one is a current
  // bundle b2 still on trial, with b1 to fall back to.
  EXPECT_EQ(serialise_bundle_state(bundle_state{"b2", "b1", std::nullopt, "b2"}),
            R"({"current":"b2","previous":"b1","pending":null,"trial":"b2"})");
}

// --- the store

class BundleStore : public ::testing::Test {
protected:
  BundleStore() : m_paths(m_root.path()), m_store(m_paths) {}

  // Goes past the store, which therefore does not notice the change in anything it has already
  // worked out.
  void write_state(const std::string& text) { write_file(state_file(), text); }
  fs::path state_file() const { return m_store.dir() / "state.json"; }
  // Makes a bundle folder by writing one file into it and leaves the state alone. Without
  // index.html the folder exists but does not count as complete.
  void install(const std::string& build, bool with_index = true) {
    write_file(m_store.bundle_dir(build) / (with_index ? "index.html" : "app.js"), "x");
  }
  std::string state_text() const { return read_file(state_file()); }

  // The order of these three matters: members are built as declared, and the paths need the folder
  // while the store needs the paths. They are destroyed in reverse, so the folder outlives the
  // store.
  temp_dir m_root;
  fixed_paths m_paths;
  bundle_store m_store;
};

TEST_F(BundleStore, UpdateFolderIsUnderTheDataFolder) {
  EXPECT_EQ(m_store.dir(), m_root.path() / "data" / "com.quenvale.app" / "ota");
  EXPECT_EQ(m_store.bundle_dir("b1"), m_store.dir() / "web" / "b1");
}

// The failure of the paths gives no error to the caller, only a folder relative to the working
// one.
TEST_F(BundleStore, UpdateFolderFallsBackToTheWorkingFolder) {
  m_paths.fail = true;
  EXPECT_EQ(ota_dir(m_paths), fs::path(".") / "ota");
}

TEST_F(BundleStore, UnreadableStateReadsAllNull) {
  EXPECT_EQ(m_store.read_state(), bundle_state{});
  fs::create_directories(state_file());  // a folder where the file should be
  EXPECT_EQ(m_store.read_state(), bundle_state{});
  // A state that cannot be read at all is left where it is, unlike one that is read but does not
  // parse.
  EXPECT_TRUE(fs::is_directory(state_file()));
}

struct damaged_case {
  const char* name;
  std::string text;
  std::string reason;  // found in the line on standard error
};

void PrintTo(const damaged_case& c, std::ostream* out) { *out << c.name; }

// Takes the parameter interface by itself, because BundleStore already derives from the GoogleTest
// base class and a second copy of it would make the fixture ambiguous.
class DamagedState : public BundleStore, public ::testing::WithParamInterface<damaged_case> {};

// A state that does not parse is kept for a look, the reason is told, and no
// bundle folder goes on its account.
TEST_P(DamagedState, IsKeptAsBadAndNoBundleIsRemoved) {
  write_state(GetParam().text);
  install("b1");
  install("b2");
  ::testing::internal::CaptureStderr();
  // The read does the work here: it sets the damaged file aside, tells the reason and answers all
  // null.
  EXPECT_EQ(m_store.read_state(), bundle_state{});
  std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find(GetParam().reason), std::string::npos) << told;
  EXPECT_NE(told.find("kept as state.json.bad"), std::string::npos) << told;
  // In the shell's own words, not the JSON library's.
  EXPECT_EQ(told.find("json.exception"), std::string::npos) << told;
  // The kept copy holds the damaged text unchanged, so nothing of it is lost when a new state is
  // written.
  EXPECT_EQ(read_file(m_store.dir() / "state.json.bad"), GetParam().text);

  // The state is now all null and names no bundle, so the confirmation would normally remove both
  // folders. The kept bad file holds it back, and it has to outlast both calls for that to work.
  m_store.boot_step();
  EXPECT_TRUE(m_store.confirm());
  EXPECT_EQ(state_text(), serialise_bundle_state(bundle_state{}));
  EXPECT_TRUE(fs::exists(m_store.bundle_dir("b1")));
  EXPECT_TRUE(fs::exists(m_store.bundle_dir("b2")));
  EXPECT_EQ(read_file(m_store.dir() / "state.json.bad"), GetParam().text);
}

// The reasons are searched for inside the line, so a row may give just a part of it. Bytes are
// counted from 1: "current=b1" already fails on its first character. A text that stops after a
// comma is told as cut short, not as invalid JSON.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedState,
    ::testing::Values(
        damaged_case{"truncated", R"({"current":"b1","prev)",
                     "cannot be used: it ends before its record does, as a file cut short would"},
        damaged_case{"cut_after_a_member", R"({"current":"b1",)",
                     "it ends before its record does, as a file cut short would"},
        damaged_case{"empty", "", "cannot be used: it is empty"},
        damaged_case{"not_json", "current=b1", "cannot be used: it is not valid JSON (at byte 1)"},
        damaged_case{"parent_folder", R"({"current":"../../../../x"})",
                     R"("current" names "../../../../x", which is not a build name)"},
        damaged_case{"absolute_folder", R"({"pending":"/abs"})",
                     R"("pending" names "/abs", which is not a build name)"}),
    quenvale::testing::case_name());

TEST_F(BundleStore, StateThatCannotBeWrittenRemovesNothing) {
  fs::create_directories(state_file());  // every write of the state fails
  install("b1");
  ::testing::internal::CaptureStderr();
  // The reading of a folder gives all null, so b1 is named nowhere and would be due for removal.
  status confirmed = m_store.confirm();
  std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("the bundle state was not written"), std::string::npos) << told;
  ASSERT_FALSE(confirmed);
  EXPECT_TRUE(confirmed.error_text().starts_with("the bundle state was not written: "))
      << confirmed.error_text();
  // The bundle is still there because the write comes first and its failure ends the confirmation.
  // With the opposite order a failed write would leave a state that may name folders already gone.
  EXPECT_TRUE(fs::exists(m_store.bundle_dir("b1")));
  EXPECT_FALSE(m_store.set_pending("b1"));
}

TEST_F(BundleStore, ApplyThatCannotRecordThePromotionAnswersFalse) {
  write_state(R"({"current":null,"previous":null,"pending":"b2","trial":null})");
  install("b2");
  // The temporary state cannot be replaced: a folder is in its place.
  fs::create_directories(m_store.dir() / "state.json.tmp" / "x");
  ::testing::internal::CaptureStderr();
  // b2 is complete and would be promoted, so the failed write alone makes the answer false.
  EXPECT_FALSE(m_store.apply());
  ::testing::internal::GetCapturedStderr();
  // The state on disk still has b2 pending, so a later start or apply can try the promotion again.
  EXPECT_EQ(m_store.read_state().pending, "b2");
}

// The state names neither folder, yet b1 stays: a start clears only folders ending in .tmp, and
// unnamed bundles wait for a confirmation. The plain file shows that the name alone is not enough.
TEST_F(BundleStore, StartRemovesTheFoldersOfUnfinishedInstallations) {
  install("b1");
  install("b2.tmp", false);
  write_file(m_store.web_dir() / "notes.tmp", "a plain file stays");
  m_store.boot_step();
  EXPECT_FALSE(fs::exists(m_store.bundle_dir("b2.tmp")));
  EXPECT_TRUE(fs::exists(m_store.bundle_dir("b1")));
  EXPECT_TRUE(fs::exists(m_store.web_dir() / "notes.tmp"));
}

TEST_F(BundleStore, ServedFolderIsWorkedOutOncePerChange) {
  install("b1");
  install("b2");
  write_state(R"({"current":"b1"})");
  // This first call works the folder out and the store remembers it.
  EXPECT_EQ(m_store.served_folder(), m_store.bundle_dir("b1"));
  // A hand edit is not seen until the store itself changes the state.
  write_state(R"({"current":"b2"})");
  EXPECT_EQ(m_store.served_folder(), m_store.bundle_dir("b1"));
  // The change starts from the file, not from memory: it reads the hand-edited current b2, adds
  // the pending b9 and writes both back. That write also drops the remembered folder. b9 has no
  // folder at all, which set_pending accepts.
  ASSERT_TRUE(m_store.set_pending("b9"));
  EXPECT_EQ(m_store.served_folder(), m_store.bundle_dir("b2"));
  // A current bundle without index.html is not served.
  fs::remove(m_store.bundle_dir("b2") / "index.html");
  // Confirming counts as a change as well, so the next question looks for index.html afresh and
  // finds none.
  EXPECT_TRUE(m_store.confirm());
  EXPECT_EQ(m_store.served_folder(), std::nullopt);
}

TEST_F(BundleStore, FirstStartCreatesTheFolderAndAnAllNullState) {
  m_store.boot_step();
  EXPECT_EQ(state_text(), R"({"current":null,"previous":null,"pending":null,"trial":null})");
  // The state is written under the temporary name first and then put in place, so a finished write
  // leaves no temporary file.
  EXPECT_FALSE(fs::exists(m_store.dir() / "state.json.tmp"));
}

// The parser skips unknown keys and the writer knows only its four, so anything else in the file
// lasts until the first write.
TEST_F(BundleStore, UnknownKeyIsGoneAfterTheNextWrite) {
  write_state(R"({"current":"b1","note":"hi"})");
  install("b1");
  m_store.boot_step();
  EXPECT_EQ(state_text(), R"({"current":"b1","previous":null,"pending":null,"trial":null})");
}

// One start of the store: the state and folders found, and the state that must be left.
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
  // Comparing the raw text proves that a file was written. In "nothing_set" the check above would
  // pass even without one, because a missing file reads as all null.
  EXPECT_EQ(state_text(), serialise_bundle_state(GetParam().after));
}

constexpr auto none = std::nullopt;

// A trial equal to current means the last start was never confirmed. In "rollback_then_promotion"
// current b2 is on trial, so b1 becomes current first; then b3 is promoted over it, giving current
// b3, previous b1, trial b3. Promoting first would keep the unconfirmed b2 as the one to return
// to. In "stale_trial_is_dropped" the trial b9 differs from current b2, so only the trial is
// cleared and previous b1 stays.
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

// The second state has just two keys on purpose: any rewrite would bring in the other two and show
// in the text, besides changing the file's time.
TEST_F(BundleStore, ApplyWithNothingPendingWritesNothing) {
  EXPECT_FALSE(m_store.apply());
  EXPECT_FALSE(fs::exists(state_file()));

  write_state(R"({"current":"b1","trial":"b1"})");
  auto written = fs::last_write_time(state_file());
  EXPECT_FALSE(m_store.apply());
  EXPECT_EQ(state_text(), R"({"current":"b1","trial":"b1"})");
  EXPECT_EQ(fs::last_write_time(state_file()), written);
}

// The same state at a start would roll back to b1 before promoting. Here b2 is running and becomes
// previous, although it was never confirmed.
TEST_F(BundleStore, ApplyPromotesAPendingBundleAtOnce) {
  write_state(R"({"current":"b2","previous":"b1","pending":"b3","trial":"b2"})");
  install("b3");
  EXPECT_TRUE(m_store.apply());
  // The old previous and the old trial are dropped; no rollback rule here.
  EXPECT_EQ(m_store.read_state(), (bundle_state{"b3", "b2", none, "b3"}));
}

// False means that nothing was promoted, not that nothing was written: the useless pending entry
// is cleared on disk.
TEST_F(BundleStore, ApplyDropsAPendingBundleWhoseFolderIsGone) {
  write_state(R"({"current":"b1","previous":null,"pending":"b2","trial":null})");
  EXPECT_FALSE(m_store.apply());
  EXPECT_EQ(m_store.read_state(), (bundle_state{"b1", none, none, none}));
}

// Folders named by current, previous or pending stay. b1 is named by none of them, and b5.tmp goes
// even though it holds an index.html, since no installation has reserved it.
TEST_F(BundleStore, ConfirmClearsTrialAndRemovesUnnamedBundles) {
  write_state(R"({"current":"b3","previous":"b2","pending":"b4","trial":"b3"})");
  for (const char* build : {"b1", "b2", "b3", "b4", "b5.tmp"}) install(build);
  write_file(m_store.web_dir() / "notes.txt", "a plain file stays");
  EXPECT_TRUE(m_store.confirm());
  EXPECT_EQ(m_store.read_state(), (bundle_state{"b3", "b2", "b4", none}));
  EXPECT_FALSE(fs::exists(m_store.bundle_dir("b1")));
  EXPECT_FALSE(fs::exists(m_store.bundle_dir("b5.tmp")));
  for (const char* kept : {"b2", "b3", "b4", "notes.txt"}) {
    EXPECT_TRUE(fs::exists(m_store.web_dir() / kept)) << kept;
  }
}

TEST_F(BundleStore, ConfirmRemovesUnnamedBundlesOnceTheBadStateIsGone) {
  write_state("not json");
  install("b1");
  ::testing::internal::CaptureStderr();
  // The confirmation itself succeeds; only the removal is skipped while the bad state is kept.
  EXPECT_TRUE(m_store.confirm());
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::exists(m_store.bundle_dir("b1")));
  // The same store now removes b1, so the decision follows the file on disk at each confirmation
  // and is not remembered from the failed read.
  fs::remove(m_store.dir() / "state.json.bad");
  EXPECT_TRUE(m_store.confirm());
  EXPECT_TRUE(fs::is_empty(m_store.web_dir()));
}

TEST_F(BundleStore, ConfirmKeepsTheFoldersOfAReservedBuild) {
  install("b7.tmp", false);
  {
    // The reservation lasts as long as this object, so it needs a name: a discarded result would
    // be released at once. Reserving b7 also covers its unfinished folder b7.tmp.
    bundle_reservation installing = m_store.reserve("b7");
    EXPECT_TRUE(m_store.confirm());
    EXPECT_TRUE(fs::exists(m_store.bundle_dir("b7.tmp")));
  }
  EXPECT_TRUE(m_store.confirm());
  EXPECT_FALSE(fs::exists(m_store.bundle_dir("b7.tmp")));
}

// An installation finishing on a worker while the page confirms: each
// read-change-write holds the store's lock, so the confirmation can never
// write back a state read before `pending` was set.
TEST_F(BundleStore, ConcurrentConfirmationLosesNoPending) {
  write_state(R"({"current":"b1","previous":null,"pending":null,"trial":"b1"})");
  // Many rounds, because a lost update depends on how the threads interleave. Each round uses a
  // new name, b2 up to b151, so a value left from the round before cannot pass for the new one.
  for (int round = 0; round < 150; ++round) {
    std::string build = "b" + std::to_string(round + 2);
    std::atomic<bool> go{false};
    std::thread page([&] {
      // Both threads spin until the flag is set, so they start close together; otherwise the first
      // could be done before the second exists.
      while (!go) {
      }
      EXPECT_TRUE(m_store.confirm());
    });
    std::thread installer([&] {
      while (!go) {
      }
      EXPECT_TRUE(m_store.set_pending(build));
    });
    go = true;
    // Both joins come before the check, which may leave the test early, and before the flag and
    // the name that the threads hold by reference go out of scope.
    page.join();
    installer.join();
    ASSERT_EQ(m_store.read_state().pending, build) << "round " << round;
  }
}

}  // namespace
}  // namespace quenvale::ota
