/*
 * Checks the growth, storage and ownership rules of TqVector through its public calls. Each test
 * builds its own vectors and drives them across the points where behaviour changes: full capacity,
 * the step from inline slots to the heap, and removal or insertion in the middle.
 */
#include "host/sdk/TqVector.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(TqVector, GrowsTo8ThenByHalfAgain) {
  TqVector<int> v;
  EXPECT_EQ(v.capacity(), 0u);
  std::vector<std::size_t> seen;
  for (int i = 0; i < 30; ++i) {
    v.push_back(i);
    if (seen.empty() || seen.back() != v.capacity()) seen.push_back(v.capacity());
  }
  // Half is rounded down: 18 + 9 = 27, then 27 + 13 = 40.
  EXPECT_EQ(seen, (std::vector<std::size_t>{8, 12, 18, 27, 40}));
  for (int i = 0; i < 30; ++i) EXPECT_EQ(v[i], i);
}

TEST(TqVector, InlineSlotsThenHeap) {
  TqVector<int, 4> v;
  EXPECT_EQ(v.capacity(), 4u);
  for (int i = 0; i < 4; ++i) v.push_back(i);
  EXPECT_TRUE(v.is_inline());
  v.push_back(4);
  EXPECT_FALSE(v.is_inline());
  EXPECT_EQ(v.capacity(), 8u);
  for (int i = 5; i < 9; ++i) v.push_back(i);
  EXPECT_EQ(v.capacity(), 12u);
  // One more than the capacity still takes the half-again step, 12 + 6 = 18, not exactly 13.
  v.reserve(13);
  EXPECT_EQ(v.capacity(), 18u);
}

TEST(TqVector, CopiesAndMovesOwnElements) {
  using Strings = TqVector<std::string, 4>;
  Strings small{"a", "b"};
  Strings big;
  for (int i = 0; i < 10; ++i) big.push_back(std::string(40, char('a' + i)));

  // small fits the four inline slots and big does not, so both kinds of storage are copied and
  // moved.
  for (Strings* source : {&small, &big}) {
    Strings copy(*source);
    EXPECT_EQ(copy, *source);
    EXPECT_NE(copy.data(), source->data());
    Strings moved(std::move(copy));
    EXPECT_EQ(moved, *source);
    EXPECT_TRUE(copy.empty());
    Strings assigned;
    assigned = moved;
    assigned = std::move(moved);
    EXPECT_EQ(assigned, *source);
  }
}

TEST(TqVector, PushBackOfOwnElementAcrossGrowth) {
  TqVector<std::string> v;
  for (int i = 0; i < 8; ++i) v.push_back(std::string(30, char('a' + i)));
  // The vector must be full here, or the next push would not reallocate.
  ASSERT_EQ(v.size(), v.capacity());
  v.push_back(v[0]);  // v[0] moves during the growth
  EXPECT_EQ(v.back(), std::string(30, 'a'));
}

TEST(TqVector, InsertEraseResizeKeepOrder) {
  TqVector<std::unique_ptr<int>, 4> v;
  for (int i = 0; i < 6; ++i) v.emplace_back(std::make_unique<int>(i));
  v.erase(v.begin() + 1);
  // The first erase left 0, 2, 3, 4, 5; this one drops 0 and 2.
  v.erase(v.begin(), v.begin() + 2);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(*v[0], 3);
  EXPECT_EQ(*v[2], 5);
  v.resize(5);
  EXPECT_EQ(v[4], nullptr);
  v.resize(1);
  EXPECT_EQ(*v.back(), 3);

  TqVector<int> w{1, 2, 4};
  w.insert(w.begin() + 2, 3);
  w.insert(w.end(), 5);
  w.insert(w.begin(), 0);
  EXPECT_EQ(w, (TqVector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
