// IWorkspace of the session workspace and of document workspaces (kWorkspaceImpl).
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IWorkspace.h"

class Workspace : public CNxUnknown<IWorkspace> {
 public:
  explicit Workspace(INxUnknown* boss) : CNxUnknown<IWorkspace>(boss) {}
  // The root of the workspace's database when that is a document.
  UIDRef GetDocumentRef() const override;
};
