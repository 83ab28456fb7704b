// What the SDK runtime's widget pieces need of the host's widget area
// (host/app/ui), which installs it at start-up: widgets made from layouts,
// the end-dialog command's data, the state of a drag the user starts. Main
// thread only; nothing is installed while no host runs.
#pragma once

#include <functional>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/widget/IDialog.h"
#include "win32/WinTypes.h"

// kEndDialogCmdClass's data (kEndDialogCmdDataInterfaceID).
class IEndDialogCmdData : public INxUnknown {
 public:
  virtual void Set(IDialog* dialog, const WidgetID& widget) = 0;
};
constexpr NxIID kEndDialogCmdDataInterfaceID{kWidgetIdBase + 0x22};

class HOST_SDK_API WidgetHooks {
 public:
  // The root widget of a layout as iid, AddRef'd; nil when it cannot be made.
  using LayoutMaker = std::function<INxUnknown*(IDataBase* db, const RsrcSpec& spec, const NxIID& iid)>;
  static void SetLayoutMaker(LayoutMaker maker);
  static INxUnknown* MakeFromLayout(IDataBase* db, const RsrcSpec& spec, const NxIID& iid);

  // Whether the press being handled became a drag.
  static void SetUserDragging(bool dragging);
  static bool IsUserDragging();

  // The application's frame window, the parent of every host window.
  static void SetFrameWindow(HWND frame);
  static HWND FrameWindow();
};
