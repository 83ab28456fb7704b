/*
 * Implements the styles of a document and the per-kind lists that hold them. Access to a list goes
 * through Styles, which makes the kind's root style the first time it finds the list empty; Remove
 * is the exception and works on the stored lists directly. NewStyle makes the object in the
 * database, fills it in and then appends it to the list found on the document workspace.
 * DefineStyleClasses ties these implementations to their classes.
 */
#include "host/app/attributes/StyleObjects.h"

#include "host/app/attributes/AttributeHostIDs.h"
#include "host/app/core/HostClasses.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/runtime/ClassTable.h"

namespace {

StyleInfo* StyleOf(IDataBase* db, UID uid, InterfacePtr<IStyleInfo>& holder) {
  return swatch::Object<StyleInfo>(db, uid, kStyleInfoInterfaceID, holder);
}

}  // namespace

void StyleInfo::SetUp(Kind kind, const NxString& name, UID parent, const AttributeBossList& attributes) {
  fKind = kind;
  fName = name;
  fParent = parent;
  fAttributes = attributes;
}

std::vector<UID>& StyleList::Styles(IStyleInfo::Kind kind) const {
  // Slot 0 holds the character styles, slot 1 the paragraph styles. The lists are mutable, so even
  // a const query such as GetStyleCount can add the root to the database.
  std::vector<UID>& styles = fStyles[kind == IStyleInfo::kCharacterStyle ? 0 : 1];
  if (styles.empty()) {
    // The root of each kind, made on first use as every document has one.
    IDataBase* db = GetDataBase(fBoss);
    const UID root = db ? db->NewUID(kStyleClass) : kInvalidUID;
    InterfacePtr<IStyleInfo> holder;
    if (StyleInfo* style = StyleOf(db, root, holder)) {
      // The root has no parent, which is what ends a walk up the parents.
      style->SetUp(kind, NxString(kind == IStyleInfo::kCharacterStyle ? u"[None]" : u"[Basic Paragraph]"),
                   kInvalidUID, AttributeBossList());
      // Listed only once it is set up; if the object could not be made, the list stays empty and
      // the next call tries again.
      styles.push_back(root);
    }
  }
  return styles;
}

int32 StyleList::GetStyleCount(IStyleInfo::Kind kind) const { return static_cast<int32>(Styles(kind).size()); }

UID StyleList::GetNthStyle(IStyleInfo::Kind kind, int32 index) const {
  const std::vector<UID>& styles = Styles(kind);
  return index >= 0 && index < static_cast<int32>(styles.size()) ? styles[static_cast<std::size_t>(index)]
                                                                  : kInvalidUID;
}

UID StyleList::FindStyle(IStyleInfo::Kind kind, const NxString& name) const {
  IDataBase* db = GetDataBase(fBoss);
  for (UID uid : Styles(kind)) {
    InterfacePtr<IStyleInfo> holder;
    if (StyleInfo* style = StyleOf(db, uid, holder); style && style->GetName() == name) return uid;
  }
  return kInvalidUID;
}

// Relies on the root being made before anything is appended, which puts it at index 0.
UID StyleList::Root(IStyleInfo::Kind kind) const { return GetNthStyle(kind, 0); }

void StyleList::Append(IStyleInfo::Kind kind, UID style) { Styles(kind).push_back(style); }

void StyleList::Remove(UID style) {
  for (std::vector<UID>& styles : fStyles)
    for (auto it = styles.begin(); it != styles.end(); ++it)
      if (*it == style) {
        // Erasing invalidates the iterator, so the search ends here; a style is taken out once,
        // from the first list that has it.
        styles.erase(it);
        return;
      }
}

UID DefaultStyle::GetDefaultStyle() const {
  // Works because the style list sits on the same workspace object as this interface.
  InterfacePtr<IStyleList> list(fBoss, kStyleListInterfaceID);
  return list ? static_cast<StyleList*>(list.get())->Root(IStyleInfo::kParagraphStyle) : kInvalidUID;
}

namespace styles {

// The result is borrowed from holder and must not be used after holder is released or reset.
StyleList* ListOf(IDataBase* db, InterfacePtr<IStyleList>& holder) {
  holder.reset(static_cast<IStyleList*>(swatch::QueryDocWorkspace(db, kStyleListInterfaceID)));
  return static_cast<StyleList*>(holder.get());
}

UID NewStyle(IDataBase* db, IStyleInfo::Kind kind, const NxString& name, UID parent,
             const AttributeBossList& attributes) {
  InterfacePtr<IStyleList> listHolder;
  StyleList* list = ListOf(db, listHolder);
  // Checked before NewUID, so a database without a style list does not gain an unlisted style.
  if (!list) return kInvalidUID;
  const UID uid = db->NewUID(kStyleClass);
  InterfacePtr<IStyleInfo> holder;
  StyleInfo* style = StyleOf(db, uid, holder);
  if (!style) return kInvalidUID;
  style->SetUp(kind, name, parent != kInvalidUID ? parent : list->Root(kind), attributes);
  list->Append(kind, uid);
  return uid;
}

}  // namespace styles

void DefineStyleClasses() {
  RegisterHost<StyleInfo>(kStyleInfoImpl);
  RegisterHost<StyleList>(kStyleListImpl);
  RegisterHost<DefaultStyle>(kDefaultStyleImpl);
  ClassTable::Define({kStyleClass, "kStyleClass", kInvalidClass, {{kStyleInfoInterfaceID, kStyleInfoImpl}}});
  ClassTable::AddIn(kDocWorkspaceClass, {kStyleListInterfaceID, kStyleListImpl});
  ClassTable::AddIn(kDocWorkspaceClass, {kDefaultStyleInterfaceID, kDefaultStyleImpl});
}
