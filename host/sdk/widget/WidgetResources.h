// Widgets made from a plug-in's 'VIEW' resource (a tree's rows, a panel's
// parts). The widget area installs the maker at start-up; until then no
// widget can be made from a resource. Main thread only.
#pragma once

#include <functional>

#include "host/sdk/IDataBase.h"
#include "host/sdk/widget/IDialog.h"

// A new widget made from the resource, in the database (nil: none), answered
// as iid and AddRef'd; nil when it cannot be made or lacks iid.
HOST_SDK_API INxUnknown* CreateObject(IDataBase* db, const RsrcSpec& spec, const NxIID& iid);

// Host side: who makes widgets from resources (an empty maker: nobody).
using WidgetResourceMaker = std::function<INxUnknown*(IDataBase* db, const RsrcSpec& spec, const NxIID& iid)>;
HOST_SDK_API void SetWidgetResourceMaker(WidgetResourceMaker maker);
