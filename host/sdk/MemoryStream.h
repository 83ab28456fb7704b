// An INxStream over bytes in memory: a writer collects bytes, a reader hands
// out the bytes it was given and reports truncation instead of reading past
// them (see INxStream.h). Not thread-safe; the owner holds it (often on the stack).
#pragma once

#include <cstddef>
#include <vector>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/INxStream.h"

class HOST_SDK_API MemoryStream final : public INxStream {
 public:
  // A writing stream, empty.
  MemoryStream();
  // A reading stream over a copy of bytes.
  explicit MemoryStream(std::vector<uint8> bytes);

  bool16 IsReading() const override;
  StreamState GetState() const override;
  void SetBadData() override;
  void XferBytes(void* bytes, uint32 count) override;

  // What was written (a writer) or the whole input (a reader).
  const std::vector<uint8>& GetBytes() const noexcept { return fBytes; }
  // Bytes a reader has not consumed yet.
  std::size_t Remaining() const noexcept { return fBytes.size() - fPosition; }

 private:
  std::vector<uint8> fBytes;
  std::size_t fPosition;
  bool16 fReading;
  StreamState fState;
};
