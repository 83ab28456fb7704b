// RsrcSpec: the resource a dialog or a widget is made from (a plug-in's
// 'VIEW' layout by its id), and CreateObject from one. Main thread only.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/WLocaleSetting.h"

constexpr uint32 kViewRsrcType = 0x56494557;  // 'VIEW'

struct RsrcSpec {
  NxLocaleID locale;
  PluginID plugin;
  uint32 type = kViewRsrcType;
  uint32 id = 0;
  int32 flags = 1;
};

// The layout's root widget (with everything it holds) as iid, AddRef'd; nil
// when the plug-in has no such layout or the root lacks iid.
HOST_SDK_API INxUnknown* CreateObject(IDataBase* db, const RsrcSpec& spec, const NxIID& iid);
