/*
 * Sends requests through a real thread::Queue to a loopback server and checks which outcomes reach
 * the callback, on which thread and how often. One server serves the whole suite, while each test
 * gets its own queue and completion list. Most tests post a task, pump messages on their own
 * thread until a completion is recorded or the time limit passes, then inspect the list.
 */
#include "qorvia/network/AsyncHttpRequest.h"

#include "qorvia/network/LoopbackServer.h"
#include "qorvia/network/Win32HttpRequestImpl.h"
#include "win32/MessagePump.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace qorvia {
namespace network {
namespace {

using std::chrono::milliseconds;
// Upper limit for a wait, not a delay: pumping ends as soon as the condition holds, so only a
// failing test uses it up.
constexpr milliseconds kBound{10000};

struct Completion {
  boost::shared_ptr<AsyncHttpRequest> task;
  HttpResult result;
  boost::shared_ptr<HttpRequest> request;
  std::thread::id thread;
};

class AsyncHttpRequestTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new LoopbackServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(server_->Running());
    queue_ = qorvia::thread::Queue::Create();
  }
  // The recording callbacks hold a raw this, so the queue must stop before the fixture is
  // destroyed. One test has already stopped it by then.
  void TearDown() override { queue_->Stop(); }

  // completions_ needs no lock, since the callback runs on the thread that also reads the list.
  AsyncHttpRequest::Callback Record() {
    return [this](const boost::shared_ptr<AsyncHttpRequest>& task, HttpResult result,
                  const boost::shared_ptr<HttpRequest>& request) {
      completions_.push_back({task, result, request, std::this_thread::get_id()});
    };
  }

  boost::shared_ptr<HttpRequest> Request(const std::string& url) {
    auto request = Win32HttpRequestImpl::Create();
    request->SetUrl(url);
    request->GetOptions()->SetTimeout(10);
    return request;
  }

  static LoopbackServer* server_;
  boost::shared_ptr<qorvia::thread::Queue> queue_;
  std::vector<Completion> completions_;
};

LoopbackServer* AsyncHttpRequestTest::server_ = nullptr;

TEST_F(AsyncHttpRequestTest, EmptyRequestMakesNoTask) {
  EXPECT_FALSE(AsyncHttpRequest::Create(nullptr, Record(), qorvia::thread::Queue::Task::kCompletionAsync));
}

TEST_F(AsyncHttpRequestTest, OutcomesReachTheCallbackOnTheOwnerThread) {
  struct Case {
    std::string url;
    HttpResult result;
  };
  const Case cases[] = {
      {server_->Http("/status/201"), 201},
      {"http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/", kHttpResultCannotConnect},
  };
  for (const auto& c : cases) {
    // The wait below ends on a non-empty list, so the first case's completion would satisfy it at
    // once for the second.
    completions_.clear();
    auto request = Request(c.url);
    auto task = AsyncHttpRequest::Create(request, Record(), qorvia::thread::Queue::Task::kCompletionAsync);
    ASSERT_TRUE(task);
    EXPECT_STREQ(task->GetName(), "AsyncHttpRequest");
    EXPECT_EQ(task->GetResult(), kHttpResultFailed);
    ASSERT_TRUE(queue_->Post(task));
    ASSERT_TRUE(PumpMessagesUntil([&] { return !completions_.empty(); }, kBound)) << c.url;
    ASSERT_EQ(completions_.size(), 1u);
    EXPECT_EQ(completions_[0].result, c.result) << c.url;
    EXPECT_EQ(completions_[0].task, task);
    EXPECT_EQ(completions_[0].request, request);
    EXPECT_EQ(completions_[0].thread, std::this_thread::get_id());
    EXPECT_EQ(task->GetResult(), c.result);
  }
}

TEST_F(AsyncHttpRequestTest, CallbackRunsOnceAndIsReleased) {
  auto bound = boost::make_shared<int>(7);
  int calls = 0;
  auto task = AsyncHttpRequest::Create(
      Request(server_->Http("/status/200")),
      [bound, &calls](const boost::shared_ptr<AsyncHttpRequest>&, HttpResult, const boost::shared_ptr<HttpRequest>&) {
        ++calls;
      },
      qorvia::thread::Queue::Task::kCompletionAsync);
  // Two owners: the local pointer and the copy inside the task's callback.
  EXPECT_EQ(bound.use_count(), 2);
  // Called directly, without a queue. The first call swaps callback_ out and runs it; the second
  // finds it empty and does nothing, so calls stays at 1.
  task->OnComplete();
  task->OnComplete();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(bound.use_count(), 1) << "what the callback bound is let go after its call";
}

TEST_F(AsyncHttpRequestTest, CancelWhileSendingReportsCancelled) {
  auto request = Request(server_->Http("/silent"));
  auto task = AsyncHttpRequest::Create(request, Record(), qorvia::thread::Queue::Task::kCompletionAsync);
  ASSERT_TRUE(queue_->Post(task));
  std::this_thread::sleep_for(milliseconds(300));  // let the worker start the send
  // Cancelling before the worker took the task would mean no callback at all, and the wait below
  // would run to its limit.
  task->Cancel();
  ASSERT_TRUE(PumpMessagesUntil([&] { return !completions_.empty(); }, kBound));
  EXPECT_EQ(completions_[0].result, kHttpResultCancelled);
  EXPECT_TRUE(request->IsCancelled());
}

TEST_F(AsyncHttpRequestTest, StoppingTheQueueEndsASendWithoutCompletion) {
  auto request = Request(server_->Http("/silent"));
  auto task = AsyncHttpRequest::Create(request, Record(), qorvia::thread::Queue::Task::kCompletionAsync);
  ASSERT_TRUE(queue_->Post(task));
  std::this_thread::sleep_for(milliseconds(300));  // let the worker start the send
  const auto start = std::chrono::steady_clock::now();
  queue_->Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(3000)) << "the send ends at once";
  EXPECT_TRUE(request->IsCancelled());
  EXPECT_EQ(task->GetResult(), kHttpResultCancelled);
  // The condition is never true, so this pumps for the full 100 ms and gives a stray completion
  // time to show up.
  PumpMessagesUntil([] { return false; }, milliseconds(100));
  EXPECT_TRUE(completions_.empty());
}

TEST_F(AsyncHttpRequestTest, CancelWhileWaitingNeverRuns) {
  // Holds the queue so that the task is still waiting when Cancel comes.
  queue_->SetRunning(false);
  auto request = Request(server_->Http("/status/200"));
  auto task = AsyncHttpRequest::Create(request, Record(), qorvia::thread::Queue::Task::kCompletionAsync);
  ASSERT_TRUE(queue_->Post(task));
  task->Cancel();
  queue_->SetRunning(true);
  // A sentinel posted after it completes once the queue has moved on.
  auto sentinel = AsyncHttpRequest::Create(Request(server_->Http("/status/204")), Record(),
                                           qorvia::thread::Queue::Task::kCompletionAsync);
  ASSERT_TRUE(queue_->Post(sentinel));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !completions_.empty(); }, kBound));
  // The sentinel's completion ended the wait; pumping on briefly lets a late one from the
  // cancelled task be counted too.
  PumpMessagesUntil([] { return false; }, milliseconds(50));
  ASSERT_EQ(completions_.size(), 1u);
  EXPECT_EQ(completions_[0].task, sentinel);
  EXPECT_FALSE(request->GetResponse()) << "the cancelled task never sent";
}

}  // namespace
}  // namespace network
}  // namespace qorvia
