// Reading resource files: the time per translation key stays flat from ten
// thousand keys to over a million (repeats are found through hash sets), and
// text nested a million levels deep is refused at the depth limit.
#include <benchmark/benchmark.h>

#include <string>

#include "host/app/core/ResourceFile.h"

namespace {

std::string Translations(int64_t keys) {
  std::string text = "{\"translations\": {";
  for (int64_t i = 0; i < keys; ++i) {
    if (i != 0) text += ",";
    text += "\"Key number " + std::to_string(i) + "\": \"Text " + std::to_string(i) + "\"";
  }
  return text + "}}";
}

void BM_MergeTranslations(benchmark::State& state) {
  const std::string text = Translations(state.range(0));
  for (auto _ : state) {
    ResourceFile file;
    file.Merge("a.json", text);
    if (file.translations.size() != static_cast<std::size_t>(state.range(0)) || !file.errors.empty())
      state.SkipWithError("the translations were not all read");
    benchmark::DoNotOptimize(file.translations.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeTranslations)
    ->Arg(10000)
    ->Arg(80000)
    ->Arg(1000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_RefuseDeepNesting(benchmark::State& state) {
  const auto depth = static_cast<std::size_t>(state.range(0));
  const std::string text = "{\"layouts\": {\"x\": " + std::string(depth, '[') + std::string(depth, ']') + "}}";
  for (auto _ : state) {
    ResourceFile file;
    file.Merge("a.json", text);
    if (file.errors.empty()) state.SkipWithError("deep nesting was accepted");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RefuseDeepNesting)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
