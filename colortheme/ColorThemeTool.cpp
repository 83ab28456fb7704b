/*
 * Sets up the toolbox entry with its hint text, and switches the tool's helpers on and off with
 * the selection. The watchers are interfaces on the tool's own boss, while the dropper record,
 * theme state and panel are reached through the session or query functions. Each helper is tested
 * for null separately, so a missing one does not keep the others from running.
 */
#include "colortheme/ColorThemeTool.h"

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeToolEventWatcher.h"
#include "colortheme/IColorThemeAppData.h"
#include "colortheme/IColorThemeToolPanelMgr.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/tool/IMouseWatcher.h"
#include "plugin/ImplementationRegistration.h"
#include "plugin/ToolOptionsDialog.h"

namespace {

// For text that is already final: clearing the translatable flag keeps it from being treated as a
// string key.
NxString Untranslated(const std::u16string& text) {
  NxString s(text);
  s.SetTranslatable(kFalse);
  return s;
}

NxString Translated(const char* key) {
  NxString s(key);
  s.Translate();
  return s;
}

}  // namespace

// Assembles the hint from translated pieces before the widget is created. The fixed keys are
// passed to BuildHintString as keys, whereas the direct-add line and the extras arrive as finished
// text.
void ColorThemeTool::Init(uint32 value, const PluginID& plugIn) {
  SetName(NxString("Colortheme Tool"));
  const char16_t key = static_cast<char16_t>(ColorThemeDirectAddKey().GetChar());

  NxString extras = Translated("kColorThemeToolHintExtras");
  extras.Append(Untranslated(u" "));
  extras.Append(Translated("kColorThemeToolHintEscHint"));
  // The joined text is no string key itself, so it is marked as final after the last Append.
  extras.SetTranslatable(kFalse);

  // The shortcut's character is put in front of the description: a key character of 'a' would give
  // the prefix "a: ".
  NxString directAdd = Untranslated(std::u16string{key, u':', u' '});
  directAdd.Append(Translated("kColorThemeToolHintDirectlyAdd"));
  directAdd.SetTranslatable(kFalse);

  SetToolHint(BuildHintString("kColorThemeToolDescription", "kColorThemeToolShiftHint",
                              "kColorThemeToolCommandCtrlHint", "kColorThemeToolOptionAltHint",
                              "kColorThemeToolArrowsHint", {directAdd}, extras));
  InitWidget(kColorThemeToolWidgetID, value, plugIn, NxRect(0, 0, 26, 22));
}

// The base class is selected first, then the watchers start and the state is reset. The mode is
// set before the panel is shown, so the panel comes up with pick mode already in force.
void ColorThemeTool::Select() {
  CTool::Select();
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
  InterfacePtr<IBoolData> lastDropper(workspace, kLastDropperToolInterfaceID);
  if (lastDropper) lastDropper->Set(kLastDropperToolColorTheme);
  InterfacePtr<IMouseWatcher> rollover(this, kColorThemeToolMouseWatcherInterfaceID);
  if (rollover) rollover->StartWatching();
  InterfacePtr<IEventWatcher> keys(this, kEventWatcherInterfaceID);
  if (keys) keys->StartWatching();
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  if (state) state->SetToolMode(kColorThemeModePick);
  InterfacePtr<IColorThemeToolPanelMgr> panel = QueryColorThemeToolPanelMgr();
  if (panel) panel->ShowPanel();
}

// Stops both watchers that Select started. The tool mode and the panel are left as they are; the
// next Select resets the mode.
void ColorThemeTool::Deselect() {
  CTool::Deselect();
  InterfacePtr<IMouseWatcher> rollover(this, kColorThemeToolMouseWatcherInterfaceID);
  if (rollover) rollover->StopWatching();
  InterfacePtr<IEventWatcher> keys(this, kEventWatcherInterfaceID);
  if (keys) keys->StopWatching();
}

void ColorThemeTool::DisplayOptions() { OpenToolOptionsDialog(kColorThemeToolOptionsDialogRsrcID); }

uint32 ColorThemeTool::GetToolCode() const { return kNoneToolCode; }

DEFINE_PERSIST_IMPLEMENTATION(ColorThemeTool, kColorThemeToolImpl)
