/*
 * Checks MemoryStream together with the typed transfers of INxStream. A sample Record is written
 * to bytes and read back through the same ReadWrite, first whole and then cut at each shorter
 * length. The other tests feed small hand-made byte vectors to pin down the byte order, the
 * failure states and the values left in the arguments after a failure.
 */
#include "host/sdk/MemoryStream.h"

#include <gtest/gtest.h>

#include <limits>

#include "host/sdk/NxString.h"

namespace {

// One record of every transfer kind, written or read by the same code.
struct Record {
  uint8 byte = 0;
  int16 i16 = 0;
  int32 i32 = 0;
  uint32 u32 = 0;
  int64 i64 = 0;
  NxReal real = 0;
  bool flag = false;
  bool16 flag16 = kFalse;
  ClassID cls;
  NxString text;

  // The order of these calls is the byte layout. XferString stays last so that a cut anywhere in
  // the bytes also fails the text, which the truncation test relies on.
  void ReadWrite(INxStream* s) {
    s->XferByte(byte);
    s->XferInt16(i16);
    s->XferInt32(i32);
    s->XferUInt32(u32);
    s->XferInt64(i64);
    s->XferReal(real);
    s->XferBool(flag);
    s->XferBool(flag16);
    s->XferID(cls);
    s->XferString(text);
  }
};

Record Sample() {
  Record r;
  r.byte = 0xAB;
  r.i16 = -2;
  r.i32 = std::numeric_limits<int32>::min();
  r.u32 = 0xFFFFFFFFu;
  r.i64 = -1234567890123LL;
  r.real = -0.1;
  r.flag = true;
  r.flag16 = kTrue;
  r.cls = ClassID(0xBA01);
  // Seven UTF-16 units: four letters, a space, and a surrogate pair for the character above
  // U+FFFF.
  r.text = NxString(u"Caf\u00e9 \U0001F600");
  return r;
}

// Takes a copy because ReadWrite needs modifiable fields even when it writes.
std::vector<uint8> Written(Record r) {
  MemoryStream out;
  r.ReadWrite(&out);
  EXPECT_TRUE(out.IsGood());
  return out.GetBytes();
}

TEST(MemoryStream, RoundTripsEveryTransferKind) {
  const std::vector<uint8> bytes = Written(Sample());
  // 1 + 2 + 4 + 4 + 8 + 8 + 1 + 1 + 4 + (4 + 2 * 7 units)
  EXPECT_EQ(bytes.size(), 33u + 4u + 14u);
  MemoryStream in(bytes);
  ASSERT_TRUE(in.IsReading());
  Record r;
  r.ReadWrite(&in);
  EXPECT_EQ(in.GetState(), StreamState::kGood);
  EXPECT_EQ(in.Remaining(), 0u);
  const Record s = Sample();
  EXPECT_EQ(r.byte, s.byte);
  EXPECT_EQ(r.i16, s.i16);
  EXPECT_EQ(r.i32, s.i32);
  EXPECT_EQ(r.u32, s.u32);
  EXPECT_EQ(r.i64, s.i64);
  EXPECT_EQ(r.real, s.real);
  EXPECT_EQ(r.flag, s.flag);
  EXPECT_EQ(r.flag16, s.flag16);
  EXPECT_EQ(r.cls, s.cls);
  EXPECT_EQ(r.text, s.text);
  // Text read back is user text, never looked up as a key.
  EXPECT_FALSE(r.text.IsTranslatable());
}

TEST(MemoryStream, LittleEndianLayout) {
  MemoryStream out;
  int32 v = 0x01020304;
  out.XferInt32(v);
  bool flag = true;
  out.XferBool(flag);
  EXPECT_EQ(out.GetBytes(), (std::vector<uint8>{0x04, 0x03, 0x02, 0x01, 0x01}));
}

TEST(MemoryStream, EveryTruncationIsReportedAndReadsZeros) {
  const std::vector<uint8> bytes = Written(Sample());
  // Stops one short of the full size, since the complete input would read as kGood.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    MemoryStream in(std::vector<uint8>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
    Record r;
    r.ReadWrite(&in);
    EXPECT_EQ(in.GetState(), StreamState::kTruncated) << "cut at " << cut;
    // The last field always fails: it reads as nothing rather than as part of the text.
    EXPECT_TRUE(r.text.IsEmpty()) << "cut at " << cut;
  }
}

TEST(MemoryStream, ReadsAfterAFailureGiveZeros) {
  MemoryStream in(std::vector<uint8>{1, 2});
  int32 a = 7;
  // Four bytes are asked of two, so nothing is consumed. The next one-byte read would fit by size;
  // the failed state alone makes it give zero.
  in.XferInt32(a);
  EXPECT_EQ(a, 0);
  uint8 b = 9;
  in.XferByte(b);  // the two bytes are still there, but the stream has failed
  EXPECT_EQ(b, 0);
  EXPECT_EQ(in.GetState(), StreamState::kTruncated);
}

TEST(MemoryStream, BadData) {
  struct Case {
    const char* name;
    std::vector<uint8> bytes;
    bool readString;  // else a flag
  };
  // Four 0xFF bytes read as a count of -1, so no unit is read.
  const Case cases[] = {
      {"flag byte 2", {2}, false},
      {"flag byte 0xFF", {0xFF}, false},
      {"negative string count", {0xFF, 0xFF, 0xFF, 0xFF}, true},
  };
  for (const Case& c : cases) {
    MemoryStream in(c.bytes);
    if (c.readString) {
      NxString s("kept?");
      in.XferString(s);
      EXPECT_TRUE(s.IsEmpty()) << c.name;
    } else {
      // Starts true, so a false result shows that the rejected byte replaced it.
      bool flag = true;
      in.XferBool(flag);
      EXPECT_FALSE(flag) << c.name;
    }
    EXPECT_EQ(in.GetState(), StreamState::kBadData) << c.name;
  }
}

TEST(MemoryStream, HugeClaimedStringCountIsTruncationNotAllocation) {
  // Claims 2^31 - 1 units but holds one.
  MemoryStream in(std::vector<uint8>{0xFF, 0xFF, 0xFF, 0x7F, 'a', 0});
  NxString s;
  // The first unit reads well, the second finds no bytes and ends the loop, and the partial text
  // is dropped.
  in.XferString(s);
  EXPECT_EQ(in.GetState(), StreamState::kTruncated);
  EXPECT_TRUE(s.IsEmpty());
}

TEST(MemoryStream, EmptyTransfersOfEmptyBuffersMoveNothing) {
  std::vector<uint8> none;
  MemoryStream out;
  out.XferBytes(none.data(), 0);
  EXPECT_TRUE(out.GetBytes().empty());
  // The one-byte input shows that an empty read leaves the position alone.
  for (const std::vector<uint8>& bytes : {std::vector<uint8>{}, std::vector<uint8>{7}}) {
    MemoryStream in(bytes);
    in.XferBytes(none.data(), 0);
    EXPECT_EQ(in.GetState(), StreamState::kGood);
    EXPECT_EQ(in.Remaining(), bytes.size());
  }
}

TEST(MemoryStream, FirstFailureWins) {
  MemoryStream in(std::vector<uint8>{});
  int32 v = 0;
  // Four bytes from an empty input set kTruncated, which the later SetBadData must not replace.
  in.XferInt32(v);
  in.SetBadData();
  EXPECT_EQ(in.GetState(), StreamState::kTruncated);
}

}  // namespace
