/*
 * Checks the order, the byte layout and the validity rules of the tree's nodes against the real
 * group tables. Written and ReadBack send a node through a memory stream, which lets a test cut or
 * forge the bytes in between. AsAttributeNode is the judge of whether a result still counts as a
 * node.
 */
#include "eyedropper/AttributeNodeID.h"

#include <gtest/gtest.h>

#include <vector>

#include "eyedropper/AttributeGroups.h"
#include "host/sdk/MemoryStream.h"

namespace {

std::vector<uint8> Written(const NodeID& node) {
  MemoryStream out;
  node.Get()->Write(&out);
  return out.GetBytes();
}

// Reads bytes into a node that starts as the stroke branch.
AttributeNodeID ReadBack(std::vector<uint8> bytes) {
  // Starting from a valid branch means a Read that left the fields untouched would still give a
  // node of a kind and fail the short-stream test.
  AttributeNodeID node(kInvalidWidgetID, 0, -1);
  MemoryStream in(std::move(bytes));
  node.Read(&in);
  return node;
}

TEST(AttributeNodeIDTest, OrdersByCategoryThenRowThenGroup) {
  // Each node sorts before the next one.
  const AttributeNodeID ordered[] = {
      {kInvalidWidgetID, -1, -1},          // root
      {WidgetID(0xFFFFFFFF), 0, -1},       // category first, then row
      {WidgetID(5), 0, 0},
      {WidgetID(6), 0, 0},                 // group id last, unsigned
      {WidgetID(0x80000000), 0, 0},
      {WidgetID(1), 0, 1},
      {kInvalidWidgetID, 1, -1},
  };
  for (std::size_t i = 0; i < std::size(ordered); ++i) {
    EXPECT_EQ(ordered[i].Compare(&ordered[i]), 0) << i;
    // Starting at i + 1 compares each pair once, in both directions, so the order must be
    // antisymmetric and hold beyond neighbours.
    for (std::size_t j = i + 1; j < std::size(ordered); ++j) {
      EXPECT_EQ(ordered[i].Compare(&ordered[j]), -1) << i << " " << j;
      EXPECT_EQ(ordered[j].Compare(&ordered[i]), 1) << j << " " << i;
    }
  }
}

TEST(AttributeNodeIDTest, EveryNodeOfTheTablesSurvivesCloneAndStream) {
  std::vector<NodeID> nodes{AttributeNodeID::Root()};
  for (int32 c = 0; c < static_cast<int32>(kAttributeCategoryCount); ++c) {
    nodes.push_back(AttributeNodeID::Branch(c));
    for (int32 r = 0; r < static_cast<int32>(gAttributeGroupCounts[c]); ++r) nodes.push_back(AttributeNodeID::Leaf(c, r));
  }
  for (const NodeID& node : nodes) {
    ASSERT_TRUE(AsAttributeNode(node));
    EXPECT_EQ(NodeID(node), node);
    const std::vector<uint8> bytes = Written(node);
    // Three 32-bit values of four bytes each.
    EXPECT_EQ(bytes.size(), 12u);
    AttributeNodeID back = ReadBack(bytes);
    // Compare looks at all three fields, so 0 means that group, category and row all came back.
    EXPECT_EQ(back.Compare(node.Get()), 0) << node.Get()->GetDescription();
  }
  // The group id first, then category and row.
  const std::vector<uint8> leaf = Written(AttributeNodeID::Leaf(kAttributeCategoryFill, 1));
  const uint32 group = gFillAttributeGroups[1].id.Get();
  // Each value is written low byte first: category 1 and row 1 both become 1, 0, 0, 0.
  EXPECT_EQ(leaf, (std::vector<uint8>{uint8(group), uint8(group >> 8), uint8(group >> 16), uint8(group >> 24), 1, 0, 0, 0,
                                      1, 0, 0, 0}));
}

TEST(AttributeNodeIDTest, NodesOutsideTheTablesAreOfNoKind) {
  const uint32 strokeFirst = gStrokeAttributeGroups[0].id.Get();
  const struct {
    AttributeNodeID node;
    const char* what;
  } cases[] = {
      {{kInvalidWidgetID, 9, -1}, "category past the tables"},
      {{kInvalidWidgetID, -2, -1}, "negative category"},
      {{kInvalidWidgetID, -1, 0}, "root with a row"},
      {{WidgetID(strokeFirst), 0, -1}, "branch with a group id"},
      {{gFillAttributeGroups[3].id, 1, 4}, "row past the fill table"},
      {{WidgetID(strokeFirst), 0, 1}, "group id of another row"},
      {{WidgetID(strokeFirst), 9, 0}, "leaf of no category"},
  };
  for (const auto& c : cases) {
    // Clone gives the NodeID a heap object of its own, since the case's node is a member of the
    // array.
    EXPECT_FALSE(AsAttributeNode(NodeID(c.node.Clone()))) << c.what;
  }
  // The fill table has rows 0 to 3, so 4 is the first row past it.
  EXPECT_FALSE(AttributeNodeID::Leaf(kAttributeCategoryFill, 4).IsValid());
  EXPECT_FALSE(AttributeNodeID::Leaf(9, 0).IsValid());
  // A node of another type must be turned away before its fields are looked at.
  EXPECT_FALSE(AsAttributeNode(IntNodeID::Create(0)));
  EXPECT_FALSE(AsAttributeNode(kInvalidNodeID));
}

TEST(AttributeNodeIDTest, AShortStreamLeavesANodeOfNoKind) {
  // Row 0: a short stream's zeros would make a valid row of it.
  const std::vector<uint8> whole = Written(AttributeNodeID::Leaf(kAttributeCategoryCharacter, 0));
  // Sizes 0, 4 and 8 end between two fields; 11 ends inside the row, the last one.
  for (std::size_t size : {0u, 4u, 8u, 11u}) {
    AttributeNodeID back = ReadBack(std::vector<uint8>(whole.begin(), whole.begin() + size));
    EXPECT_FALSE(AsAttributeNode(NodeID(back.Clone()))) << size << " bytes";
  }
  // Bytes of a row the tables do not have read as they are, and count as absent.
  MemoryStream out;
  // This stream is complete, so Read keeps row 40; only the table check in AsAttributeNode rejects
  // it.
  AttributeNodeID(gFillAttributeGroups[0].id, 1, 40).Write(&out);
  AttributeNodeID far = ReadBack(out.GetBytes());
  EXPECT_EQ(far.GetRow(), 40);
  EXPECT_FALSE(AsAttributeNode(NodeID(far.Clone())));
}

}  // namespace
