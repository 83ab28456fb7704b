/*
 * Keeps the current selection and answers questions about it. SelectItems and SelectText write the
 * state held in SelectionManager; the text selection, selected items and attribute suite on the
 * same boss hold none of their own and query the manager again on each call. Items and Story
 * compare the stored database with the front document's whenever they are asked, so a selection
 * disappears while another document is in front and shows again when its own returns.
 * DefineSelectionClasses has to run before a selection is asked for.
 */
#include "host/app/attributes/ActiveSelection.h"

#include "host/app/attributes/AttributeClassTable.h"
#include "host/app/attributes/AttributeHostIDs.h"
#include "host/app/attributes/PageAttributes.h"
#include "host/app/core/HostClasses.h"
#include "host/app/page/PageModel.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/IDocument.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/swatch/ISwatchUtils.h"
#include "host/sdk/swatch/SwatchIDs.h"

namespace {

// Gives null when the document utilities are missing or no document is in front, and the methods
// below take that as having no selection.
IDataBase* FrontDataBase() {
  InterfacePtr<IDocumentUtils> documents(static_cast<IDocumentUtils*>(UtilsBoss::QueryUtils(kDocumentUtilsInterfaceID)));
  InterfacePtr<IDocument> front(documents ? documents->QueryFrontDocument() : nullptr);
  return front ? ::GetDataBase(front.get()) : nullptr;
}

// The caller supplies the holder so that the queried reference lasts as long as the raw pointer is
// used; a local one would be released on return. The boss must carry kSelectionManagerInterfaceID,
// and the downcast relies on SelectionManager being the implementation registered for it.
SelectionManager* ManagerOf(INxUnknown* boss, InterfacePtr<ISelectionManager>& holder) {
  holder.reset(static_cast<ISelectionManager*>(boss->QueryInterface(kSelectionManagerInterfaceID)));
  return static_cast<SelectionManager*>(holder.get());
}

}  // namespace

// Answers for the front document even when nothing is selected.
IDataBase* SelectionManager::GetDataBase() const { return FrontDataBase(); }

// The first test keeps two null databases from counting as a match when nothing is stored and no
// document is in front. The empty list given otherwise is still bound to the front database.
UIDList SelectionManager::Items() const {
  return fItems.GetDataBase() && fItems.GetDataBase() == FrontDataBase() ? fItems : UIDList(FrontDataBase());
}

UIDRef SelectionManager::Story() const {
  return fStory.GetDataBase() && fStory.GetDataBase() == FrontDataBase() ? fStory : kInvalidUIDRef;
}

// A null result tells the caller that the interface does not suit the selection: text needs a
// story, the attribute suite at least one item. An insertion point, with start equal to end, still
// counts as text. Other interfaces, the selected items among them, are passed on even when nothing
// is selected.
INxUnknown* SelectionManager::QuerySelectionInterface(const NxIID& iid) {
  if (iid == kTextSelectionInterfaceID && !Story().IsValid()) return nullptr;
  if (iid == kGraphicAttributeSuiteInterfaceID && Items().IsEmpty()) return nullptr;
  return fBoss->QueryInterface(iid);
}

// Clears items and text alike. Both Select methods call this first, so the two kinds are never
// held together.
void SelectionManager::DeselectAll(bool16) {
  fItems = UIDList();
  fStory = kInvalidUIDRef;
  fStart = fEnd = 0;
}

void SelectionManager::SelectItems(const UIDList& items) {
  DeselectAll(kTrue);
  fItems = items;
}

void SelectionManager::SelectText(const UIDRef& textModel, int32 start, int32 end) {
  DeselectAll(kTrue);
  fStory = textModel;
  fStart = start;
  fEnd = end;
}

ActiveSelectionUtils::~ActiveSelectionUtils() {
  if (fManager) fManager->Release();
}

// The manager is made on the first request that finds a front document, then kept. fManager owns
// the reference from CreateObject, and AddRef gives the caller another one to release. Without a
// front document the answer is null, but an existing manager keeps its state.
ISelectionManager* ActiveSelectionUtils::QueryActiveSelection() const {
  if (!FrontDataBase()) return nullptr;
  if (!fManager) fManager = static_cast<ISelectionManager*>(CreateObject(kSelectionManagerClass, kSelectionManagerInterfaceID));
  if (fManager) fManager->AddRef();
  return fManager;
}

// Asks for the story as kNxUnknownInterfaceID, leaving the caller to query the interface it needs;
// null when no text is selected in the front document.
INxUnknown* TextSelection::QueryStory() const {
  InterfacePtr<ISelectionManager> holder;
  const UIDRef story = ManagerOf(fBoss, holder)->Story();
  return story.IsValid() ? story.GetDataBase()->Instantiate(story.GetUID(), kNxUnknownInterfaceID) : nullptr;
}

// Start and end come back as stored, without the front-document check that Story makes, so they
// have a meaning only while QueryStory gives a story.
int32 TextSelection::GetStart() const {
  InterfacePtr<ISelectionManager> holder;
  return ManagerOf(fBoss, holder)->Start();
}

