/*
 * Holds the one installed maker and passes each request for a widget to it.
 */
#include "host/sdk/widget/WidgetResources.h"

namespace {

WidgetResourceMaker& Maker() {
  // Built on first use, so installing from another static initialiser works.
  static WidgetResourceMaker maker;
  return maker;
}

}  // namespace

INxUnknown* CreateObject(IDataBase* db, const RsrcSpec& spec, const NxIID& iid) {
  return Maker() ? Maker()(db, spec, iid) : nullptr;
}

void SetWidgetResourceMaker(WidgetResourceMaker maker) { Maker() = std::move(maker); }

