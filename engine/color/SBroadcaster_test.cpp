/*
 * Checks how SBroadcaster attaches listeners and delivers to them, using listeners that record
 * what they hear. The recorders of a test append to one shared log, so a single comparison covers
 * who was called, with which message and in what order. A recorder can also run an action from
 * inside its own delivery, which is how the tests change the list, throw or destroy the
 * broadcaster in the middle of a walk. Counts on both sides then show whether the links were made
 * or undone together.
 */
#include "engine/color/SBroadcaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/color/SListener.h"

namespace {

// The expected logs spell this value out as text ("a:7", and "b:8" for kHello + 1), so changing it
// means changing them too. It must also differ from the dying message, 202.
constexpr uint32 kHello = 7;

// Logs "name:message" and runs an optional action on each message.
class Recorder : public SListener {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

  void ListenToMessage(uint32 message, void* data) override {
    log_.push_back(name_ + ":" + std::to_string(message));
    lastData = data;
    // Runs last, so the log entry and lastData are already in place if the action throws or
    // destroys the broadcaster.
    if (onMessage) onMessage(message);
  }

  std::function<void(uint32)> onMessage;
  void* lastData = nullptr;

 private:
  std::string name_;
  // A reference to the test's log, which must outlive the recorder.
  std::vector<std::string>& log_;
};

using Log = std::vector<std::string>;

// A broadcaster with listeners a and b attached in that order.
class SBroadcasterWithTwoListeners : public testing::Test {
 protected:
  SBroadcasterWithTwoListeners() {
    broadcaster.AddListener(&a);
    broadcaster.AddListener(&b);
  }
  // Declared before the recorders because they bind to it, and destroyed after them.
  Log log;
  SBroadcaster broadcaster;
  Recorder a{"a", log};
  Recorder b{"b", log};
};

TEST_F(SBroadcasterWithTwoListeners, DeliversInOrderOfAttachmentOnceEach) {
  broadcaster.AddListener(&a);  // already attached
  EXPECT_EQ(broadcaster.CountListeners(), 2u);
  EXPECT_EQ(a.CountBroadcasters(), 1u);

  int payload = 5;
  broadcaster.BroadcastMessage(kHello, &payload);
  EXPECT_EQ(log, (Log{"a:7", "b:7"}));
  EXPECT_EQ(a.lastData, &payload);
  EXPECT_EQ(b.lastData, &payload);
}

TEST(SBroadcasterTest, RemoveListenerDetachesBothSides) {
  Log log;
  SBroadcaster broadcaster;
  Recorder a("a", log), stranger("s", log);
  broadcaster.AddListener(&a);
  broadcaster.RemoveListener(&stranger);  // not attached: nothing changes
  broadcaster.AddListener(nullptr);         // nothing to attach
  broadcaster.RemoveListener(nullptr);
  EXPECT_EQ(broadcaster.CountListeners(), 1u);
  broadcaster.RemoveListener(&a);
  EXPECT_FALSE(broadcaster.HasListener(&a));
  EXPECT_FALSE(a.IsListeningTo(&broadcaster));
  broadcaster.BroadcastMessage(kHello, nullptr);
  EXPECT_TRUE(log.empty());
}

// What each of three listeners a, b, c receives of one broadcast while the
// middle one changes the list.
TEST(SBroadcasterTest, ListenersMayChangeTheListDuringABroadcast) {
  struct Case {
    const char* what;
    std::function<void(SBroadcaster&, Recorder& a, Recorder& b, Recorder& c, Recorder& d)> act;
    Log heard;
    // Three are attached at the start, so removing two leaves 1 and attaching d gives 4.
    std::size_t listenersAfter;
  } cases[] = {
      {"b removes itself", [](SBroadcaster& s, Recorder&, Recorder& b, Recorder&, Recorder&) { s.RemoveListener(&b); },
       {"a:7", "b:7", "c:7"}, 2},
      {"b removes a, already reached", [](SBroadcaster& s, Recorder& a, Recorder&, Recorder&, Recorder&) { s.RemoveListener(&a); },
       {"a:7", "b:7", "c:7"}, 2},
      {"b removes c, not reached yet", [](SBroadcaster& s, Recorder&, Recorder&, Recorder& c, Recorder&) { s.RemoveListener(&c); },
       {"a:7", "b:7"}, 2},
      {"b attaches d, who hears this message", [](SBroadcaster& s, Recorder&, Recorder&, Recorder&, Recorder& d) { s.AddListener(&d); },
       {"a:7", "b:7", "c:7", "d:7"}, 4},
      {"b removes a and itself", [](SBroadcaster& s, Recorder& a, Recorder& b, Recorder&, Recorder&) {
         // Takes out the entry before the walk's position and the one at it; c must still be
         // reached, exactly once.
         s.RemoveListener(&a);
         s.RemoveListener(&b);
       },
       {"a:7", "b:7", "c:7"}, 1},
  };
  for (const Case& c : cases) {
    Log log;
    SBroadcaster broadcaster;
    Recorder a("a", log), b("b", log), cc("c", log), d("d", log);
    for (Recorder* r : {&a, &b, &cc}) broadcaster.AddListener(r);
    // Limits the change to the first message b hears, so a repeated delivery would show up in the
    // log without changing the list again.
    bool acted = false;
    b.onMessage = [&](uint32) {
      if (acted) return;
      acted = true;
      c.act(broadcaster, a, b, cc, d);
    };
    broadcaster.BroadcastMessage(kHello, nullptr);
    EXPECT_EQ(log, c.heard) << c.what;
    EXPECT_EQ(broadcaster.CountListeners(), c.listenersAfter) << c.what;
  }
}

TEST_F(SBroadcasterWithTwoListeners, ListenerExceptionReachesTheCallerAndLeavesTheListUsable) {
  a.onMessage = [](uint32 message) {
    if (message == kHello) throw std::runtime_error("listener failed");
  };
  EXPECT_THROW(broadcaster.BroadcastMessage(kHello, nullptr), std::runtime_error);
  // The missing b entry shows that the exception ended the delivery at a.
  EXPECT_EQ(log, (Log{"a:7"}));

  // The walk's iterators were unlinked on the way out: changing the list and
  // broadcasting again are safe.
  broadcaster.RemoveListener(&a);
  broadcaster.BroadcastMessage(kHello + 1, nullptr);
  EXPECT_EQ(log, (Log{"a:7", "b:8"}));
}

TEST(SBroadcasterTest, DestructionSendsDyingToEveryListenerEvenWhenOneThrows) {
  Log log;
  Recorder a("a", log), b("b", log), c("c", log);
  auto broadcaster = std::make_unique<SBroadcaster>();
  // A separate copy is needed because reset() empties the unique_ptr before it deletes the object,
  // so b's action could not reach the broadcaster through it.
  SBroadcaster* const dying = broadcaster.get();
  for (Recorder* r : {&a, &b, &c}) broadcaster->AddListener(r);
  a.onMessage = [](uint32) { throw std::runtime_error("a cannot cope"); };
  b.onMessage = [&](uint32) { dying->RemoveListener(&b); };  // leaving while it dies

  broadcaster.reset();
  EXPECT_EQ(log, (Log{"a:202", "b:202", "c:202"}));
  for (Recorder* r : {&a, &b, &c}) {
    // Compares addresses only; the broadcaster is already gone and must not be dereferenced.
    EXPECT_EQ(r->lastData, dying);
    EXPECT_EQ(r->CountBroadcasters(), 0u);
  }
}

TEST(SBroadcasterTest, ListenerMayDestroyTheBroadcasterDuringItsBroadcast) {
  Log log;
  Recorder a("a", log), b("b", log);
  auto broadcaster = std::make_unique<SBroadcaster>();
  broadcaster->AddListener(&a);
  broadcaster->AddListener(&b);
  a.onMessage = [&](uint32 message) {
    // The destructor runs nested inside a's delivery of 7, so 202 reaches a and b before the outer
    // walk resumes and finds its iterators detached.
    if (message == kHello) broadcaster.reset();
  };
  SBroadcaster* raw = broadcaster.get();
  raw->BroadcastMessage(kHello, nullptr);
  // The broadcast ends with the broadcaster: b hears only the dying message.
  EXPECT_EQ(log, (Log{"a:7", "a:202", "b:202"}));
  EXPECT_EQ(b.CountBroadcasters(), 0u);
}

TEST(SBroadcasterTest, WithoutListenersNothingIsSent) {
  Log log;
  Recorder detached("x", log);
  {
    // The inner block destroys the broadcaster before the log is checked, so the dying message is
    // covered as well.
    SBroadcaster broadcaster;
    broadcaster.AddListener(&detached);
    broadcaster.RemoveListener(&detached);
    broadcaster.BroadcastMessage(kHello, nullptr);
  }
  EXPECT_TRUE(log.empty());
}

}  // namespace
