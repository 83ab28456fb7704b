/*
 * Checks how CountedPtr shares and releases counted objects across copies, moves, resets,
 * self-assignment and conversion to a base pointer. Each test hands its own counter to a Tracked
 * object, whose destructor adds one, so a deletion can still be seen once the object is gone.
 */
#include "engine/harmony/CountedPtr.h"

#include <gtest/gtest.h>

#include <utility>

namespace VantuUtils {
namespace {

// Counts its own deletions in a counter owned by the test.
class Tracked : public CountedObject {
 public:
  // Keeps a reference, so the counter has to outlive the object; the tests declare it before the
  // pointers.
  explicit Tracked(int& deletions) : deletions_(deletions) {}
  ~Tracked() override { ++deletions_; }

 private:
  int& deletions_;
};

class Derived : public Tracked {
 public:
  using Tracked::Tracked;
};

TEST(CountedPtrTest, CountsHoldersAndDeletesOnceAtTheLast) {
  int deletions = 0;
  auto* object = new Tracked(deletions);
  EXPECT_EQ(object->GetReferenceCount(), 0);
  {
    CountedPtr<Tracked> first(object);
    EXPECT_EQ(object->GetReferenceCount(), 1);
    CountedPtr<Tracked> copy(first);
    CountedPtr<Tracked> assigned;
    assigned = copy;
    EXPECT_EQ(object->GetReferenceCount(), 3);
    // The move hands over copy's reference instead of adding one, so the count stays at 3.
    CountedPtr<Tracked> moved(std::move(copy));
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(object->GetReferenceCount(), 3);
    first.reset();
    assigned = nullptr;
    EXPECT_EQ(object->GetReferenceCount(), 1);
    EXPECT_EQ(deletions, 0);
  }
  EXPECT_EQ(deletions, 1);
}

TEST(CountedPtrTest, SelfAssignmentOfTheOnlyHolderKeepsTheObject) {
  int deletions = 0;
  CountedPtr<Tracked> only = MakeCounted<Tracked>(deletions);
  Tracked* object = only.get();

  CountedPtr<Tracked>& alias = only;
  // Dropping the old reference before taking the new one would bring the count from 1 to 0 and
  // delete the object being assigned.
  only = alias;
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(only.get(), object);
  EXPECT_EQ(object->GetReferenceCount(), 1);

  // The same object through a raw pointer: the new reference comes first.
  only = CountedPtr<Tracked>(object);
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(object->GetReferenceCount(), 1);
}

TEST(CountedPtrTest, ReassignmentDropsTheOldObjectAndBasePointersShareTheCount) {
  int oldDeletions = 0;
  int newDeletions = 0;
  CountedPtr<Tracked> pointer = MakeCounted<Tracked>(oldDeletions);
  CountedPtr<Derived> derived = MakeCounted<Derived>(newDeletions);
  CountedPtr<CountedObject> base(derived);
  EXPECT_EQ(derived->GetReferenceCount(), 2);

  pointer = derived;
  EXPECT_EQ(oldDeletions, 1);
  EXPECT_EQ(derived->GetReferenceCount(), 3);
  EXPECT_TRUE(pointer.get() == derived.get());

  derived.reset();
  pointer.reset();
  EXPECT_EQ(newDeletions, 0);
  // The last holder is a CountedObject pointer, so the Tracked destructor runs through a virtual
  // call.
  base.reset();
  EXPECT_EQ(newDeletions, 1);
}

}  // namespace
}  // namespace VantuUtils
