/*
 * Finds the graphics port that sits on the same object as the view port, and creates such an
 * object anew for each request.
 */
#include "host/app/page/NonMarkingViewPort.h"

#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ObjectModel.h"

IGraphicsPort* NonMarkingViewPort::GetGraphicsPort() const {
  INxUnknown* port = fBoss->QueryInterface(kGraphicsPortInterfaceID);
  if (!port) return nullptr;
  // Borrowed: the port is part of this view port.
  port->Release();
  return static_cast<IGraphicsPort*>(port);
}

INxUnknown* ViewPortSource::QueryViewPortObject() const {
  return ::CreateObject(kNonMarkingViewPortClass, kNxUnknownInterfaceID);
}
