// Throughput and latency of the task queue with completion on the owner
// thread (this benchmark's main thread, which pumps its messages).
//
//   thread_benchmark --benchmark_counters_tabular=true

#include "qorvia/thread/Dispatcher.h"
#include "qorvia/thread/Queue.h"
#include "win32/MessagePump.h"

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using qorvia::thread::Dispatcher;
using qorvia::thread::Queue;
using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kBound{10000};

class NoOpTask : public Queue::Task {
 public:
  NoOpTask(std::uint32_t mode, std::atomic<int>& finished) : Task(mode), finished_(finished) {}
  const char* GetName() override { return "NoOpTask"; }
  void Run() override {
    if (GetCompletionMode() == kCompletionNone) ++finished_;
  }
  void OnComplete() override { ++finished_; }

 private:
  std::atomic<int>& finished_;
};

// Records when Run ended, when it started and when OnComplete ran.
class TimedTask : public Queue::Task {
 public:
  explicit TimedTask(std::uint32_t mode = kCompletionAsync) : Task(mode) {}
  const char* GetName() override { return "TimedTask"; }
  void Run() override {
    started = Clock::now();
    ranEnd = Clock::now();
  }
  void OnComplete() override {
    completed = Clock::now();
    done = true;
  }
  Clock::time_point started, ranEnd, completed;
  std::atomic<bool> done{false};
};

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros, const char* prefix) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  const auto at = [&](double q) { return micros[std::size_t(q * double(micros.size() - 1))]; };
  state.counters[std::string(prefix) + "p50_us"] = at(0.50);
  state.counters[std::string(prefix) + "p99_us"] = at(0.99);
}

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Posts 10,000 no-op tasks and pumps until every one has finished (mode 0) or
// completed on this thread (modes 1 and 2).
void BM_PostAndRun(benchmark::State& state) {
  constexpr int kTasks = 10000;
  const auto workers = std::uint32_t(state.range(0));
  const auto mode = std::uint32_t(state.range(1));
  auto queue = Queue::Create();
  queue->SetMaxThreads(workers);
  std::atomic<int> finished{0};
  for (auto _ : state) {
    finished = 0;
    for (int i = 0; i < kTasks; ++i) queue->Post(boost::make_shared<NoOpTask>(mode, finished));
    if (!PumpMessagesUntil([&] { return finished.load() == kTasks; }, kBound)) {
      state.SkipWithError("tasks did not finish in time");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_PostAndRun)
    ->ArgNames({"workers", "mode"})
    ->ArgsProduct({{1, 8}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From the end of Run on a worker to OnComplete on the pumping owner thread.
void BM_CompletionHandOff(benchmark::State& state) {
  auto queue = Queue::Create();
  queue->SetMaxThreads(1);
  std::vector<double> latencies;
  for (auto _ : state) {
    auto task = boost::make_shared<TimedTask>();
    queue->Post(task);
    if (!PumpMessagesUntil([&] { return task->done.load(); }, kBound)) {
      state.SkipWithError("no completion");
      break;
    }
    latencies.push_back(Micros(task->completed - task->ranEnd));
  }
  ReportPercentiles(state, latencies, "handoff_");
}
BENCHMARK(BM_CompletionHandOff)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A worker's synchronous post to the dispatcher while the owner pumps.
void BM_SyncRoundTrip(benchmark::State& state) {
  constexpr int kRoundTrips = 1000;
  struct NoOp : Dispatcher::Task {
    void Run() override {}
  };
  const auto dispatcher = Dispatcher::Create(true);
  std::vector<double> trips;
  for (auto _ : state) {
    std::atomic<bool> finished{false};
    std::thread worker([&] {
      for (int i = 0; i < kRoundTrips; ++i) {
        const auto start = Clock::now();
        dispatcher->Post(boost::make_shared<NoOp>(), false);
        trips.push_back(Micros(Clock::now() - start));
      }
      finished = true;
    });
    const bool done = PumpMessagesUntil([&] { return finished.load(); }, kBound);
    worker.join();
    if (!done) {
      state.SkipWithError("round trips did not finish in time");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRoundTrips);
  ReportPercentiles(state, trips, "trip_");
}
BENCHMARK(BM_SyncRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

// Holds the worker until released, so that tasks pile up behind it.
class HoldingTask : public Queue::Task {
 public:
  HoldingTask() : Task(kCompletionNone) {}
  const char* GetName() override { return "HoldingTask"; }
  void Run() override {
    const auto deadline = Clock::now() + kBound;
    while (!released && Clock::now() < deadline) std::this_thread::yield();
  }
  std::atomic<bool> released{false};
};

// A high-priority task posted behind 1,000 waiting low-priority ones: the time
// from the worker becoming free to the start of its Run.
void BM_HighPriorityStart(benchmark::State& state) {
  constexpr int kLow = 1000;
  auto queue = Queue::Create();
  queue->SetMaxThreads(1);
  std::atomic<int> finished{0};
  std::vector<double> starts;
  for (auto _ : state) {
    finished = 0;
    auto holder = boost::make_shared<HoldingTask>();
    queue->Post(holder);
    for (int i = 0; i < kLow; ++i) {
      auto low = boost::make_shared<NoOpTask>(Queue::Task::kCompletionNone, finished);
      low->SetPriority(0);
      queue->Post(low);
    }
    auto high = boost::make_shared<TimedTask>(Queue::Task::kCompletionAsync);
    high->SetPriority(2);
    queue->Post(high);
    const auto freed = Clock::now();
    holder->released = true;
    if (!PumpMessagesUntil([&] { return high->done.load() && finished.load() == kLow; }, kBound)) {
      state.SkipWithError("tasks did not finish in time");
      break;
    }
    starts.push_back(Micros(high->started - freed));
  }
  ReportPercentiles(state, starts, "start_");
}
BENCHMARK(BM_HighPriorityStart)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
