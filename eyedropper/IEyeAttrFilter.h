// IEyeAttrFilter: one attribute category's filter. The ordered class list
// (IClassIDListData) names the host attribute classes the eyedropper carries
// for the category; the enabled flag switches the whole category; the
// style-included flag says whether the character or paragraph style travels.
// Attribute groups (AttributeGroups.h) switch fixed sets of classes at once.
//
// Changes are announced to the host (PreDirty) before they are made, except
// by SetDefaults (which rebuilds the list silently) and ReadWrite. Main
// thread only.
#pragma once

#include "host/sdk/IClassIDListData.h"
#include "host/sdk/INxStream.h"

class IEyeAttrFilter : public IClassIDListData {
 public:
  // The list becomes a copy of other's, then both flags take other's values.
  // A nil other changes nothing.
  virtual void CopyFrom(IEyeAttrFilter* other) = 0;
  // Appends every entry of other in order, duplicates included. A nil other
  // changes nothing; the filter itself as other doubles the list.
  virtual void AppendClasses(IClassIDListData* other) = 0;
  // The category's default list (not announced).
  virtual void SetDefaults() = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // Enabled and listed.
  virtual bool IsClassActive(const ClassID& id) const = 0;
  virtual bool AreAllGroupsOn() const = 0;
  // False for a group the category does not have.
  virtual bool IsGroupOn(const WidgetID& group) const = 0;
  // Does nothing for a group the category does not have.
  virtual void SetGroupOn(const WidgetID& group, bool on) = 0;
  virtual void SetStyleIncluded(bool included) = 0;
  virtual bool IsStyleIncluded() const = 0;
  // Format: enabled (flag), style included (flag), count (int32), count class
  // ids. A stream that is corrupt or ends early leaves the filter as it was.
  virtual void ReadWrite(INxStream* stream, const ImplementationID& implID) = 0;
};
