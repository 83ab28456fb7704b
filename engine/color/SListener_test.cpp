/*
 * Tests how attachment between listeners and broadcasters is undone from either end, including in
 * the middle of a broadcast. Each test attaches counting listeners, destroys one party, then
 * checks the lists and message counts of the survivors.
 */
#include "engine/color/SListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/color/SBroadcaster.h"

namespace {

constexpr uint32 kPing = 1;

// Counts messages; may delete another listener on the first one.
class Counter : public SListener {
 public:
  void ListenToMessage(uint32 message, void*) override {
    if (message == kPing) ++pings;
    // The pointer is cleared after the first deletion, so later messages only count. Resetting the
    // owner runs the listener's destructor, which detaches it while the broadcast is still
    // running.
    if (victim != nullptr) {
      victim->reset();
      victim = nullptr;
    }
  }
  int pings = 0;
  std::unique_ptr<Counter>* victim = nullptr;
};

TEST(SListenerTest, DestructionLeavesEveryBroadcaster) {
  SBroadcaster first, second;
  Counter stays;
  auto goes = std::make_unique<Counter>();
  for (SBroadcaster* b : {&first, &second}) {
    b->AddListener(goes.get());
    b->AddListener(&stays);
  }
  ASSERT_EQ(goes->CountBroadcasters(), 2u);
  // Kept only as an address to look up; it is not dereferenced once the listener is gone.
  const Counter* gone = goes.get();
  goes.reset();
  for (SBroadcaster* b : {&first, &second}) {
    EXPECT_FALSE(b->HasListener(gone));
    EXPECT_EQ(b->CountListeners(), 1u);
    b->BroadcastMessage(kPing, nullptr);
  }
  EXPECT_EQ(stays.pings, 2);
  EXPECT_TRUE(stays.IsListeningTo(&first));
  EXPECT_TRUE(stays.IsListeningTo(&second));
}

TEST(SListenerTest, ListenerDestroyedByAnotherDuringABroadcastIsSkipped) {
  SBroadcaster broadcaster;
  Counter killer, last;
  auto victim = std::make_unique<Counter>();
  // The order matters: the killer attaches ahead of its victim, and `last` behind it, where a walk
  // upset by the removal would miss it or reach it twice.
  broadcaster.AddListener(&killer);
  broadcaster.AddListener(victim.get());
  broadcaster.AddListener(&last);
  killer.victim = &victim;
  broadcaster.BroadcastMessage(kPing, nullptr);
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(killer.pings, 1);
  EXPECT_EQ(last.pings, 1);
  EXPECT_EQ(broadcaster.CountListeners(), 2u);
}

TEST(SListenerTest, EitherSideMayGoFirst) {
  // The listener outlives the broadcaster, then the other way round.
  auto listener = std::make_unique<Counter>();
  {
    SBroadcaster broadcaster;
    broadcaster.AddListener(listener.get());
  }
  EXPECT_EQ(listener->CountBroadcasters(), 0u);

  SBroadcaster broadcaster;
  broadcaster.AddListener(listener.get());
  listener.reset();
  EXPECT_EQ(broadcaster.CountListeners(), 0u);
}

}  // namespace
