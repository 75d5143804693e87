// RenderPage against the floor of its output: copying the same number of bytes with memcpy, from
// one block made beforehand into another, measured in the same run. Prints the ratio of each case.
//
//   render_page_bench [Google Benchmark flags]

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/page_renderer.h"
#include "core/paging.h"
#include "core/viewer_state.h"

namespace {

// A page the file goes on past: every line full, the largest documents there are.
constexpr std::int64_t SHOWN_PAGE = 3;
constexpr std::int64_t FILE_LENGTH = 100 * PAGE_SIZE;

PageBuffer RandomPage() {
  PageBuffer buffer;
  std::mt19937 generator(448);
  for (std::uint8_t& byte : buffer.bytes) byte = static_cast<std::uint8_t>(generator());
  return buffer;
}

// Every byte one that the character pane shows as 0x01.
PageBuffer LineFeedPage() {
  PageBuffer buffer;
  buffer.bytes.fill(0x0A);
  return buffer;
}

std::size_t OutputBytes(const PageDocument& document) {
  std::size_t bytes = document.hexRtf.size() + document.charRtf.size();
  for (const std::string& label : document.offsetLabels) bytes += label.size();
  return bytes;
}

void RenderCase(benchmark::State& state, const PageBuffer& buffer) {
  for (auto _ : state) {
    PageDocument document = RenderPage(buffer, SHOWN_PAGE, FILE_LENGTH, PANE_COLORS);
    benchmark::DoNotOptimize(document.hexRtf.data());
    benchmark::DoNotOptimize(document.charRtf.data());
    benchmark::DoNotOptimize(document.offsetLabels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(OutputBytes(
                              RenderPage(buffer, SHOWN_PAGE, FILE_LENGTH, PANE_COLORS))));
}

void FloorCase(benchmark::State& state, const PageBuffer& buffer) {
  const std::size_t size = OutputBytes(RenderPage(buffer, SHOWN_PAGE, FILE_LENGTH, PANE_COLORS));
  std::vector<char> source(size, 'x');
  std::vector<char> destination(size);
  for (auto _ : state) {
    benchmark::DoNotOptimize(source.data());
    std::memcpy(destination.data(), source.data(), size);
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(size));
}

// Not a floor, a reference: what the PageDocument of a full page costs before any text is made,
// its two strings sized (allocated and filled with zeros) and its labels in place.
void BM_DocumentAllocation(benchmark::State& state) {
  const PageDocument shape = RenderPage(RandomPage(), SHOWN_PAGE, FILE_LENGTH, PANE_COLORS);
  for (auto _ : state) {
    PageDocument document;
    document.hexRtf.resize(shape.hexRtf.size());
    document.charRtf.resize(shape.charRtf.size());
    document.offsetLabels.reserve(shape.offsetLabels.size());
    for (const std::string& label : shape.offsetLabels)
      document.offsetLabels.emplace_back(label.data(), std::size_t{8});
    benchmark::DoNotOptimize(document.hexRtf.data());
    benchmark::DoNotOptimize(document.charRtf.data());
    benchmark::DoNotOptimize(document.offsetLabels.data());
    benchmark::ClobberMemory();
  }
}

void BM_RenderPage_Random(benchmark::State& state) { RenderCase(state, RandomPage()); }
void BM_Floor_Random(benchmark::State& state) { FloorCase(state, RandomPage()); }
void BM_RenderPage_LineFeeds(benchmark::State& state) { RenderCase(state, LineFeedPage()); }
void BM_Floor_LineFeeds(benchmark::State& state) { FloorCase(state, LineFeedPage()); }

// Repeated, and compared by their medians, so that another process on the machine moves a ratio
// less than it moves a single run.
BENCHMARK(BM_RenderPage_Random)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Floor_Random)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderPage_LineFeeds)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Floor_LineFeeds)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DocumentAllocation)->Repetitions(9)->ReportAggregatesOnly(true);

// Keeps the console output and notes the median time per iteration of every benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
          !run.error_occurred) {
        nanoseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatio(const char* label, const std::string& render, const std::string& floor) const {
    const auto renderTime = nanoseconds_.find(render);
    const auto floorTime = nanoseconds_.find(floor);
    if (renderTime == nanoseconds_.end() || floorTime == nanoseconds_.end() ||
        floorTime->second <= 0)
      return;
    std::printf("%-32s %6.2fx the floor (%.1f ns against %.1f ns)\n", label,
                renderTime->second / floorTime->second, renderTime->second, floorTime->second);
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  reporter.PrintRatio("RenderPage, random bytes:", "BM_RenderPage_Random", "BM_Floor_Random");
  reporter.PrintRatio("RenderPage, all line feeds:", "BM_RenderPage_LineFeeds",
                      "BM_Floor_LineFeeds");
  reporter.PrintRatio("Allocation of the documents:", "BM_DocumentAllocation", "BM_Floor_Random");
  return 0;
}
