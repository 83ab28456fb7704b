// Tree views: node ids, the hierarchy adapter and widget manager a tree
// widget's boss carries, the node id on each row, and the tree's update and
// selection operations. The tree asks the adapter for nodes and the widget
// manager for a row per shown node; rows belong to the tree. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/INxStream.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/widget/WidgetIDs.h"

using NodeIDType = int32;
constexpr NodeIDType kInvalidNodeType = 0;
constexpr NodeIDType kIntNodeIDType = 6;

// One node's id; the tree compares, copies and streams it without knowing
// what it holds. Compare is called only with a node of the same type.
class NodeIDClass {
 public:
  virtual ~NodeIDClass() = default;
  virtual NodeIDType GetNodeType() const = 0;
  // -1, 0 or 1.
  virtual int32 Compare(const NodeIDClass* other) const = 0;
  virtual NodeIDClass* Clone() const = 0;
  virtual void Read(INxStream* stream) = 0;
  virtual void Write(INxStream* stream) const = 0;
  virtual std::string GetDescription() const { return "node of type " + std::to_string(GetNodeType()); }
};

// A node id as a value: owns its NodeIDClass (nil: kInvalidNodeID).
class NodeID {
 public:
  NodeID() = default;
  // Takes ownership.
  explicit NodeID(NodeIDClass* node) : fNode(node) {}
  NodeID(const NodeID& other) : fNode(other.fNode ? other.fNode->Clone() : nullptr) {}
  NodeID(NodeID&&) noexcept = default;
  NodeID& operator=(const NodeID& other) {
    if (this != &other) fNode.reset(other.fNode ? other.fNode->Clone() : nullptr);
    return *this;
  }
  NodeID& operator=(NodeID&&) noexcept = default;

  bool IsValid() const { return fNode != nullptr; }
  NodeIDType GetNodeType() const { return fNode ? fNode->GetNodeType() : kInvalidNodeType; }
  const NodeIDClass* Get() const { return fNode.get(); }
  // Nodes of different types order by type; invalid nodes first.
  int32 Compare(const NodeID& other) const {
    const NodeIDType a = GetNodeType(), b = other.GetNodeType();
    if (a != b) return a < b ? -1 : 1;
    return fNode ? fNode->Compare(other.fNode.get()) : 0;
  }
  friend bool operator==(const NodeID& a, const NodeID& b) { return a.Compare(b) == 0; }
  friend bool operator!=(const NodeID& a, const NodeID& b) { return a.Compare(b) != 0; }
  friend bool operator<(const NodeID& a, const NodeID& b) { return a.Compare(b) < 0; }

 private:
  std::unique_ptr<NodeIDClass> fNode;
};

inline const NodeID kInvalidNodeID{};

// The node as T when its type is T's, else nil.
template <class T>
const T* NodeCast(const NodeID& node) {
  return node.GetNodeType() == T::kNodeType ? static_cast<const T*>(node.Get()) : nullptr;
}

// The host's node of one int32 (node type 6), compared by value, streamed as one int32.
class IntNodeID final : public NodeIDClass {
 public:
  static constexpr NodeIDType kNodeType = kIntNodeIDType;
  static NodeID Create(int32 value) { return NodeID(new IntNodeID(value)); }

  explicit IntNodeID(int32 value = 0) : fValue(value) {}
  int32 Get() const { return fValue; }
  NodeIDType GetNodeType() const override { return kNodeType; }
  int32 Compare(const NodeIDClass* other) const override {
    const int32 b = static_cast<const IntNodeID*>(other)->fValue;
    return fValue < b ? -1 : (fValue > b ? 1 : 0);
  }
  NodeIDClass* Clone() const override { return new IntNodeID(fValue); }
  void Read(INxStream* stream) override { stream->XferInt32(fValue); }
  void Write(INxStream* stream) const override {
    int32 v = fValue;
    stream->XferInt32(v);
  }

 private:
  int32 fValue;
};

// kTreeViewHierarchyAdapterInterfaceID: the tree's shape.
class ITreeViewHierarchyAdapter : public INxUnknown {
 public:
  virtual NodeID GetRootNode() const = 0;
  virtual NodeID GetDefaultRootNode() const = 0;
  virtual NodeID GetParentNode(const NodeID& node) const = 0;
  virtual int32 GetNumChildren(const NodeID& node) const = 0;
  virtual bool16 IsAdapterOption() const = 0;
  virtual NodeID GetNthChild(const NodeID& parent, const int32& nth) const = 0;
  virtual int32 GetChildIndex(const NodeID& parent, const NodeID& child) const = 0;
};

// kTreeViewWidgetMgrInterfaceID: rows for nodes.
class ITreeViewWidgetMgr : public INxUnknown {
 public:
  // A new row for the node, AddRef'd for the caller; nil when none can be made.
  virtual IControlView* CreateWidgetForNode(const NodeID& node) const = 0;
  // Rows of one type are reused for one another.
  virtual WidgetID GetWidgetTypeForNode(const NodeID& node) const = 0;
  // Fills the row for the node; message is the host's reason (0: shown).
  virtual bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const = 0;
  // The width rows should take (the tree's frame width).
  virtual NxReal GetTreeViewWidth() const = 0;
};

// The base of a module's widget manager: ApplyNodeIDToWidget stores the node
// in the row's ITreeNodeIDData; GetTreeViewWidth reads the tree's frame.
class HOST_SDK_API CTreeViewWidgetMgr : public CNxUnknown<ITreeViewWidgetMgr> {
 public:
  explicit CTreeViewWidgetMgr(INxUnknown* boss) : CNxUnknown<ITreeViewWidgetMgr>(boss) {}
  bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const override;
  NxReal GetTreeViewWidth() const override;
};

// kTreeNodeIDDataInterfaceID, on a row: the node it shows.
class ITreeNodeIDData : public INxUnknown {
 public:
  virtual void Set(const NodeID& node) = 0;
  virtual const NodeID& Get() const = 0;
};

// kTreeViewNodeUpdateInterfaceID, on a tree: rebuild every row, refill one
// node's row, tell the tree its dialog was cancelled.
class ITreeViewNodeUpdate : public INxUnknown {
 public:
  virtual void RebuildTree(int32 flags = 0) = 0;
  // Fills the node's row again through the widget manager (no row: nothing).
  virtual void RefreshNode(const NodeID& node, int32 flags = 0, int32 message = 0) = 0;
  virtual void NotifyCancel(int32 flags = 0) = 0;
};

// kTreeViewSelectionInterfaceID, on a tree. Selecting announces
// kTreeSelectionChangedMessage when notify is kTrue.
class ITreeViewSelection : public INxUnknown {
 public:
  virtual void ClearSelection(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual void Select(const NodeID& node, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
  virtual bool16 IsSelected(const NodeID& node) const = 0;
  virtual int32 GetSelectionCount() const = 0;
};

// kMouseRollOverInterfaceID, on a row: told when the pointer enters it.
class IMouseRollOver : public INxUnknown {
 public:
  struct RollOverRecord {
    INxUnknown* object = nullptr;
    int32 value = 0;
  };
  virtual void RolledOver() = 0;
  virtual void RolledOff() = 0;
  virtual void RollOverPaused() = 0;
  virtual bool16 IsRollOverEnabled() const = 0;
  virtual RollOverRecord GetRollOverRecord() const = 0;
};
