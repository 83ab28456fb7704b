/*
 * Checks a single entry without the host: where its bytes are kept, what nil data does, and how
 * copies, moves and assignments change a reference count. A small counting object stands in for a
 * host object.
 */
#include "eyedropper/GenericTag.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

// A counted object that only counts.
class Counted final : public INxUnknown {
 public:
  INxUnknown* QueryInterface(const NxIID&) override { return nullptr; }
  void AddRef() override { ++refs; }
  // Nothing is deleted at zero, so the object can live on the stack and be read after the entries
  // are gone.
  void Release() override { --refs; }
  int refs = 1;
};

const char kBytes[] = "0123456789";

TEST(GenericTagTest, UpToFourBytesStayInlineLongerOnesTakeABufferOfTheirLength) {
  const struct {
    uint32 length;
    uint32 capacity;
  } cases[] = {{0, 0}, {3, 0}, {4, 0}, {5, 5}, {10, 10}};
  for (const auto& c : cases) {
    GenericTag tag(1, 2, c.length, kBytes, 0.0, nullptr, 3);
    EXPECT_EQ(tag.GetLength(), c.length);
    EXPECT_EQ(tag.GetCapacity(), c.capacity) << c.length;
    const auto* data = static_cast<const char*>(tag.GetData());
    const auto* self = reinterpret_cast<const char*>(&tag);
    // Inline bytes lie within the object's own address range, while a heap buffer lies outside it.
    const bool inside = data >= self && data < self + sizeof(GenericTag);
    EXPECT_EQ(inside, c.length <= GenericTag::kInlineBytes) << c.length;
    EXPECT_EQ(std::memcmp(data, kBytes, c.length), 0);
    char out[10] = {};
    tag.CopyData(out);
    EXPECT_EQ(std::memcmp(out, kBytes, c.length), 0);
  }
}

TEST(GenericTagTest, NilDataHoldsNoBytes) {
  GenericTag tag(1, 2, 8, nullptr, 0.0, nullptr, 3);
  EXPECT_EQ(tag.GetLength(), 0u);
  EXPECT_EQ(tag.GetCapacity(), 0u);
}

TEST(GenericTagTest, CopiesDuplicateBytesAndCountReferences) {
  Counted ref;
  {
    GenericTag tag(7, 1, 6, kBytes, 1.5, &ref, 6);
    EXPECT_EQ(ref.refs, 2);
    GenericTag copy(tag);
    EXPECT_EQ(ref.refs, 3);
    // Six bytes need a heap buffer, and two entries sharing one would both delete it.
    EXPECT_NE(copy.GetData(), tag.GetData());
    EXPECT_EQ(std::memcmp(copy.GetData(), kBytes, 6), 0);
    EXPECT_EQ(copy.GetTag(), 7u);
    EXPECT_EQ(copy.GetKind(), 1u);
    EXPECT_EQ(copy.GetReal(), 1.5);
    EXPECT_EQ(copy.GetType(), 6);
    EXPECT_EQ(copy.GetInterface(), &ref);

    GenericTag moved(std::move(copy));
    // A move hands the reference over without counting it again.
    EXPECT_EQ(ref.refs, 3);
    EXPECT_EQ(std::memcmp(moved.GetData(), kBytes, 6), 0);

    GenericTag other(8, 1, 2, kBytes, 0.0, nullptr, 2);
    other = tag;
    EXPECT_EQ(ref.refs, 4);
    EXPECT_EQ(other.GetLength(), 6u);
    // The temporary has no reference, so the one other took from tag is released, from 4 down to
    // 3.
    other = GenericTag(9, 1, 0, nullptr, 0.0, nullptr, 5);
    EXPECT_EQ(ref.refs, 3);
  }
  // At the end of the block tag and moved each release one, which leaves the count the object
  // started with.
  EXPECT_EQ(ref.refs, 1);
}

}  // namespace
