/*
 * Checks that a Lockable serialises threads, lets go of its mutex when an exception unwinds, and
 * gives copies a mutex of their own, using a counter whose methods lock through Lock() or probe
 * with try_to_lock.
 */
#include "qorvia/thread/Lockable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class Counter : public qorvia::thread::Lockable {
 public:
  void Add() {
    auto lock = Lock();
    const int seen = value_;
    // Yielding between the read and the write widens the window in which an unserialised thread
    // would overwrite another's increment and leave the total under 2000.
    std::this_thread::yield();
    value_ = seen + 1;
  }
  void AddThenThrow() {
    auto lock = Lock();
    ++value_;
    throw std::runtime_error("fails while locked");
  }
  bool TryLock() const {
    boost::unique_lock<boost::mutex> lock(GetMutex(), boost::try_to_lock);
    return lock.owns_lock();
  }
  auto Hold() const { return Lock(); }
  int Value() const {
    auto lock = Lock();
    return value_;
  }

 private:
  int value_ = 0;
};

TEST(Lockable, SerialisesThreadsOnOneObject) {
  Counter counter;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 500; ++i) counter.Add();
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(counter.Value(), 2000);
}

TEST(Lockable, AnExceptionReleasesTheLock) {
  Counter counter;
  EXPECT_THROW(counter.AddThenThrow(), std::runtime_error);
  EXPECT_TRUE(counter.TryLock());
  EXPECT_EQ(counter.Value(), 1);
}

TEST(Lockable, CopiesHaveTheirOwnMutex) {
  Counter original;
  original.Add();
  // Held to the end of the test, so original's mutex is locked during the copy and at the last
  // check.
  auto held = original.Hold();
  Counter copy(original);
  EXPECT_TRUE(copy.TryLock()) << "a copy of a locked object starts unlocked";
  EXPECT_EQ(copy.Value(), 1);
  Counter assigned;
  assigned = copy;
  EXPECT_TRUE(assigned.TryLock());
  EXPECT_FALSE(original.TryLock());
}

}  // namespace
