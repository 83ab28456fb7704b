// Copy streams: a stream that carries objects from one database to another.
// Written, an object reference (INxStream::XferReference) copies the object
// into the target database with the session's copier (IObjectCopier, 302)
// and writes the copy's UID; read back, it gives that UID. Seek and the
// reading switch (IStreamDirection, 322) let one stream be written and then
// read again from a noted position. Main thread only; the caller releases
// the stream.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/INxStream.h"
#include "host/sdk/INxUnknown.h"

class IDataBase;

class ICopyStream : public INxUnknown, public INxStream {
 public:
  enum SeekFrom : int32 { kSeekFromStart = 1, kSeekFromCurrent = 2 };
  // Moves to offset from the start or from the current position (clamped to
  // the data); returns the new position.
  virtual int64 Seek(int64 offset, int32 from) = 0;
  virtual IDataBase* GetSourceDataBase() const = 0;
  virtual IDataBase* GetTargetDataBase() const = 0;
};

// 322 on a copy stream.
class IStreamDirection : public INxUnknown {
 public:
  // From now on the stream reads what was written, from the current position.
  virtual void SetReading() = 0;
};

class HOST_SDK_API StreamUtil {
 public:
  // A new writing copy stream from source to target, AddRef'd; nil without
  // both databases. The third argument is the host's and must be nil.
  static ICopyStream* CreateCopyStream(IDataBase* source, IDataBase* target, INxUnknown* unused);
};
