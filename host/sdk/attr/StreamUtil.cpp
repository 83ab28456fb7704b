/*
 * Carries values between two databases through one growing byte buffer. Objects are copied during
 * writing, so reading only hands back UIDs stored earlier. Writing, reading and seeking share a
 * single position: note it before writing, seek back to it, switch direction, then transfer the
 * same values in the same order.
 */
#include "host/sdk/attr/StreamUtil.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IObjectCopier.h"

namespace {

class CopyStream final : public ICopyStream {
 public:
  CopyStream(IDataBase* source, IDataBase* target) : fSource(source), fTarget(target), fDirection(this) {}

  INxUnknown* QueryInterface(const NxIID& iid) override {
    INxUnknown* answer = nullptr;
    if (iid == kStreamDirectionInterfaceID)
      answer = &fDirection;
    else if (iid == kNxUnknownInterfaceID)
      answer = this;
    // The direction interface shares this count, so a reference taken through either one keeps the
    // whole stream alive.
    if (answer) AddRef();
    return answer;
  }
  void AddRef() override { ++fRefCount; }
  void Release() override {
    if (--fRefCount == 0) delete this;
  }

  bool16 IsReading() const override { return fReading; }
  StreamState GetState() const override { return fState; }
  void SetBadData() override {
    // The first failure is kept; a later one does not overwrite it.
    if (fState == StreamState::kGood) fState = StreamState::kBadData;
  }
  void XferBytes(void* bytes, uint32 count) override {
    if (!fReading) {
      // After a seek back, bytes are overwritten in place and only the excess grows the buffer: 4
      // bytes at position 8 of 10 make it 12.
      if (fPosition + count > fBytes.size()) fBytes.resize(fPosition + count);
      std::memcpy(fBytes.data() + fPosition, bytes, count);
      fPosition += count;
      return;
    }
    // The position never passes the end, so the subtraction cannot wrap. A read that does not fit
    // takes nothing: asking for 4 bytes with 3 left gives zeros, leaves the position alone and
    // makes later reads fail too.
    if (fState != StreamState::kGood || count > fBytes.size() - fPosition) {
      if (fState == StreamState::kGood) fState = StreamState::kTruncated;
      std::memset(bytes, 0, count);
      return;
    }
    std::memcpy(bytes, fBytes.data() + fPosition, count);
    fPosition += count;
  }
  void XferReference(UID& uid) override {
    if (fReading) return XferID(uid);
    // The writer's object keeps its own UID; the stream carries the copy's.
    UID copy = uid != kInvalidUID ? CopyToTarget(uid) : kInvalidUID;
    // An object that could not be copied is still written, as kInvalidUID, and the state stays
    // good.
    XferID(copy);
  }

  int64 Seek(int64 offset, int32 from) override {
    const int64 base = from == kSeekFromStart ? 0 : static_cast<int64>(fPosition);
    // With 10 bytes held, offset 50 from the start lands on 10, and -20 from the current position
    // on 0.
    fPosition = static_cast<std::size_t>(std::clamp<int64>(base + offset, 0, static_cast<int64>(fBytes.size())));
    return static_cast<int64>(fPosition);
  }
  IDataBase* GetSourceDataBase() const override { return fSource; }
  IDataBase* GetTargetDataBase() const override { return fTarget; }

  // Clears an earlier failure but does not rewind.
  void SetReading() {
    fReading = kTrue;
    fState = StreamState::kGood;
  }

 private:
  class Direction final : public IStreamDirection {
   public:
    explicit Direction(CopyStream* stream) : fStream(stream) {}
    INxUnknown* QueryInterface(const NxIID& iid) override { return fStream->QueryInterface(iid); }
    void AddRef() override { fStream->AddRef(); }
    void Release() override { fStream->Release(); }
    void SetReading() override { fStream->SetReading(); }

   private:
    CopyStream* fStream;
  };

  ~CopyStream() = default;

  // The object's copy in the target (kInvalidUID when it cannot be copied).
  UID CopyToTarget(UID uid) const {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IObjectCopier> copier(
        session ? static_cast<IObjectCopier*>(session->QueryInterface(kObjectCopierInterfaceID)) : nullptr);
    return copier ? copier->CopyObject(fSource, uid, fTarget, kFalse) : kInvalidUID;
  }

  IDataBase* fSource;
  IDataBase* fTarget;
  Direction fDirection;
  std::vector<uint8> fBytes;
  std::size_t fPosition = 0;
  // Starts at one, the reference CreateCopyStream hands to its caller.
  int32 fRefCount = 1;
  bool16 fReading = kFalse;
  StreamState fState = StreamState::kGood;
};

}  // namespace

ICopyStream* StreamUtil::CreateCopyStream(IDataBase* source, IDataBase* target, INxUnknown* unused) {
  if (!source || !target || unused) return nullptr;
  return new CopyStream(source, target);
}
