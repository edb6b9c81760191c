/*
 * Checks what the shell does when the page's process ends: reload the page, or ask the player if
 * the previous end was too recent. Each case feeds a series of end times to one page_crashes
 * object and compares only the last response.
 */
#include <gtest/gtest.h>

#include "shell/page_crashes.hh"

namespace quenvale::shell {
namespace {

using std::chrono::seconds;
const page_crashes::clock::time_point start{};

struct crash_case {
  const char* name;
  std::vector<seconds> ends;  // when the page's process ended, from the start
  page_crashes::response last;
};

// gtest finds this through the parameter's namespace and prints the case name instead of raw
// bytes.
void PrintTo(const crash_case& c, std::ostream* out) { *out << c.name; }

class PageCrashes : public ::testing::TestWithParam<crash_case> {};

TEST_P(PageCrashes, ReloadsUnlessTheLastEndWasWithinAMinute) {
  page_crashes crashes;
  page_crashes::response last = page_crashes::response::reload;
  // One object sees all the ends in order, because each response depends on earlier ones.
  for (seconds at : GetParam().ends) last = crashes.ended(start + at);
  EXPECT_EQ(last, GetParam().last);
}

using enum page_crashes::response;
// The limit is exclusive: ends at 5 and 64 seconds are 59 apart and ask the player, while 5 and 65
// are exactly 60 apart and reload.
INSTANTIATE_TEST_SUITE_P(
    Ends, PageCrashes,
    ::testing::Values(crash_case{"first", {seconds(5)}, reload},
                      crash_case{"second_within_a_minute", {seconds(5), seconds(64)}, ask_player},
                      crash_case{"second_a_minute_later", {seconds(5), seconds(65)}, reload},
                      crash_case{"third_soon_after_a_try_again",
                                 {seconds(5), seconds(30), seconds(40)}, ask_player},
                      crash_case{"after_a_long_quiet", {seconds(5), seconds(30), seconds(500)},
                                 reload}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quenvale::shell
