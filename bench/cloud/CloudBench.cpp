// An upload through the module (IChromora::UploadTheme to its callback, with a
// ready token) against a bare AsyncHttpRequest of the same body and headers to
// the same local theme service, alternated in one run so that both meet the
// same machine load; counters give the medians and their ratio:
//   build/default/bench/cloud/bench_cloud --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "cloud/ChromoraSettings.h"
#include "cloud/IChromora.h"
#include "cloud/testing/ThemeService.h"
#include "host/app/core/StandInHost.h"
#include "host/app/loop/IdleLoop.h"
#include "host/sdk/InterfacePtr.h"
#include "qorvia/network/AsyncHttpRequest.h"
#include "qorvia/network/Win32HttpRequestImpl.h"
#include "qorvia/thread/Queue.h"
#include "win32/MessagePump.h"

namespace {

using Clock = std::chrono::steady_clock;
// Bound on both waits, the module's and the bare request's, so a reply that never comes ends the
// run with an error.
constexpr std::chrono::seconds kBound{30};

// Takes its samples by value, so sorting leaves the caller's vector in the order measured. An even
// count gives the upper of the two middle values: {1, 2, 3, 4} gives v[2], 3. No samples give 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Component k of colour i is 0.1 * (i + k): the first colour is 0, 0.1, 0.2 and the last 0.4, 0.5,
// 0.6, so all lie between 0 and 1.
TqVector<ColorArray> Theme() {
  TqVector<ColorArray> colors;
  for (int i = 0; i < 5; ++i) {
    ColorArray c;
    for (int k = 0; k < 3; ++k) c.push_back(0.1 * (i + k));
    colors.push_back(c);
  }
  return colors;
}

void BM_UploadThemeAgainstBareRequest(benchmark::State& state) {
  ThemeService service;
  if (!service.Running()) {
    state.SkipWithError("the theme service did not start");
    return;
  }
  const std::string key = ThemeService::MakeKey();
  const std::string token = ThemeService::MakeToken();
  service.Configure(key, token);
  // Set before the host starts, so the module finds the local service's key and addresses however
  // early it reads them.
  setenv(kChromoraApiKeyVariable, key.c_str(), 1);
  setenv(kChromoraServiceUrlVariable, service.ProductionUrl().c_str(), 1);
  setenv(kChromoraStagingServiceUrlVariable, service.StagingUrl().c_str(), 1);
  unsetenv(kChromoraStagingVariable);

  StandInHost host;
  if (!host.Start({TINTORO_MODULE_PATH})) {
    state.SkipWithError("the host did not start");
    return;
  }
  IdentityScript identity;
  identity.signedIn = true;
  identity.token = token;
  host.Identity().SetScript(identity);
  InterfacePtr<IChromora> client(host.GetSession(), kChromoraInterfaceID);

  int ended = 0;
  int lastCode = -1;
  auto callback = boost::make_shared<IChromora::ChromoraCallback>([&](IChromora::ChromoraTaskResult& r) {
    ++ended;
    lastCode = r.code;
  });
  // Waits for the callback count to pass its value at the start, so nothing needs resetting
  // between uploads. A callback arriving after the bound would count for the next upload, which is
  // why the run stops at the first failure.
  auto upload = [&] {
    const int before = ended;
    NxString name("Bench");
    auto colors = Theme();
    client->UploadTheme(name, colors, kThemeColorSpaceRGB, 2, callback);
    return IdleLoop::RunUntil([&] { return ended > before; }, kBound) && lastCode == kChromoraSuccess;
  };
  // The bare request copies what the service received from the module.
  if (!upload()) {
    state.SkipWithError("the first upload failed");
    return;
  }
  // A copy, taken after an untimed upload, so requests the service receives later don't change
  // what the bare side sends.
  const ReceivedRequest sent = service.Received().back();
  auto queue = qorvia::thread::Queue::Create();
  auto bare = [&] {
    auto request = qorvia::network::Win32HttpRequestImpl::Create();
    request->SetMethod(sent.method);
    request->SetUrl(service.ProductionUrl() + sent.path);
    request->GetOptions()->SetRedirectPolicy(0);
    for (const char* h : {"X-API-Key", "Accept", "Accept-Charset", "Accept-Language", "Content-Type", "User-Agent",
                          "Authorization"})
      request->SetHeader(h, sent.Header(h));
    request->SetBody(sent.body);
    // 0 means no completion yet: the wait below ends when the completion handler stores another
    // value.
    qorvia::network::HttpResult result = 0;
    auto task = qorvia::network::AsyncHttpRequest::Create(
        request, [&](const auto&, qorvia::network::HttpResult r, const auto&) { result = r; },
        qorvia::thread::Queue::Task::kCompletionAsync);
    queue->Post(task);
    return PumpMessagesUntil([&] { return result != 0; }, kBound) && result == 201;
  };

  std::vector<double> uploads;
  std::vector<double> bares;
  // t1 both ends the upload and starts the bare request, so each pair runs back to back.
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const bool uploaded = upload();
    const auto t1 = Clock::now();
    const bool sentBare = bare();
    const auto t2 = Clock::now();
    // A failed pair is left out of both vectors, which therefore stay equal in length.
    // SkipWithError does not leave the loop by itself, hence the break.
    if (!uploaded || !sentBare) {
      state.SkipWithError("a request failed");
      break;
    }
    uploads.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    bares.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    // The library takes seconds here, while the vectors hold milliseconds for the counters.
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double u = Median(uploads);
  const double b = Median(bares);
  state.counters["upload_ms"] = u;
  state.counters["bare_ms"] = b;
  // b is 0 when no pair completed, and the ratio is then reported as 0 instead of dividing by it.
  // Medians of 6 ms and 4 ms give 1.5.
  state.counters["ratio"] = b > 0 ? u / b : 0;
  // The client came from the host's session, so it is released before the host shuts down.
  client.reset();
  queue.reset();
  host.ShutDown();
  for (const char* v : {kChromoraApiKeyVariable, kChromoraServiceUrlVariable, kChromoraStagingServiceUrlVariable})
    unsetenv(v);
}

// Manual time makes the reported time the upload's alone; otherwise the bare request in the same
// iteration would count too.
BENCHMARK(BM_UploadThemeAgainstBareRequest)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
