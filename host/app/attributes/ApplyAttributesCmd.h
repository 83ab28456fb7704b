// The host's command that applies an attribute list (kApplyAttributesCmdClass,
// kApplyAttributesCmdImpl) to page items (the item list) or to the characters
// [start, end) of a text model (the item list names the text model), as
// character or paragraph attributes, with a style for the range when one is
// given. Its data: the list (IAttributeListData, 539) and the range
// (IApplyAttributesCmdData). Fails, changing nothing, when an item takes no
// attributes or the range lies outside the story. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/Command.h"
#include "host/sdk/attr/AttributeIDs.h"

constexpr ClassID kApplyAttributesCmdClass{kStandInIdBase + 0x1904};
constexpr NxIID kApplyAttributesCmdDataInterfaceID{kStandInIdBase + 0x1910};

class IApplyAttributesCmdData : public INxUnknown {
 public:
  // A text range: without one (end < 0) the command applies to page items.
  virtual void SetTextRange(int32 start, int32 end, bool16 paragraph, UID style) = 0;
  virtual int32 GetStart() const = 0;
  virtual int32 GetEnd() const = 0;
  virtual bool16 IsParagraph() const = 0;
  virtual UID GetStyle() const = 0;
};

class ApplyAttributesCmdData final : public CNxUnknown<IApplyAttributesCmdData> {
 public:
  explicit ApplyAttributesCmdData(INxUnknown* boss) : CNxUnknown<IApplyAttributesCmdData>(boss) {}
  void SetTextRange(int32 start, int32 end, bool16 paragraph, UID style) override {
    fStart = start;
    fEnd = end;
    fParagraph = paragraph;
    fStyle = style;
  }
  int32 GetStart() const override { return fStart; }
  int32 GetEnd() const override { return fEnd; }
  bool16 IsParagraph() const override { return fParagraph; }
  UID GetStyle() const override { return fStyle; }

 private:
  int32 fStart = 0;
  int32 fEnd = -1;
  bool16 fParagraph = kFalse;
  UID fStyle = kInvalidUID;
};

class ApplyAttributesCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  NxString* CreateName() override { return new NxString("Apply Attributes"); }
};

class AttributeBossList;
class UIDList;

// Run the command; its result.
ErrorCode ApplyAttributesToItems(const UIDList& items, const AttributeBossList& list);
ErrorCode ApplyAttributesToText(const UIDRef& textModel, int32 start, int32 end, bool paragraph,
                                const AttributeBossList& list, UID style = kInvalidUID);
