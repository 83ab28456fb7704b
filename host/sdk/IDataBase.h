// A database of persistent objects (a document's, or the session's). Each
// object has a UID and a class; the database owns its objects and keeps them
// while it lives. Main thread only.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IDataBase {
 public:
  // The root object: the document, or the session workspace.
  virtual UID GetRootUID() const = 0;
  // kInvalidClass for a UID the database does not hold.
  virtual ClassID GetClass(UID uid) const = 0;
  // The object's interface iid, AddRef'd; nil for an unknown UID or a missing interface.
  virtual INxUnknown* Instantiate(UID uid, const NxIID& iid) = 0;
  // Makes a new object of the class; kInvalidUID when the class cannot be built.
  virtual UID NewUID(const ClassID& cls) = 0;
  // Forgets the object; its boss goes when its last reference does.
  virtual void DeleteUID(UID uid) = 0;

  // While the changes monitor is off, PreDirty still records the change but
  // nothing reacts to it (see DBChangesMonitorDisabler).
  virtual void SetChangesMonitorEnabled(bool16 enabled) = 0;
  virtual bool16 IsChangesMonitorEnabled() const = 0;

 protected:
  ~IDataBase() = default;
};

// Turns the changes monitor of a database off for the scope; nil does nothing.
// Nests: the monitor is on again when the outermost disabler ends.
class HOST_SDK_API DBChangesMonitorDisabler {
 public:
  explicit DBChangesMonitorDisabler(IDataBase* db);
  ~DBChangesMonitorDisabler();
  DBChangesMonitorDisabler(const DBChangesMonitorDisabler&) = delete;
  DBChangesMonitorDisabler& operator=(const DBChangesMonitorDisabler&) = delete;

 private:
  IDataBase* fDataBase;
  bool16 fWasEnabled;
};
