/*
 * Checks what is settled when the program starts: the thread that builds the context, the compiled
 * configuration, the commands each window may call, and the form of a version text. The thread
 * tests observe real effects, namely the thread's id, its stack size and the exit code of a
 * failing build. The others compare returned values with fixed expectations, so a change to the
 * configuration has to be matched here.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <thread>

#include "app/config.hh"
#include "app/context.hh"
#include "app/context_thread.hh"
#include "support/case_names.hh"

namespace quenvale {
namespace {

TEST(ContextThread, RunsTheWorkOnItsOwnThreadWithAnEightMegabyteStack) {
  std::thread::id worker;
  std::size_t stack = 0;
  // The work writes to locals of this test by reference, and they are read right after the call.
  // This relies on run_on_context_thread returning only once the work is done.
  run_on_context_thread([&] {
    worker = std::this_thread::get_id();
    pthread_attr_t attributes;
    // A GNU extension that reads the attributes of a running thread, so the stack is the one
    // really given and not the one asked for.
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
  });
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_GE(stack, 8u * 1024 * 1024);
}

TEST(ContextThreadDeathTest, AFailingBuildEndsTheProcessWithCode101) {
  // GoogleTest runs the statement in a child process, so the exit does not end the test program.
  // The last argument is a pattern matched against what the child writes to standard error.
  EXPECT_EXIT(run_on_context_thread([] { throw std::invalid_argument("bad constant"); }),
              ::testing::ExitedWithCode(101),
              "generated application context panicked during creation: bad constant");
}

TEST(BuildContext, CarriesTheCompiledConfiguration) {
  // An empty asset table is enough, as only configuration values are read.
  context built = build_context(asset_table{});
  shell::app_info info = built.app_info();
  EXPECT_EQ(info.identifier, "com.quenvale.app");
  EXPECT_EQ(info.product_name, "Quenvale");
  EXPECT_EQ(info.version, "0.1.8");
  EXPECT_EQ(info.trusted_origin, "qnvl://localhost");
  EXPECT_EQ(info.icons.size(), 3u);
  EXPECT_EQ(built.package.description, "Quenvale — game kinh doanh vỉa hè");
}

TEST(BuildContext, CapabilityGrantsTheSqlNotificationAndVersionCommandsToMainOnly) {
  shell::capability caps = config::main_capability();
  for (const char* command : {"load", "execute", "select", "close"}) {
    EXPECT_TRUE(caps.allows("main", "sql", command)) << command;
    EXPECT_FALSE(caps.allows("other", "sql", command)) << command;
  }
  for (const char* command : {"is_permission_granted", "request_permission", "notify", "cancel",
                              "remove_active"}) {
    EXPECT_TRUE(caps.allows("main", "notification", command)) << command;
  }
  EXPECT_TRUE(caps.allows("main", "app", "version"));
  EXPECT_FALSE(caps.allows("main", "dialog", "save"));
  EXPECT_FALSE(caps.allows("main", "opener", "open_url"));
  // Five of the 17 are named above; the exact count makes any added or dropped grant fail here.
  EXPECT_EQ(caps.granted.at("notification").size(), 17u);
}

struct version_case {
  const char* text;
  bool valid;
};

class SemanticVersion : public ::testing::TestWithParam<version_case> {};

TEST_P(SemanticVersion, ThreeNumbers) {
  EXPECT_EQ(is_semantic_version(GetParam().text), GetParam().valid);
}

// "0.01.8" fails for its leading zero and "0..8" for its empty middle part, while "10.0.12" shows
// that several digits and a lone zero are fine.
INSTANTIATE_TEST_SUITE_P(Texts, SemanticVersion,
                         ::testing::Values(version_case{"0.1.8", true}, version_case{"10.0.12", true},
                                           version_case{"0.1", false}, version_case{"0.01.8", false},
                                           version_case{"0.1.8.2", false},
                                           version_case{"0.1.x", false}, version_case{"", false},
                                           version_case{"0..8", false}),
                         testing::named_by(&version_case::text));

}  // namespace
}  // namespace quenvale
