// Download throughput through the whole transport (request, WinHTTP stand-in,
// response memory stream) from the loopback server, by chunk size:
//   build/default/bench/http/bench_http
#include "qorvia/network/LoopbackServer.h"
#include "qorvia/network/Win32HttpRequestImpl.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace qorvia::network;

constexpr std::size_t kBodyBytes = 32 << 20;

// The server is a function-local static, so it starts on the first call and both chunk sizes
// download from the same one.
LoopbackServer& Server() {
  static LoopbackServer server;
  return server;
}

void BM_Download(benchmark::State& state) {
  if (!Server().Running()) {
    state.SkipWithError("the loopback server did not start");
    return;
  }
  const auto chunk = static_cast<std::uint32_t>(state.range(0));
  const std::string url = Server().Http("/bytes?n=" + std::to_string(kBodyBytes));
  for (auto _ : state) {
    auto request = Win32HttpRequestImpl::Create();
    request->SetUrl(url);
    request->GetOptions()->SetBufferSize(chunk);
    std::uint64_t size = 0;
    // GetBodyData writes the body length into size, so size must be compared last. The && chain
    // behind the || guarantees that order, and a short body counts as a failure.
    if (request->Send() != 200 || request->GetResponse()->GetBodyData(size) == nullptr || size != kBodyBytes) {
      state.SkipWithError("download failed");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBodyBytes));
}

// Wall-clock time is used because the thread mostly waits for the transfer, which its own CPU time
// would not show.
BENCHMARK(BM_Download)->Arg(512)->Arg(32768)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
