/*
 * Acquires the interfaces in member order, since each initialiser reads the one before it, then
 * builds the inner context over the resulting port, and tears everything down in reverse.
 */
#include "plugin/NonMarkingZebGraphicsContext.h"

#include "host/sdk/ObjectModel.h"

NonMarkingZebGraphicsContext::NonMarkingZebGraphicsContext(IControlView* view)
    : fSource(GetExecutionContextSession(), kViewPortSourceInterfaceID),
      fViewPortObject(fSource ? fSource->QueryViewPortObject() : nullptr),
      fViewPort(fViewPortObject.get(), kViewPortInterfaceID) {
  fInner.emplace(fViewPort.get(), view, nullptr);
}

NonMarkingZebGraphicsContext::~NonMarkingZebGraphicsContext() {
  fInner.reset();
  fViewPort.reset();
  fViewPortObject.reset();
  fSource.reset();
}
