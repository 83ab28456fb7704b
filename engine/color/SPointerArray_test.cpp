/*
 * Checks that iterators keep their place while the array under them changes. A table of cases
 * compares indices before and after one append or removal; the other tests cover a walk that edits
 * its own array, lookups with duplicate and absent values, copied and assigned iterators, and an
 * array destroyed before its iterators.
 */
#include "engine/color/SPointerArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using IntArray = SPointerArray<int*>;
constexpr uint64 kBefore = SPointerArrayBase::kBeforeFirst;

// Arrays here hold addresses into values, so an Elements must outlive the reads made through them.
// Each value equals its index, which lets a walk be checked by value.
struct Elements {
  int values[6] = {0, 1, 2, 3, 4, 5};
  int* operator[](int i) { return &values[i]; }
};

// Positions of iterators placed before a change and read after it, on the
// array 0 1 2 3.
TEST(SPointerArrayTest, ChangesMoveLiveIterators) {
  struct Case {
    const char* what;
    bool append;  // else remove the element at `position`
    int position;
    std::vector<uint64> before;
    std::vector<uint64> after;
  } cases[] = {
      {"append moves only the end", true, 0, {kBefore, 0, 3, 4}, {kBefore, 0, 3, 5}},
      {"remove first: its iterator goes before the first", false, 0, {kBefore, 0, 1, 4}, {kBefore, kBefore, 0, 3}},
      {"remove middle: its iterator steps back one", false, 2, {1, 2, 3, 4}, {1, 1, 2, 3}},
      {"remove last: the end still marks the end", false, 3, {2, 3, 4}, {2, 2, 3}},
  };
  for (const Case& c : cases) {
    Elements e;
    IntArray array;
    // A leading extra element: removing it puts an iterator on it before the first.
    array.Append(e[5]);
    for (int i = 0; i < 4; ++i) array.Append(e[i]);
    std::vector<std::unique_ptr<IntArray::Iterator>> iterators;
    for (uint64 index : c.before) {
      // Each iterator has its own heap object, so growing the vector does not copy or relink any
      // of them.
      iterators.push_back(std::make_unique<IntArray::Iterator>(array.Begin()));
      // One step extra makes up for the leading element, whose removal pulls each index back by
      // one: for 3, four steps reach 4, which drops to 3. With no steps the iterator sits on the
      // leading element itself and drops to before the first.
      const uint64 steps = index == kBefore ? 0 : index + 1;
      for (uint64 i = 0; i < steps; ++i) ++*iterators.back();
    }
    array.Remove(e[5]);
    for (std::size_t i = 0; i < iterators.size(); ++i) {
      ASSERT_EQ(iterators[i]->Index(), c.before[i]) << c.what << ", iterator " << i;
    }
    if (c.append) {
      array.Append(e[4]);
    } else {
      // The entries are distinct addresses, so removing by value hits exactly this position.
      array.Remove(array.At(c.position));
    }
    for (std::size_t i = 0; i < iterators.size(); ++i) {
      EXPECT_EQ(iterators[i]->Index(), c.after[i]) << c.what << ", iterator " << i;
    }
  }
}

TEST(SPointerArrayTest, WalkSurvivesRemovalAndReachesAppended) {
  Elements e;
  IntArray array;
  for (int i = 0; i < 4; ++i) array.Append(e[i]);
  std::vector<int> seen;
  // The end is taken once, yet follows the changes: 4, then 3 and 2 after the removals, then 3
  // after the append. The walking index goes from 1 back to 0 at each removal, so the next step
  // lands on 1 again, first on element 2 and then on element 3.
  for (auto it = array.Begin(), end = array.End(); it.IsBefore(end); ++it) {
    int* element = *it;
    seen.push_back(*element);
    if (*element == 1) array.Remove(element);  // the current one
    if (*element == 2) array.Remove(e[0]);     // one already walked
    if (*element == 3) array.Append(e[5]);     // one behind the end
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 5}));
  EXPECT_EQ(array.Size(), 3u);
}

TEST(SPointerArrayTest, FindContainsAndRemoveOfAbsentValues) {
  Elements e;
  IntArray array;
  array.Remove(e[0]);  // empty: nothing happens
  EXPECT_TRUE(array.IsEmpty());
  // In an empty array an absent value is found at index 0, which is also the end.
  EXPECT_TRUE(array.Find(e[0]) == array.End());

  array.Append(e[1]);
  array.Append(e[2]);
  array.Append(e[1]);
  EXPECT_TRUE(array.Contains(e[2]));
  EXPECT_FALSE(array.Contains(e[3]));
  EXPECT_EQ(array.Find(e[1]).Index(), 0u);
  EXPECT_EQ(*array.Find(e[2]), e[2]);
  EXPECT_TRUE(array.Find(e[3]) == array.End());
  EXPECT_EQ(*array.End(), nullptr);

  array.Remove(e[3]);
  EXPECT_EQ(array.Size(), 3u);
  array.Remove(e[1]);  // the first of two equal entries
  ASSERT_EQ(array.Size(), 2u);
  EXPECT_EQ(array.At(0), e[2]);
  EXPECT_EQ(array.At(1), e[1]);
}

TEST(SPointerArrayTest, CopiesAndAssignedIteratorsAreRegistered) {
  Elements e;
  IntArray array;
  IntArray other;
  for (int i = 0; i < 3; ++i) array.Append(e[i]);
  other.Append(e[3]);

  IntArray::Iterator first = array.Begin();
  IntArray::Iterator copy(first);
  ++copy;  // on element 1
  IntArray::Iterator moved = other.Begin();
  moved = copy;  // leaves `other`, joins `array` on element 1
  // `moved` must stay at 1 here; were it still registered with `other`, this removal would shift
  // it.
  other.Remove(e[3]);
  array.Remove(e[0]);
  EXPECT_EQ(first.Index(), kBefore);
  EXPECT_EQ(copy.Index(), 0u);
  EXPECT_EQ(moved.Index(), 0u);
  EXPECT_EQ(*moved, e[1]);
}

TEST(SPointerArrayTest, DestroyingTheArrayDetachesItsIterators) {
  Elements e;
  auto array = std::make_unique<IntArray>();
  array->Append(e[0]);
  IntArray::Iterator it = array->Begin();
  IntArray::Iterator end = array->End();
  ASSERT_TRUE(it.IsBefore(end));
  // Both iterators outlive the array, so its destructor has to detach them.
  array.reset();
  EXPECT_FALSE(it.IsAttached());
  EXPECT_FALSE(it.IsBefore(end));
  EXPECT_EQ(*it, nullptr);
  // The detached iterators are destroyed here without touching the array.
}

}  // namespace
