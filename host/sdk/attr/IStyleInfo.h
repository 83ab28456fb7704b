// Styles (class 517, objects of a document's database): a named set of
// character or paragraph attributes, based on its parent style. A style
// holder (a document's workspace, 8705) lists its styles (IStyleList) and
// names the default style that takes the place of a deleted one when no
// replacement is given (IDefaultStyle, 51724). Main thread only.
#pragma once

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxString.h"
#include "host/sdk/UID.h"

class IStyleInfo : public INxUnknown {
 public:
  enum Kind : int32 { kCharacterStyle = 0, kParagraphStyle = 1 };
  virtual Kind GetStyleKind() const = 0;
  virtual NxString GetName() const = 0;
  // kInvalidUID for a root style.
  virtual UID GetParent() const = 0;
  // The style's own attributes (not its parent's).
  virtual const AttributeBossList* GetAttributes() const = 0;
};

class IStyleList : public INxUnknown {
 public:
  virtual int32 GetStyleCount(IStyleInfo::Kind kind) const = 0;
  // kInvalidUID outside 0 .. count - 1.
  virtual UID GetNthStyle(IStyleInfo::Kind kind, int32 index) const = 0;
  // kInvalidUID when the holder has no style of that kind and name.
  virtual UID FindStyle(IStyleInfo::Kind kind, const NxString& name) const = 0;
};

class IDefaultStyle : public INxUnknown {
 public:
  // The root style that the holder's styles are based on.
  virtual UID GetDefaultStyle() const = 0;
};
