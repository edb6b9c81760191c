// Serving the largest embedded asset through the scheme server, beside a plain
// brotli decode of the same bytes into a buffer of the right size: the ratios
// are what the server's own work (bundle check, lookup, cache) costs on top
// of the decompression it cannot always avoid, for a file served again (the
// usual case: a page loads the same files each time) and for one served the
// first time. Then 1,000 requests through the handler the shell registers,
// while a 1 ms timer runs on the UI thread: how late it fired at worst is
// how long the UI thread was kept from its own work.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>

#include "app/scheme_server.hh"
#include "assets/embedded_assets.hh"
#include "ota/bundle_store.hh"
#include "support/loop_ui.hh"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

class bench_paths final : public quenvale::shell::path_resolver {
public:
  bench_paths() : m_root(fs::temp_directory_path() / "quenvale-scheme-bench") {
    fs::create_directories(m_root / "ota");
    // An all-null state is the usual case.
    std::ofstream(m_root / "ota" / "state.json")
        << R"({"current":null,"previous":null,"pending":null,"trial":null})";
  }
  ~bench_paths() override { fs::remove_all(m_root); }
  quenvale::result<fs::path> app_data_dir() const override { return m_root; }
  quenvale::result<fs::path> app_config_dir() const override { return m_root; }

private:
  fs::path m_root;
};

struct largest_asset {
  std::string path;
  std::span<const std::uint8_t> stream;
  std::size_t size = 0;
};

largest_asset find_largest(const quenvale::asset_table& table) {
  largest_asset largest;
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    auto stream = *table.find(table.key_at(slot));
    if (stream.size() > largest.stream.size()) {
      largest = {std::string(table.key_at(slot)), stream, table.get(table.key_at(slot))->size()};
    }
  }
  return largest;
}

const quenvale::asset_table assets = quenvale::embedded_web_assets();
const largest_asset largest = find_largest(assets);

void serve_again(benchmark::State& state) {
  bench_paths paths;
  quenvale::ota::bundle_store bundles(paths);
  quenvale::web_sources sources(bundles, assets);
  for (auto _ : state) {
    auto response = quenvale::resolve_web_file(sources, largest.path, false);
    benchmark::DoNotOptimize(response.body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largest.size));
  state.SetLabel(largest.path);
}

void serve_first_time(benchmark::State& state) {
  bench_paths paths;
  quenvale::ota::bundle_store bundles(paths);
  for (auto _ : state) {
    quenvale::web_sources sources(bundles, assets);  // an empty cache
    auto response = quenvale::resolve_web_file(sources, largest.path, false);
    benchmark::DoNotOptimize(response.body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largest.size));
}

void plain_brotli_decode(benchmark::State& state) {
  std::vector<std::uint8_t> out(largest.size);
  for (auto _ : state) {
    std::size_t size = out.size();
    BrotliDecoderDecompress(largest.stream.size(), largest.stream.data(), &size, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largest.size));
}

// Every embedded file in turn, the way a page's loads ask for them.
void thousand_requests_with_ui_timer(benchmark::State& state) {
  bench_paths paths;
  quenvale::ota::bundle_store bundles(paths);
  constexpr int requests = 1000;
  constexpr auto period = std::chrono::milliseconds(1);
  double worst_ms = 0;
  std::int64_t fired = 0;
  for (auto _ : state) {
    quenvale::web_sources sources(bundles, assets);
    quenvale::shell::async_runtime runtime;
    quenvale::testing::loop_ui ui;
    auto handler = quenvale::app_scheme_handler(sources, runtime);
    std::atomic<int> answered{0};
    std::promise<void> done;
    clock_type::time_point due;
    std::function<void()> tick = [&] {
      worst_ms = std::max(
          worst_ms, std::chrono::duration<double, std::milli>(clock_type::now() - due).count());
      ++fired;
      if (answered == requests) return;
      due = clock_type::now() + period;
      ui.post_after(period, tick);
    };
    due = clock_type::now();
    ui.post(tick);
    // The web view hands over each request as an event of its own.
    for (int i = 0; i < requests; ++i) {
      ui.post([&, i] {
        std::string uri = "qnvl://localhost" + std::string(assets.key_at(i % assets.size()));
        handler(quenvale::shell::scheme_request{uri}, [&](quenvale::shell::scheme_response) {
          ui.post([&] {
            if (++answered == requests) done.set_value();
          });
        });
      });
    }
    done.get_future().wait();
  }
  state.counters["timer_fired"] = static_cast<double>(fired) / static_cast<double>(state.iterations());
  state.counters["timer_late_ms_max"] = worst_ms;
}

BENCHMARK(serve_again)->Unit(benchmark::kMillisecond);
BENCHMARK(serve_first_time)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_brotli_decode)->Unit(benchmark::kMillisecond);
BENCHMARK(thousand_requests_with_ui_timer)->Unit(benchmark::kMillisecond)->Iterations(5);

// Prints the usual table, then the times side by side and their ratios.
class ratio_reporter final : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        times[run.run_name.function_name] = run.GetAdjustedRealTime();
        for (const auto& [name, counter] : run.counters) counters[name] = counter.value;
      }
    }
  }
  std::map<std::string, double> times;
  std::map<std::string, double> counters;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (largest.stream.empty()) {
    std::fprintf(stderr, "the embedded table holds no asset\n");
    return 1;
  }
  ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double again = reporter.times["serve_again"];
  double first = reporter.times["serve_first_time"];
  double decode = reporter.times["plain_brotli_decode"];
  std::printf("\nlargest asset %s: %zu bytes compressed, %zu bytes served\n", largest.path.c_str(),
              largest.stream.size(), largest.size);
  std::printf("serve again:         %.3f ms\nserve the first time: %.3f ms\n", again, first);
  std::printf("plain brotli decode: %.3f ms\n", decode);
  if (decode > 0) {
    std::printf("ratio serve / decode: %.3f (again), %.2f (first time)\n", again / decode,
                first / decode);
  }
  std::printf("1,000 requests: the UI timer fired %.0f times, at worst %.2f ms late\n",
              reporter.counters["timer_fired"], reporter.counters["timer_late_ms_max"]);
  benchmark::Shutdown();
  return 0;
}
