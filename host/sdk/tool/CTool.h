// CTool: the host's tool base. A module's tool derives from it and overrides
// what it needs (Init, Select, Deselect, ...), calling the base where it
// runs the base's part. The base keeps the name, the hint, the toolbox button
// and whether the tool is selected; ReadWrite streams its persistent part
// (the toolbox position and the two toolbox flags). Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/INxStream.h"
#include "host/sdk/tool/ITool.h"

class HOST_SDK_API CTool : public CNxUnknown<ITool> {
 public:
  // position orders the toolbox; shown puts a button there; grouped puts the
  // tool in its toolbox slot's flyout.
  CTool(INxUnknown* boss, int32 position, bool16 shown, bool16 grouped);

  void Init(uint32 value, const PluginID& plugIn) override;
  void Select() override;
  void Deselect() override;
  void DisplayOptions() override {}
  bool16 IsToolOption() const override { return kFalse; }
  uint32 GetToolCode() const override { return 0; }

  NxString GetName() const override { return fName; }
  NxString GetToolHint() const override { return fHint; }
  ClassID GetToolType() const override { return kActiveToolTypeClass; }
  ClassID GetToolClass() const override;
  bool16 IsSelected() const override { return fSelected ? kTrue : kFalse; }
  const ToolWidget& GetToolWidget() const override { return fWidget; }

  int32 GetPosition() const { return fPosition; }
  bool16 IsShown() const { return fShown; }
  bool16 IsGrouped() const { return fGrouped; }

  void SetName(const NxString& name) { fName = name; }
  void SetToolHint(const NxString& hint) { fHint = hint; }
  // The hint shown for the tool: each part translated, the non-empty ones
  // one per line, in the order given, then the additional lines as they
  // are (translated unless marked otherwise), then the extras.
  NxString BuildHintString(const NxString& description, const NxString& shiftHint, const NxString& cmdCtrlHint,
                           const NxString& optionAltHint, const NxString& arrowsHint,
                           const std::vector<NxString>& additionalLines, const NxString& extras) const;
  NxString BuildHintString(const NxString& description, const NxString& shiftHint, const NxString& cmdCtrlHint,
                           const NxString& optionAltHint, const NxString& arrowsHint,
                           const NxString& extras) const;
  // Asks for the tool's toolbox button.
  void InitWidget(const WidgetID& widget, uint32 value, const PluginID& plugIn, const NxRect& frame);

  // The persistent part: position, shown, grouped. A read keeps nothing
  // unless the whole section was good.
  void ReadWrite(INxStream* stream, const ImplementationID& id);

 private:
  NxString fName;
  NxString fHint;
  ToolWidget fWidget;
  int32 fPosition;
  bool16 fShown;
  bool16 fGrouped;
  bool fSelected = false;
};
