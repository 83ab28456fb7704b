/*
 * Supplies the default behaviour of a tool: selection is a plain flag, the class comes from the
 * boss, and hints are joined from translated parts. ReadWrite uses the same calls to save and to
 * load, so their order is the stream format.
 */
#include "host/sdk/tool/CTool.h"

#include "host/sdk/runtime/Boss.h"

CTool::CTool(INxUnknown* boss, int32 position, bool16 shown, bool16 grouped)
    : CNxUnknown<ITool>(boss), fPosition(position), fShown(shown), fGrouped(grouped) {}

void CTool::Init(uint32, const PluginID&) {}

void CTool::Select() { fSelected = true; }

void CTool::Deselect() { fSelected = false; }

ClassID CTool::GetToolClass() const {
  const Boss* boss = Boss::FromObject(fBoss);
  return boss ? boss->GetClass() : kInvalidClass;
}

NxString CTool::BuildHintString(const NxString& description, const NxString& shiftHint,
                                const NxString& cmdCtrlHint, const NxString& optionAltHint,
                                const NxString& arrowsHint, const std::vector<NxString>& additionalLines,
                                const NxString& extras) const {
  NxString hint(u"");
  // The joined text is already translated, so it is marked to keep it from being looked up as a
  // key itself.
  hint.SetTranslatable(kFalse);
  // Taken by value because Translate changes the string and the callers' parts are const.
  auto addLine = [&hint](NxString part) {
    part.Translate();
    // Tested after translation, so a key whose translation is empty adds no blank line either.
    if (part.IsEmpty()) return;
    if (!hint.IsEmpty()) hint.Append(NxString(u"\n"));
    hint.Append(part);
  };
  for (const NxString* part : {&description, &shiftHint, &cmdCtrlHint, &optionAltHint, &arrowsHint}) addLine(*part);
  for (const NxString& line : additionalLines) addLine(line);
  addLine(extras);
  return hint;
}

NxString CTool::BuildHintString(const NxString& description, const NxString& shiftHint,
                                const NxString& cmdCtrlHint, const NxString& optionAltHint,
                                const NxString& arrowsHint, const NxString& extras) const {
  return BuildHintString(description, shiftHint, cmdCtrlHint, optionAltHint, arrowsHint, {}, extras);
}

void CTool::InitWidget(const WidgetID& widget, uint32 value, const PluginID& plugIn, const NxRect& frame) {
  fWidget = ToolWidget{widget, value, plugIn, frame};
}

void CTool::ReadWrite(INxStream* stream, const ImplementationID&) {
  // Locals carry the fields out on a write and collect the incoming values on a read; a stream
  // that fails at grouped therefore leaves position and shown untouched too.
  int32 position = fPosition;
  bool16 shown = fShown;
  bool16 grouped = fGrouped;
  stream->XferInt32(position);
  stream->XferBool(shown);
  stream->XferBool(grouped);
  if (stream->IsReading() && !stream->IsGood()) return;
  fPosition = position;
  fShown = shown;
  fGrouped = grouped;
}
