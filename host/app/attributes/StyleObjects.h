// The stand-in's styles: a style (class 517, kStyleInfoImpl: kind, name,
// parent, its own attributes) in a document's database, and on the
// document workspace the style list (kStyleListImpl: the character and the
// paragraph styles in order, each kind with its root style made on first
// use) and the default style (51724: the paragraph root, "[Basic
// Paragraph]"). Host-side setters run no commands. Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/attr/IStyleInfo.h"

class StyleInfo final : public CNxUnknown<IStyleInfo> {
 public:
  explicit StyleInfo(INxUnknown* boss) : CNxUnknown<IStyleInfo>(boss) {}
  Kind GetStyleKind() const override { return fKind; }
  NxString GetName() const override { return fName; }
  UID GetParent() const override { return fParent; }
  const AttributeBossList* GetAttributes() const override { return &fAttributes; }

  void SetUp(Kind kind, const NxString& name, UID parent, const AttributeBossList& attributes);

 private:
  Kind fKind = kParagraphStyle;
  NxString fName;
  UID fParent = kInvalidUID;
  AttributeBossList fAttributes;
};

class StyleList final : public CNxUnknown<IStyleList> {
 public:
  explicit StyleList(INxUnknown* boss) : CNxUnknown<IStyleList>(boss) {}
  int32 GetStyleCount(IStyleInfo::Kind kind) const override;
  UID GetNthStyle(IStyleInfo::Kind kind, int32 index) const override;
  UID FindStyle(IStyleInfo::Kind kind, const NxString& name) const override;

  UID Root(IStyleInfo::Kind kind) const;
  void Append(IStyleInfo::Kind kind, UID style);
  // The style leaves the list (the object stays until deleted).
  void Remove(UID style);

 private:
  std::vector<UID>& Styles(IStyleInfo::Kind kind) const;

  mutable std::vector<UID> fStyles[2];
};

class DefaultStyle final : public CNxUnknown<IDefaultStyle> {
 public:
  explicit DefaultStyle(INxUnknown* boss) : CNxUnknown<IDefaultStyle>(boss) {}
  UID GetDefaultStyle() const override;
};

namespace styles {
// The style list of a document's database (through its workspace), AddRef'd through holder; nil without one.
StyleList* ListOf(IDataBase* db, InterfacePtr<IStyleList>& holder);
// A new style at the end of the list of its kind; kInvalidUID without a list.
// parent kInvalidUID bases it on the kind's root.
UID NewStyle(IDataBase* db, IStyleInfo::Kind kind, const NxString& name, UID parent,
             const AttributeBossList& attributes);
}  // namespace styles

void DefineStyleClasses();
