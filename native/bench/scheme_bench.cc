// Serving the largest embedded asset through the scheme server, beside a plain
// brotli decode of the same bytes into a buffer of the right size: the ratio
// is what the server's own work (state file, bundle check, lookup, growing
// buffer) costs on top of the decompression it cannot avoid.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "lib/embedded_assets.hh"
#include "lib/scheme_server.hh"
#include "ota/bundle_store.hh"

namespace {

namespace fs = std::filesystem;

class bench_paths final : public quenvale::shell::path_resolver {
public:
  bench_paths() : m_root(fs::temp_directory_path() / "quenvale-scheme-bench") {
    fs::create_directories(m_root / "ota");
    // The shell reads the state on every request; an all-null one is the usual case.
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

void serve_through_scheme(benchmark::State& state) {
  bench_paths paths;
  quenvale::ota::bundle_store bundles(paths);
  quenvale::web_sources sources{bundles, assets};
  for (auto _ : state) {
    auto response = quenvale::resolve_web_file(sources, largest.path);
    benchmark::DoNotOptimize(response.body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largest.size));
  state.SetLabel(largest.path);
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

BENCHMARK(serve_through_scheme)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_brotli_decode)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the two times side by side and their ratio.
class ratio_reporter final : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        times[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> times;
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
  double serve = reporter.times["serve_through_scheme"];
  double decode = reporter.times["plain_brotli_decode"];
  std::printf("\nlargest asset %s: %zu bytes compressed, %zu bytes served\n", largest.path.c_str(),
              largest.stream.size(), largest.size);
  std::printf("serve through the scheme: %.3f ms\nplain brotli decode:      %.3f ms\n", serve,
              decode);
  if (decode > 0) std::printf("ratio serve / decode:     %.2f\n", serve / decode);
  benchmark::Shutdown();
  return 0;
}