int32 TextSelection::GetEnd() const {
  InterfacePtr<ISelectionManager> holder;
  return ManagerOf(fBoss, holder)->End();
}

// Replaces whatever the caller's list held; nothing is appended to it.
void SelectedItems::GetSelectedItems(UIDList& items, INxUnknown*, int32, int32) const {
  InterfacePtr<ISelectionManager> holder;
  items = ManagerOf(fBoss, holder)->Items();
}

// One suitable item is enough: with three items of which only the second takes graphic attributes,
// the loop ends at index 1 with kTrue. ApplyAttributesToItems is stricter and needs every item to
// take them.
bool16 GraphicAttributeSuite::CanApplyAttribute(const ClassID& cls) const {
  if (!FindAttributeClass(cls)) return kFalse;
  const UIDList items = GetTargetItems();
  for (int32 i = 0; i < items.Length(); ++i)
    if (pageattr::TakesGraphicAttributes(items.GetDataBase(), items.At(i))) return kTrue;
  return kFalse;
}

UIDList GraphicAttributeSuite::GetTargetItems() const {
  InterfacePtr<ISelectionManager> holder;
  return ManagerOf(fBoss, holder)->Items();
}

bool16 TextSelectionUtils::IsTextSelectionStory(const UIDRef& object) const {
  InterfacePtr<IActiveSelectionUtils> utils(static_cast<IActiveSelectionUtils*>(UtilsBoss::QueryUtils(kActiveSelectionUtilsInterfaceID)));
  InterfacePtr<ISelectionManager> selection(utils ? utils->QueryActiveSelection() : nullptr);
  InterfacePtr<ISelectionManager> holder;
  // The order matters: selection is tested before its pointer goes to ManagerOf, and IsValid keeps
  // an invalid object from equalling the kInvalidUIDRef that Story gives when no text is selected.
  return selection && object.IsValid() && ManagerOf(selection.get(), holder)->Story() == object ? kTrue : kFalse;
}

// Locking counts only in a strict test. A locked item gives kFalse otherwise, and so does an
// object that PageModel does not find.
bool16 ItemSelectionTest::Test(bool16 strict) const {
  const PageObject* object = PageModel::Find(::GetDataBase(fBoss), ::GetUID(fBoss));
  return strict && object && object->attributes.locked ? kTrue : kFalse;
}

// Uses find because operator[] would insert an entry and cannot be called in a const method.
NxString ShortcutUtils::GetToolShortcutText(const ClassID& toolClass, int32, bool16) const {
  const auto it = fShortcuts.find(toolClass.Get());
  return it == fShortcuts.end() ? NxString() : it->second;
}

// Empty text removes the entry, so a cleared shortcut reads the same as one that was never set.
void ShortcutUtils::SetToolShortcut(const ClassID& toolClass, const NxString& text) {
  if (text.IsEmpty())
    fShortcuts.erase(toolClass.Get());
  else
    fShortcuts[toolClass.Get()] = text;
}

void DefineSelectionClasses() {
  RegisterHost<SelectionManager>(kSelectionManagerImpl);
  RegisterHost<ActiveSelectionUtils>(kActiveSelectionUtilsImpl);
  RegisterHost<TextSelection>(kTextSelectionImpl);
  RegisterHost<SelectedItems>(kSelectedItemsImpl);
  RegisterHost<GraphicAttributeSuite>(kGraphicAttributeSuiteImpl);
  RegisterHost<TextSelectionUtils>(kTextSelectionUtilsImpl);
  RegisterHost<ItemSelectionTest>(kItemSelectionTestImpl);
  RegisterHost<ShortcutUtils>(kShortcutUtilsImpl);
  // The four interfaces have to stay on one boss, since ManagerOf reaches the manager by querying
  // the boss of whichever interface was called.
  ClassTable::Define({kSelectionManagerClass, "kSelectionManagerClass", kInvalidClass,
                      {{kSelectionManagerInterfaceID, kSelectionManagerImpl},
                       {kTextSelectionInterfaceID, kTextSelectionImpl},
                       {kSelectedItemsInterfaceID, kSelectedItemsImpl},
                       {kGraphicAttributeSuiteInterfaceID, kGraphicAttributeSuiteImpl}}});
  // kUtilsClass and the page item classes are defined elsewhere; AddIn only adds an interface to
  // them.
  ClassTable::AddIn(kUtilsClass, {kActiveSelectionUtilsInterfaceID, kActiveSelectionUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kTextSelectionUtilsInterfaceID, kTextSelectionUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kShortcutUtilsInterfaceID, kShortcutUtilsImpl});
  for (const ClassID& item : {kGraphicFrameClass, kTextFrameClass, kInlineClass, kTableFrameClass, kGroupClass})
    ClassTable::AddIn(item, {kItemSelectionTestInterfaceID, kItemSelectionTestImpl});
}
