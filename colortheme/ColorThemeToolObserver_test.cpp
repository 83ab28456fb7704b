// The first tool change the module sees after it loads: a program of its
// own, so that the module is loaded fresh for it whatever ran before.
#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/app/core/ChangeRecorder.h"
#include "host/app/testing/TestHost.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/IObserver.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/tool/ITool.h"
#include "host/sdk/tool/IToolManager.h"

namespace {

// Drives a running host through three tool selections and checks, after each, how many tool change
// messages a recorder heard and what became of the direct-add flag in the app data. The recorder
// listens on the subject of the tool manager's change object from before the first selection until
// the end. The order of the steps matters: the first selection is expected to announce twice,
// while the same tool picked again in the third step must announce once.
TEST(ColorThemeToolObserver, TheFirstToolChangeReselectsTheToolOnceAndEachClearsDirectAdd) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  InterfacePtr<IToolManager> tools(
      host.Session() ? InterfacePtr<IApplication>(host.Session()->QueryApplication()) : InterfacePtr<IApplication>(),
      kToolManagerInterfaceID);
  ASSERT_TRUE(tools);
  InterfacePtr<INxUnknown> changeObject(tools->QueryToolChangeObject());
  InterfacePtr<ISubject> subject(changeObject, kSubjectInterfaceID);
  auto recorder = host.CreateObject<IObserver>(kChangeRecorderClass, kObserverInterfaceID);
  ASSERT_TRUE(subject && recorder);
  subject->AttachObserver(recorder.get(), kToolChangeProtocol);
  auto* changes = static_cast<ChangeRecorder*>(recorder.get());
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  ToolBoxUtils* toolbox = GetToolBox();
  const auto select = [&](const ClassID& cls) {
    InterfacePtr<INxUnknown> boss(toolbox->QueryTool(cls));
    InterfacePtr<ITool> tool(boss, kToolInterfaceID);
    toolbox->SetActiveTool(tool.get(), kActiveToolTypeClass);
  };
  struct Step {
    ClassID tool;
    std::size_t announcements;
  };
  for (const Step& s : {Step{kColorThemeToolClass, 2}, Step{kHostToolClass, 1}, Step{kColorThemeToolClass, 1}}) {
    // Set anew for each step, so that a kFalse found afterwards comes from that selection and not
    // from an earlier one.
    state->SetDirectAdd(kTrue);
    changes->Clear();
    select(s.tool);
    EXPECT_EQ(changes->Count(kToolChangeProtocol), s.announcements);
    // Picking the colour theme tool must reset the flag; picking the host tool must leave it at
    // kTrue.
    EXPECT_EQ(state->GetDirectAdd(), s.tool == kColorThemeToolClass ? kFalse : kTrue);
  }
  subject->DetachObserver(recorder.get(), kToolChangeProtocol);
}

}  // namespace
