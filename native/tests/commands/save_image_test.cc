/*
 * Runs the body of the save_image command against real files in temporary folders, with a scripted
 * dialog in place of the player's choice. The fixture points HOME at an empty folder, queues a
 * path as the dialog's answer, sends Base64 data and a name through the command, then checks the
 * result and the bytes on disk. A null result means the player cancelled, and a string is the path
 * that was saved. Parameterized suites cover arguments refused before the dialog shows and paths
 * that cannot be written. One test goes through the dispatcher instead of calling the body
 * directly.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>

#include "app/dispatcher.hh"
#include "image_save/pictures_folder.hh"
#include "image_save/save_image.hh"
#include "rig/programs.hh"
#include "support/case_names.hh"
#include "support/fakes.hh"
#include "support/temp_dir.hh"

namespace quenvale::image_save {
namespace {

namespace fs = std::filesystem;
using testing::openssl_base64;
using testing::read_file;
using testing::write_file;

// 8 signature bytes and 200 filler bytes make 208, which must stay above the 100-byte file limit
// the partial write test sets.
const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, '\x01');

class SaveImage : public ::testing::Test {
protected:
  SaveImage() {
    // A home of the test's own, where no user-dirs file names a Pictures folder.
    setenv("HOME", m_home.path().c_str(), 1);
    // An inherited value would take precedence over .config below HOME and could bring in a
    // user-dirs file from outside the test.
    unsetenv("XDG_CONFIG_HOME");
  }

  // Calls the body directly, so the outcome is its return value and the page_answer is there just
  // to complete the call. With nothing queued in m_dialog.answers, the dialog counts as cancelled.
  result<json> save(json args) {
    testing::page_answer unused;
    auto call = testing::make_call(m_ui, "save_image", std::move(args), unused);
    return save_image(m_dialog, call);
  }

  // The answer is queued first because save_image asks the dialog while it runs. The suggested
  // name stays quenvale.png whatever path is chosen, so a file at the chosen path shows that the
  // answer decides the destination.
  result<json> save_to(const fs::path& chosen, const std::string& bytes = png) {
    m_dialog.answers.push_back(chosen);
    return save({{"data", openssl_base64(bytes)}, {"name", "quenvale.png"}});
  }

  testing::temp_dir m_home;
  testing::temp_dir m_pictures;
  testing::immediate_ui m_ui;
  testing::scripted_save_dialog m_dialog;
};

TEST_F(SaveImage, OffersTheSuggestedNameAndPngFilterWithoutTitle) {
  auto outcome = save({{"data", openssl_base64(png)}, {"name", "Chứng chỉ Bạn.png"}});
  ASSERT_TRUE(outcome) << outcome.error_text();
  EXPECT_TRUE(outcome->is_null());  // no scripted answer: the player cancels
  ASSERT_EQ(m_dialog.shown.size(), 1u);
  const auto& shown = m_dialog.shown[0];
  EXPECT_EQ(shown.suggested_name, "Chứng chỉ Bạn.png");
  EXPECT_EQ(shown.title, "");
  ASSERT_EQ(shown.filters.size(), 1u);
  EXPECT_EQ(shown.filters[0].name, "Ảnh PNG");
  EXPECT_EQ(shown.filters[0].extensions, std::vector<std::string>{"png"});
  EXPECT_FALSE(shown.start_folder);
}

TEST_F(SaveImage, StartsInThePicturesFolderTheUserDirsFileNames) {
  fs::create_directories(m_home.path() / "Ảnh");
  write_file(m_home.path() / ".config/user-dirs.dirs",
             "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
             "XDG_PICTURES_DIR=\"$HOME/Ảnh\"\n");
  // No answer is queued, so this save is cancelled, which still counts as success. The options
  // recorded in shown are what the test is after.
  ASSERT_TRUE(save({{"data", ""}, {"name", "a.png"}}));
  EXPECT_EQ(m_dialog.shown.at(0).start_folder, m_home.path() / "Ảnh");
}

// Without the fixture, both variables have to be set here. The user-dirs file lies below
// XDG_CONFIG_HOME and not below HOME, so the first expectation also proves that this variable is
// followed.
TEST(PicturesFolder, ReadsAbsoluteNamesAndIgnoresMissingFolders) {
  testing::temp_dir home, config, pictures;
  setenv("HOME", home.path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  write_file(config.path() / "user-dirs.dirs",
             "XDG_PICTURES_DIR=\"" + pictures.path().string() + "\"\n");
  EXPECT_EQ(pictures_folder(), pictures.path());
  write_file(config.path() / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n");
  EXPECT_EQ(pictures_folder(), std::nullopt);  // ~/Pictures does not exist
  unsetenv("XDG_CONFIG_HOME");
}

TEST_F(SaveImage, ChosenPathGetsTheBytesAndIsAnswered) {
  fs::path chosen = m_pictures.path() / "pho.png";
  auto outcome = save_to(chosen);
  ASSERT_TRUE(outcome) << outcome.error_text();
  EXPECT_EQ(*outcome, json(chosen.string()));
  EXPECT_EQ(read_file(chosen), png);
  EXPECT_EQ(fs::directory_iterator(m_pictures.path())->path(), chosen);  // no sibling left
}

TEST_F(SaveImage, ExistingFileIsReplaced) {
  fs::path chosen = m_pictures.path() / "old.png";
  // 5000 old bytes against 208 new ones: writing over the start without dropping the rest would
  // leave a tail and fail the comparison.
  write_file(chosen, std::string(5000, 'o'));
  ASSERT_TRUE(save_to(chosen));
  EXPECT_EQ(read_file(chosen), png);
}

TEST_F(SaveImage, NameWithoutExtensionIsKeptAsTyped) {
  fs::path chosen = m_pictures.path() / "anh";
  ASSERT_TRUE(save_to(chosen));
  EXPECT_EQ(read_file(chosen), png);
  EXPECT_FALSE(fs::exists(m_pictures.path() / "anh.png"));
}

TEST_F(SaveImage, EmptyDataWritesAnEmptyFile) {
  fs::path chosen = m_pictures.path() / "empty.png";
  m_dialog.answers.push_back(chosen);
  ASSERT_TRUE(save({{"data", ""}, {"name", "empty.png"}}));
  // Checked before the size because file_size throws when the file does not exist.
  ASSERT_TRUE(fs::exists(chosen));
  EXPECT_EQ(fs::file_size(chosen), 0u);
}

TEST_F(SaveImage, PathThatIsNotUtf8ReachesThePageWithReplacementCharacters) {
  fs::path chosen = m_pictures.path() / "\xff.png";
  auto outcome = save_to(chosen);
  ASSERT_TRUE(outcome) << outcome.error_text();
  // The byte 0xFF cannot occur in UTF-8, so the answered text carries U+FFFD in its place, while
  // the file on disk keeps the raw byte in its name.
  EXPECT_EQ(to_json_text(*outcome), json(m_pictures.path().string() + "/\uFFFD.png").dump());
  EXPECT_EQ(read_file(chosen), png);
}

struct bad_data_case {
  const char* name;
  json args;
  std::string error_start;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failures then show the case's name instead of a dump of its bytes.
void PrintTo(const bad_data_case& c, std::ostream* out) { *out << c.name; }

class SaveImageRefuses : public SaveImage, public ::testing::WithParamInterface<bad_data_case> {};

// The arguments must be checked before the player is asked, so that nobody picks a file for a
// picture that cannot be saved. The empty shown list proves that order.
TEST_P(SaveImageRefuses, WithoutShowingTheDialog) {
  auto outcome = save(GetParam().args);
  ASSERT_FALSE(outcome);
  EXPECT_TRUE(outcome.error_text().starts_with(GetParam().error_start)) << outcome.error_text();
  EXPECT_TRUE(m_dialog.shown.empty());
}

// The Base64 cases are near misses of real data. "iVBORw0KGgo=" would be valid: without its
// padding it has 11 characters, and with p (41, 101001) in place of o (40, 101000) the two unused
// low bits are no longer zero. In name_not_text the empty data is valid, so the error can come
// from the name alone.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SaveImageRefuses,
    ::testing::Values(
        bad_data_case{
            "missing_padding", {{"data", "iVBORw0KGgo"}, {"name", "a.png"}}, "invalid Base64: "},
        bad_data_case{
            "trailing_bits", {{"data", "iVBORw0KGgp="}, {"name", "a.png"}}, "invalid Base64: "},
        bad_data_case{
            "line_breaks", {{"data", "iVBO\nRw0K"}, {"name", "a.png"}}, "invalid Base64: "},
        bad_data_case{"data_url",
                      {{"data", "data:image/png;base64,iVBORw0KGgo="}, {"name", "a.png"}},
                      "invalid Base64: "},
        bad_data_case{
            "missing_data", {{"name", "a.png"}}, "command save_image: missing argument data"},
        bad_data_case{"name_not_text",
                      {{"data", ""}, {"name", 3}},
                      "command save_image: argument name must be a string"}),
    testing::case_name{});

struct unwritable_case {
  const char* name;
  std::string chosen;  // below the test's folder
};

void PrintTo(const unwritable_case& c, std::ostream* out) { *out << c.name; }

class SaveImageUnwritable : public SaveImage,
                            public ::testing::WithParamInterface<unwritable_case> {};

TEST_P(SaveImageUnwritable, AnswersAnErrorNeverAPath) {
  // A regular file where "file/a.png" needs a folder. Nothing creates "missing", so the two cases
  // fail for different reasons.
  write_file(m_pictures.path() / "file", "x");
  auto outcome = save_to(m_pictures.path() / GetParam().chosen);
  ASSERT_FALSE(outcome);
  EXPECT_FALSE(outcome.error_text().empty());
  EXPECT_FALSE(fs::exists(m_pictures.path() / GetParam().chosen));
}

INSTANTIATE_TEST_SUITE_P(Folders, SaveImageUnwritable,
                         ::testing::Values(unwritable_case{"missing_folder", "missing/a.png"},
                                           unwritable_case{"folder_is_a_file", "file/a.png"}),
                         testing::case_name{});

TEST_F(SaveImage, WriteThatFailsPartWayLeavesTheReplacedPictureWhole) {
  fs::path chosen = m_pictures.path() / "keep.png";
  write_file(chosen, "the picture chosen for replacing");
  json args{{"data", openssl_base64(png)}, {"name", "keep.png"}};
  m_dialog.answers.push_back(chosen);
  // Files of this process may grow to 100 bytes: the new picture cannot be
  // written whole.
  signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. The hard limit keeps its old value, which lets an unprivileged
  // process raise the soft one again afterwards.
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  auto outcome = save(args);
  // Restored before the first assertion, since a failing ASSERT returns from the test and would
  // leave the limit on for the tests that follow.
  setrlimit(RLIMIT_FSIZE, &before);
  ASSERT_FALSE(outcome);
  // This is the system's text for EFBIG. With SIGXFSZ ignored, the write past byte 100 returns
  // that error instead of ending the process.
  EXPECT_EQ(outcome.error_text(), "File too large");
  // The old content survives only if the new bytes go somewhere else first and take the chosen
  // name once they are complete. The next check makes sure the partial file is gone too.
  EXPECT_EQ(read_file(chosen), "the picture chosen for replacing");
  EXPECT_FALSE(fs::exists(m_pictures.path() / "keep.png.tmp"));
}

// A dialog that goes away without answering.
class vanishing_dialog final : public shell::save_dialog {
public:
  // The callback is dropped without being called, so the promise behind it is destroyed unset.
  // That ends the wait in save_image with an exception, whose text becomes the error, instead of
  // blocking for good.
  void show(shell::save_dialog_options, on_done) override {}
};

TEST_F(SaveImage, DialogThatNeverAnswersFailsWithTheChannelsText) {
  vanishing_dialog dialog;
  testing::page_answer unused;
  auto call = testing::make_call(m_ui, "save_image", {{"data", ""}, {"name", "a.png"}}, unused);
  auto outcome = save_image(dialog, call);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error_text(), "std::future_error: Broken promise");
}

// Dispatching by name with the built-in task bodies shows that "save_image" is wired to this code.
// The bad data "Zg=" makes the body answer with its own Base64 error before a dialog is needed,
// and the error arrives through the page's answer rather than as a return value.
TEST_F(SaveImage, TheDispatcherRunsThisBody) {
  testing::temp_dir root;
  testing::fixed_paths paths(root.path());
  ota::bundle_store bundles(paths);
  testing::recording_opener opener;
  shell::async_runtime runtime;
  app_handle app{paths, bundles, opener, m_dialog, m_ui, runtime, [](int) {}};
  dispatcher commands(app, built_task_bodies());
  testing::page_answer answer;
  auto call = testing::make_call(m_ui, "save_image", {{"data", "Zg="}, {"name", "a.png"}}, answer);
  ASSERT_TRUE(commands.dispatch_command(call));
  EXPECT_EQ(answer.get()["err"], "invalid Base64: length 3 is not a multiple of 4");
}

}  // namespace
}  // namespace quenvale::image_save
