/*
 * Runs uploads and sign-in checks against a scripted identity client, with the idle task on a
 * virtual clock. The script decides whether a user is signed in, whether a fetch can start, and
 * when and how it ends; the tests then compare the upload's result code, the number of fetches and
 * the exact times the idle task ran. One test lets the fetch end on a real second thread.
 */
#include "cloud/ChromoraConnectionCache.h"

#include <gtest/gtest.h>

#include "cloud/ChromoraTesting.h"
#include "cloud/ChromoraZelosIdleTask.h"

namespace {

struct PollRun {
  uint64 time;
  uint32 answer;
  bool operator==(const PollRun& o) const { return time == o.time && answer == o.answer; }
};

// Must stay in PollRun's namespace, where gtest finds it by argument-dependent lookup; a mismatch
// then prints as readable pairs.
std::ostream& operator<<(std::ostream& out, const PollRun& r) { return out << "(" << r.time << ", " << r.answer << ")"; }

// n checks 2000 ms apart from start, the last of which gives up.
std::vector<PollRun> Polls(uint64 start, int checks, uint32 last) {
  // Gives checks + 1 runs: Polls(0, 3, kIdleTaskDone) is 0, 2000 and 4000 ms answering
  // kCheckInterval, then 6000 ms answering kIdleTaskDone.
  std::vector<PollRun> runs;
  for (int i = 0; i < checks; ++i) runs.push_back({start + 2000u * uint64(i), ChromoraZelosIdleTask::kCheckInterval});
  runs.push_back({start + 2000u * uint64(checks), last});
  return runs;
}

std::vector<PollRun> Concat(std::vector<PollRun> a, const std::vector<PollRun>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The fields from signedIn to wordAt set up the identity client; code, fetches and runs are what
// must come out. A fetch that cannot start is not counted in fetches.
struct CacheCase {
  const char* what;
  bool signedIn;
  FetchDelivery delivery;
  ZELOS_STATUS fetchEnd;
  bool enterprise;
  ZELOS_STATUS fetchStart;
  uint64 wordAt;  // on the test's word: the clock when it is said
  int code;
  int fetches;
  std::vector<PollRun> runs;  // the idle task's, on the virtual clock
};

class CacheTest : public CloudTest {
 protected:
  std::vector<PollRun> IdleTaskRuns() {
    std::vector<PollRun> runs;
    // The host records the runs of its idle tasks together, so the others are filtered out by
    // name.
    for (const IdleTaskRun& r : host_->IdleRuns())
      if (r.name == "ChromoraZelosIdleTask") runs.push_back({r.time, r.answer});
    return runs;
  }
  bool TaskInstalled() {
    InterfacePtr<IIdleTask> task(host_->Session(), kChromoraZelosIdleTaskInterfaceID);
    return IdleTaskTable::IsInstalled(task.get());
  }
};

TEST_F(CacheTest, FetchesAndTheIdleTaskOnTheVirtualClock) {
  // Two rows traced. Word at 5000 ms: the poll at 4000 still finds the fetch running, the one at
  // 6000 finds it ended, hence Polls(0, 3, kIdleTaskDone). Never ending: polls from 0 to 42000
  // give up on the 22nd run, the upload still waits and so a second fetch starts at 42000; it is
  // given up at 84000, when no upload waits any more and no third fetch follows.
  const std::vector<CacheCase> cases = {
      {"signed in: nothing fetched, nothing polled", true, FetchDelivery::kAtOnce, 0, false, 0, 0, 0, 0, {}},
      {"the fetch ends with 0 on the word at 5000 ms: polled until then, then sent", false, FetchDelivery::kOnWord, 0,
       false, 0, 5000, 0, 1, Polls(0, 3, kIdleTaskDone)},
      {"the fetch ends 22 at once: no network; the fetch started while waking is seen once and starts no other",
       false, FetchDelivery::kAtOnce, 22, false, 0, 0, 2, 2, {{0, kIdleTaskDone}, {0, kIdleTaskDone}}},
      {"the fetch ends 126 for an enterprise identity", false, FetchDelivery::kAtOnce, 126, true, 0, 0, 3, 2,
       {{0, kIdleTaskDone}, {0, kIdleTaskDone}}},
      {"the fetch never ends: given up on the 22nd run; the fetch started then is polled and given up too, with no "
       "third", false, FetchDelivery::kNever, 0, false, 0, 0, 1, 2,
       Concat(Polls(0, 21, kIdleTaskDone), Polls(42000, 21, kIdleTaskDone))},
      {"the fetch cannot start: ends at once, nothing polled", false, FetchDelivery::kAtOnce, 0, false, 3, 0, 1, 0, {}},
  };
  for (const CacheCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Fetches, idle runs and received requests are compared as totals, so each case needs a fresh
    // host.
    Restart();
    // A fatal failure inside a helper only leaves the helper, so it has to be checked for here.
    ASSERT_FALSE(HasFatalFailure());
    IdentityScript script;
    script.signedIn = c.signedIn;
    script.token = token_;
    script.delivery = c.delivery;
    script.fetchEnd = c.fetchEnd;
    script.enterprise = c.enterprise;
    script.fetchStart = c.fetchStart;
    host_->Identity().SetScript(script);

    StartUpload("Cached", Colors(5));
    bool said = false;
    // Runs past 84000 ms, where the longest case ends its second round of polling.
    for (uint64 t = 0; t <= 90000; t += 1000) {
      if (c.delivery == FetchDelivery::kOnWord && !said && IdleTaskTable::Now() >= c.wordAt) {
        // Said counts only once exactly one waiting fetch was ended; until then the next step
        // tries again.
        said = host_->Identity().EndWaitingFetches() == 1;
      }
      // Real time only while a request may be on its way: the upload runs and waits for no idle task.
      host_->RunUntil([&] { return outcome_.callbacks > 0 || !Client()->IsUploading() || TaskInstalled(); },
                      std::chrono::seconds(10));
      host_->AdvanceClock(1000);
    }
    EXPECT_EQ(outcome_.callbacks, 1);
    EXPECT_EQ(outcome_.code, c.code);
    EXPECT_EQ(host_->Identity().FetchCount(), c.fetches);
    EXPECT_EQ(IdleTaskRuns(), c.runs);
    EXPECT_FALSE(TaskInstalled()) << "every fetch's polling ended";
    // An upload that ends without a token must not have reached the service.
    EXPECT_EQ(service_.Received().size(), c.code == 0 ? 1u : 0u);
  }
}

TEST_F(CacheTest, ASecondSignInCheckWhileFetchingStartsNoSecondFetch) {
  IdentityScript script;
  script.delivery = FetchDelivery::kNever;
  host_->Identity().SetScript(script);
  auto cache = Cache();
  EXPECT_FALSE(cache->EnsureSignedIn());
  EXPECT_EQ(cache->GetTokenStatus(), kTokenStatusFetching);
  // The status is still fetching, so this check returns without starting anything.
  EXPECT_FALSE(cache->EnsureSignedIn());
  EXPECT_EQ(host_->Identity().FetchCount(), 1);
  EXPECT_TRUE(TaskInstalled());
}

// The identity client ends the fetch on a thread of its own; the cache's
// status and error cross to the main thread (run under ThreadSanitizer).
TEST_F(CacheTest, AFetchEndedOnAnotherThreadIsSeenByTheIdleTask) {
  // The host is not restarted between the two passes, so the second also shows that a failure
  // after an earlier success is reported as such.
  for (ZELOS_STATUS end : {0, 22}) {
    SCOPED_TRACE(end);
    IdentityScript script;
    script.token = token_;
    script.delivery = FetchDelivery::kOtherThread;
    script.fetchEnd = end;
    host_->Identity().SetScript(script);
    const int before = outcome_.callbacks;
    StartUpload("Threaded", Colors(5));
    // The fetch's thread needs real time and the idle task needs virtual time, so each round
    // grants up to 300 ms of the one and then one 2000 ms poll interval of the other.
    for (int i = 0; i < 30 && outcome_.callbacks == before; ++i) {
      host_->RunUntil([&] { return outcome_.callbacks > before; }, std::chrono::milliseconds(300));
      host_->AdvanceClock(2000);
    }
    EXPECT_EQ(outcome_.callbacks, before + 1);
    EXPECT_EQ(outcome_.code, end == 0 ? kChromoraSuccess : kChromoraNoInternetError);
    // Joined before the next pass installs its own script.
    host_->Identity().JoinThreads();
  }
}

}  // namespace
