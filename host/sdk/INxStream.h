// INxStream: the host stream persistent implementations read and write
// themselves through. One ReadWrite serves both directions: each Xfer reads
// into its argument when the stream is reading and writes it when writing.
//
// Encoding: little-endian; 32-bit integers and ids in 4 bytes; flags in one
// byte; reals as 8-byte IEEE doubles; strings as a 32-bit count of UTF-16
// units followed by the units.
//
// A reading stream never reads past its end: a transfer that does not fit
// fills its argument with zeros and leaves the stream kTruncated; data that
// cannot be valid (a negative string count, a flag byte other than 0 or 1)
// leaves it kBadData. After the first failure every read gives zeros.
#pragma once

#include <cstring>
#include <type_traits>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDType.h"
#include "host/sdk/NxTypes.h"
#include "host/sdk/UID.h"

class NxString;

enum class StreamState {
  kGood,       // every transfer so far succeeded
  kTruncated,  // a read ran past the end of the data
  kBadData,    // the data read cannot be valid
};

class INxStream {
 public:
  virtual ~INxStream() = default;

  virtual bool16 IsReading() const = 0;
  bool16 IsWriting() const { return IsReading() ? kFalse : kTrue; }
  virtual StreamState GetState() const = 0;
  bool IsGood() const { return GetState() == StreamState::kGood; }
  // A reader that finds data it cannot accept marks the stream (first failure wins).
  virtual void SetBadData() = 0;

  // Raw transfer of count bytes.
  virtual void XferBytes(void* bytes, uint32 count) = 0;

  void XferByte(uint8& v) { XferBytes(&v, 1); }
  void XferInt16(int16& v) { XferLittleEndian(v); }
  void XferInt32(int32& v) { XferLittleEndian(v); }
  void XferUInt32(uint32& v) { XferLittleEndian(v); }
  void XferInt64(int64& v) { XferLittleEndian(v); }
  void XferReal(NxReal& v) { XferLittleEndian(v); }
  void XferBool(bool& v) {
    uint8 b = v ? 1 : 0;
    XferFlagByte(b);
    v = b != 0;
  }
  void XferBool(bool16& v) {
    uint8 b = v ? 1 : 0;
    XferFlagByte(b);
    v = b != 0 ? kTrue : kFalse;
  }
  template <class Tag>
  void XferID(IDType<Tag>& id) {
    uint32 raw = id.Get();
    XferUInt32(raw);
    id = IDType<Tag>(raw);
  }
  HOST_SDK_API void XferString(NxString& s);
  // An object of the database being streamed. A copy stream carries the
  // object into its target database (host/sdk/attr/StreamUtil.h); other
  // streams keep the UID as it is.
  virtual void XferReference(UID& uid) { XferID(uid); }

 private:
  template <class T>
  void XferLittleEndian(T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stream bytes are the host's order");
    XferBytes(&v, sizeof(T));
  }
  void XferFlagByte(uint8& b) {
    XferBytes(&b, 1);
    if (IsReading() && b > 1) {
      SetBadData();
      b = 0;
    }
  }
};
