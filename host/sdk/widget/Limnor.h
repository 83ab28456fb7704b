// kwui::limnor::Limnor: the surface a widget draws on for one pass: the
// graphics port, with its transform set so that the view's local frame
// (0, 0, width, height) is where drawing lands, and the view. Made by the
// host on the stack around Kw_Draw; not owned by the widget.
#pragma once

#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/IGraphicsPort.h"
#include "host/sdk/page/IViewPort.h"

namespace kwui {
namespace limnor {

class Limnor {
 public:
  Limnor(IViewPort* viewPort, IControlView* view) : fViewPort(viewPort), fView(view) {}
  IViewPort* GetViewPort() const { return fViewPort; }
  IGraphicsPort* GetPort() const { return fViewPort ? fViewPort->GetGraphicsPort() : nullptr; }
  IControlView* GetView() const { return fView; }

 private:
  IViewPort* fViewPort;
  IControlView* fView;
};

}  // namespace limnor
}  // namespace kwui
