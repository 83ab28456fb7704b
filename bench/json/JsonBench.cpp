// JsonValue::Parse and Write beside RapidJSON's own Document parse and Writer
// on the same 1 MB texts, in the same run. Compare the pairs' times:
//   build/default/bench/json/bench_json
#include "qorvia/serialize/JsonValue.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/istreamwrapper.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <sstream>
#include <string>

namespace {

using qorvia::serialize::JsonParseError;
using qorvia::serialize::JsonValue;

constexpr std::size_t kDocumentBytes = 1 << 20;

// Theme-like objects: names, five swatches of numeric colour values, tags.
std::string ThemeDocument() {
  std::string text = "{\"themes\":[";
  // The size is tested before each object is added, so the text ends a little over kDocumentBytes
  // and the last object is always whole.
  for (int i = 0; text.size() < kDocumentBytes; ++i) {
    if (i > 0) text += ',';
    text += "{\"name\":\"Theme " + std::to_string(i) + "\",\"harmony\":{\"rule\":\"analogous\",\"baseSwatchIndex\":2"
            ",\"mood\":\"colorful\"},\"swatches\":[";
    for (int s = 0; s < 5; ++s) {
      if (s > 0) text += ',';
      // The remainder is taken on integers before the division, so every component lies between 0
      // and 1. For i = 40 and s = 1 the first is 281 % 256 = 25, and 25 / 255.0 is written as
      // 0.098039.
      text += "{\"mode\":\"rgb\",\"values\":[" + std::to_string((i * 7 + s) % 256 / 255.0) + "," +
              std::to_string((i * 13 + s) % 256 / 255.0) + "," + std::to_string((i * 29 + s) % 256 / 255.0) +
              "]}";
    }
    text += "],\"tags\":[\"blue\",\"calm\"],\"public\":" + std::string(i % 2 ? "true" : "false") + "}";
  }
  return text + "]}";
}

// Each string is 4,000 letters followed by an escaped newline and two escaped quotes, so a parser
// must decode escapes and a writer must put them back. With its quotes and a comma a string takes
// 4,015 characters, so 262 of them pass the 1,048,576 limit.
std::string LongStringDocument() {
  std::string text = "[";
  for (int i = 0; text.size() < kDocumentBytes; ++i) {
    if (i > 0) text += ',';
    text += '"';
    for (int c = 0; c < 4000; ++c) text += static_cast<char>('a' + (i + c) % 26);
    text += "\\n\\\"quoted\\\"\"";
  }
  return text + "]";
}

// Both texts are built on the first call, whichever is asked for, and live until the program ends,
// so the returned reference stays valid.
const std::string& Text(int which) {
  static const std::string themes = ThemeDocument();
  static const std::string strings = LongStringDocument();
  return which == 0 ? themes : strings;
}

// Must be called after the timing loop, when state.iterations() holds the final count that the
// byte rate is worked out from.
void SetLabel(benchmark::State& state, int which) {
  state.SetLabel(which == 0 ? "themes" : "long strings");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text(which).size()));
}

void BM_JsonValueParse(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Parsing uses the stream up, so each iteration needs a new one. Its copy of the text is part
    // of the measured time, as it is in BM_RapidJsonDocumentParse, which keeps the pair
    // comparable.
    std::istringstream in(Text(which));
    JsonValue value;
    JsonParseError error;
    if (!JsonValue::Parse(value, in, error, 0, 0)) state.SkipWithError(error.message.c_str());
    benchmark::DoNotOptimize(value);
  }
  SetLabel(state, which);
}

void BM_RapidJsonDocumentParse(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::istringstream in(Text(which));
    rapidjson::IStreamWrapper wrapper(in);
    rapidjson::Document document;
    if (document.ParseStream(wrapper).HasParseError()) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(document);
  }
  SetLabel(state, which);
}

// The stricter baseline: the same text parsed straight from memory.
void BM_RapidJsonDocumentParseInMemory(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  for (auto _ : state) {
    rapidjson::Document document;
    if (document.Parse(Text(which).c_str()).HasParseError()) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(document);
  }
  SetLabel(state, which);
}

void BM_JsonValueWrite(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  std::istringstream in(Text(which));
  JsonValue value;
  JsonParseError error;
  // Parsed once before the loop, so that only Write and the growth of a new output string are
  // timed.
  JsonValue::Parse(value, in, error, 0, 0);
  for (auto _ : state) {
    std::string out;
    JsonValue::Write(value, out, false);
    benchmark::DoNotOptimize(out);
  }
  SetLabel(state, which);
}

void BM_RapidJsonWriter(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  rapidjson::Document document;
  document.Parse(Text(which).c_str());
  for (auto _ : state) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    // The buffer is copied into a std::string so that this side ends with the same kind of result
    // as JsonValue::Write.
    std::string out(buffer.GetString(), buffer.GetSize());
    benchmark::DoNotOptimize(out);
  }
  SetLabel(state, which);
}

// Argument 0 selects the themes text and 1 the long strings, as in Text.
BENCHMARK(BM_JsonValueParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonDocumentParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonDocumentParseInMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonValueWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonWriter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
