// The request limit as it ships, with nothing shortened: takes 20 s.
#include <gtest/gtest.h>

#include <chrono>

#include "shell/async_runtime.hh"
#include "net/api_fetch.hh"
#include "rig/https_rig.hh"
#include "rig/rig_site.hh"
#include "support/fakes.hh"

namespace quenvale::net {
namespace {

TEST(SlowApiFetch, StalledServerTimesOutAfterTwentySeconds) {
  testing::https_rig rig;
  // The stall has to outlast the 20 s request limit, so that the client gives up before the server
  // does.
  rig.on("api.quenvale.test/stall", {{"status", 200}, {"stall", 40}});
  testing::immediate_ui ui;
  shell::async_runtime runtime;
  testing::page_answer unused;
  auto call = testing::make_call(ui, "api_fetch",
                                 {{"method", "GET"},
                                  {"url", "https://api.quenvale.test/stall"},
                                  {"headers", json::array()},
                                  {"body", nullptr},
                                  {"version", "0.1.8"}},
                                 unused);
  auto started = std::chrono::steady_clock::now();
  auto outcome = api_fetch(runtime, testing::rig_site(), call);
  auto waited = std::chrono::steady_clock::now() - started;
  ASSERT_FALSE(outcome);
  // Matches just the first digit of the reported time, because the exact figure varies from run to
  // run, such as 20001 or 20013.
  EXPECT_TRUE(outcome.error_text().starts_with("Operation timed out after 2"))
      << outcome.error_text();
  // The lower bound catches a limit that was shortened. The upper one leaves 10 s of slack for a
  // busy machine.
  EXPECT_GE(waited, std::chrono::seconds(19));
  EXPECT_LT(waited, std::chrono::seconds(30));
}

}  // namespace
}  // namespace quenvale::net
