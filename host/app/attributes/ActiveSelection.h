// The active selection: one selection manager (kSelectionManagerClass) per
// session, reached through the utilities 90371 (kActiveSelectionUtilsImpl).
// It holds page items or a text range of the front document; what it holds
// of a document that is no longer the front one reads as nothing. On the
// manager's boss: the text selection (723), the selected items (118830) and
// the graphic-attribute suite (28210). Utilities 48925 tell a story that a
// text selection lies in; 11344 on page items answers for locked items;
// 90379 keeps the tools' shortcuts. Main thread only.
#pragma once

#include <map>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/attr/IActiveSelectionUtils.h"
#include "host/sdk/attr/IShortcutUtils.h"

class SelectionManager final : public CNxUnknown<ISelectionManager> {
 public:
  explicit SelectionManager(INxUnknown* boss) : CNxUnknown<ISelectionManager>(boss) {}
  IDataBase* GetDataBase() const override;
  INxUnknown* QuerySelectionInterface(const NxIID& iid) override;
  void DeselectAll(bool16 announce) override;
  void SelectItems(const UIDList& items) override;
  void SelectText(const UIDRef& textModel, int32 start, int32 end) override;

  // What is selected now (empty lists and kInvalidUIDRef when the document is not the front one).
  UIDList Items() const;
  UIDRef Story() const;
  int32 Start() const { return fStart; }
  int32 End() const { return fEnd; }

 private:
  UIDList fItems;
  UIDRef fStory;
  int32 fStart = 0;
  int32 fEnd = 0;
};

class ActiveSelectionUtils final : public CNxUnknown<IActiveSelectionUtils> {
 public:
  explicit ActiveSelectionUtils(INxUnknown* boss) : CNxUnknown<IActiveSelectionUtils>(boss) {}
  ~ActiveSelectionUtils() override;
  ISelectionManager* QueryActiveSelection() const override;

 private:
  mutable ISelectionManager* fManager = nullptr;
};

class TextSelection final : public CNxUnknown<ITextSelection> {
 public:
  explicit TextSelection(INxUnknown* boss) : CNxUnknown<ITextSelection>(boss) {}
  INxUnknown* QueryStory() const override;
  int32 GetStart() const override;
  int32 GetEnd() const override;
};

class SelectedItems final : public CNxUnknown<ISelectedItems> {
 public:
  explicit SelectedItems(INxUnknown* boss) : CNxUnknown<ISelectedItems>(boss) {}
  void GetSelectedItems(UIDList& items, INxUnknown* caller, int32 scope, int32 purpose) const override;
};

class GraphicAttributeSuite final : public CNxUnknown<IGraphicAttributeSuite> {
 public:
  explicit GraphicAttributeSuite(INxUnknown* boss) : CNxUnknown<IGraphicAttributeSuite>(boss) {}
  bool16 CanApplyAttribute(const ClassID& cls) const override;
  UIDList GetTargetItems() const override;
};

class TextSelectionUtils final : public CNxUnknown<ITextSelectionUtils> {
 public:
  explicit TextSelectionUtils(INxUnknown* boss) : CNxUnknown<ITextSelectionUtils>(boss) {}
  bool16 IsTextSelectionStory(const UIDRef& object) const override;
};

class ItemSelectionTest final : public CNxUnknown<IItemSelectionTest> {
 public:
  explicit ItemSelectionTest(INxUnknown* boss) : CNxUnknown<IItemSelectionTest>(boss) {}
  bool16 Test(bool16 strict) const override;
};

class ShortcutUtils final : public CNxUnknown<IShortcutUtils> {
 public:
  explicit ShortcutUtils(INxUnknown* boss) : CNxUnknown<IShortcutUtils>(boss) {}
  NxString GetToolShortcutText(const ClassID& toolClass, int32 context, bool16 withMenu) const override;
  void SetToolShortcut(const ClassID& toolClass, const NxString& text) override;

 private:
  std::map<uint32, NxString> fShortcuts;
};

void DefineSelectionClasses();
