// The options tree's shape as the module's adapter answers it through the
// host, under each kind of locale.
#include <vector>

#include "eyedropper/AttributeGroups.h"
#include "eyedropper/AttributeNodeID.h"
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "host/sdk/widget/ITreeView.h"

namespace {

// Creates the adapter through the host by boss and interface ID, so the registration is exercised
// along with the tree logic.
class EyeDropperTreeViewAdapterTest : public EyeDropperHostTest {
 protected:
  // The EXPECT here records a failure but does not stop the test, so callers assert the pointer
  // again before using it.
  InterfacePtr<ITreeViewHierarchyAdapter> Adapter() {
    auto adapter = host.CreateObject<ITreeViewHierarchyAdapter>(kAttributeTreeWidgetBoss,
                                                                 kTreeViewHierarchyAdapterInterfaceID);
    EXPECT_TRUE(adapter);
    return adapter;
  }
};

// Walks the whole tree for each locale word and checks that child, index and parent answers agree
// in both directions.
TEST_F(EyeDropperTreeViewAdapterTest, BranchesAndLeavesByFeatureByte) {
  const struct {
    uint16 firstWord;
    std::vector<int32> categories;
  } locales[] = {
      {0x0000, {0, 1, 2, 3, 4}},
      {0x0001, {0, 1, 2, 3, 4, 5, 6}},
      {0x0003, {0, 1, 2, 3, 4, 7, 8}},
      {0x0002, {0, 1, 2, 3, 4}},
      {0x00FF, {0, 1, 2, 3, 4}},
      {0x0201, {0, 1, 2, 3, 4, 5, 6}},  // the high byte plays no part
  };
  for (const auto& locale : locales) {
    SCOPED_TRACE(testing::Message() << "locale " << std::hex << locale.firstWord);
    // The locale must be set before the tree is asked anything, since the adapter reads the
    // feature byte during its calls.
    host.SetLocale(locale.firstWord);
    auto adapter = Adapter();
    ASSERT_TRUE(adapter);
    const NodeID root = adapter->GetRootNode();
    EXPECT_EQ(root, AttributeNodeID::Root());
    EXPECT_EQ(adapter->GetDefaultRootNode(), root);
    EXPECT_EQ(adapter->GetParentNode(root), kInvalidNodeID);
    EXPECT_TRUE(adapter->IsAdapterOption());

    const int32 shown = static_cast<int32>(locale.categories.size());
    // Asserted, not just expected, because the loop below uses the same count to index the
    // category list. The next two checks probe one past the end and one before the start.
    ASSERT_EQ(adapter->GetNumChildren(root), shown);
    EXPECT_EQ(adapter->GetNthChild(root, shown), kInvalidNodeID);
    EXPECT_EQ(adapter->GetNthChild(root, -1), kInvalidNodeID);
    for (int32 n = 0; n < shown; ++n) {
      // Position and category differ only past the general five: for 0x0003, position 5 is
      // category 7, and GetChildIndex must turn 7 back into 5.
      const int32 c = locale.categories[n];
      const NodeID branch = adapter->GetNthChild(root, n);
      EXPECT_EQ(branch, AttributeNodeID::Branch(c)) << n;
      EXPECT_EQ(adapter->GetChildIndex(root, branch), n) << n;
      EXPECT_EQ(adapter->GetParentNode(branch), root);
      const int32 rows = static_cast<int32>(gAttributeGroupCounts[c]);
      ASSERT_EQ(adapter->GetNumChildren(branch), rows) << c;
      EXPECT_EQ(adapter->GetNthChild(branch, rows), kInvalidNodeID) << c;
      for (int32 r = 0; r < rows; ++r) {
        const NodeID leaf = adapter->GetNthChild(branch, r);
        const auto* node = NodeCast<AttributeNodeID>(leaf);
        ASSERT_TRUE(node) << c << " " << r;
        // Compares the leaf's group ID with the table entry at the same row, so a leaf with the
        // right row but another group's ID fails.
        EXPECT_EQ(node->GetGroupID(), gAttributeGroupTables[c][r].id);
        EXPECT_EQ(adapter->GetChildIndex(branch, leaf), r);
        EXPECT_EQ(adapter->GetParentNode(leaf), branch);
        EXPECT_EQ(adapter->GetNumChildren(leaf), 0);
        EXPECT_EQ(adapter->GetNthChild(leaf, 0), kInvalidNodeID);
        // A leaf is no child of another branch, nor of the root.
        EXPECT_EQ(adapter->GetChildIndex(root, leaf), -1);
        // Picks branch 1 when c is 0 and branch 0 otherwise, so the parent asked about is a
        // different one.
        EXPECT_EQ(adapter->GetChildIndex(AttributeNodeID::Branch(c == 0 ? 1 : 0), leaf), -1);
      }
    }
    // Branches the locale does not show have no place under the root.
    for (int32 c = 0; c < static_cast<int32>(kAttributeCategoryCount); ++c) {
      bool listed = false;
      for (int32 s : locale.categories) listed = listed || s == c;
      if (!listed) {
        EXPECT_EQ(adapter->GetChildIndex(root, AttributeNodeID::Branch(c)), -1) << c;
      }
    }
  }
}

// Every query must treat a bad node as absent, whether it is passed as the parent or as the child.
TEST_F(EyeDropperTreeViewAdapterTest, ForeignAndOutOfRangeNodesAreAbsent) {
  host.SetLocale(0x0001);
  auto adapter = Adapter();
  ASSERT_TRUE(adapter);
  const NodeID root = adapter->GetRootNode();
  // Covers an invalid node, a node of another type, categories 9 and -5, and the first fill
  // group's ID paired with rows 4 and 1 instead of row 0.
  const NodeID absent[] = {
      kInvalidNodeID,
      IntNodeID::Create(2),
      NodeID(new AttributeNodeID(kInvalidWidgetID, 9, -1)),
      NodeID(new AttributeNodeID(kInvalidWidgetID, -5, -1)),
      NodeID(new AttributeNodeID(gFillAttributeGroups[0].id, 1, 4)),
      NodeID(new AttributeNodeID(gFillAttributeGroups[0].id, 1, 1)),
  };
  for (const NodeID& node : absent) {
    SCOPED_TRACE(node.IsValid() ? node.Get()->GetDescription() : "invalid");
    EXPECT_EQ(adapter->GetParentNode(node), kInvalidNodeID);
    EXPECT_EQ(adapter->GetNumChildren(node), 0);
    EXPECT_EQ(adapter->GetNthChild(node, 0), kInvalidNodeID);
    EXPECT_EQ(adapter->GetChildIndex(node, AttributeNodeID::Leaf(1, 0)), -1);
    EXPECT_EQ(adapter->GetChildIndex(root, node), -1);
    EXPECT_EQ(adapter->GetChildIndex(AttributeNodeID::Branch(1), node), -1);
  }
}

}  // namespace
