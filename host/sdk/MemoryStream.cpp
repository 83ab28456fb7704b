/*
 * Writing appends to fBytes; reading copies from it at fPosition, which advances only when the
 * whole transfer fits. fState leaves kGood at most once, and from then on non-empty reads yield
 * zeros.
 */
#include "host/sdk/MemoryStream.h"

#include <algorithm>
#include <cstring>

MemoryStream::MemoryStream() : fPosition(0), fReading(kFalse), fState(StreamState::kGood) {}

MemoryStream::MemoryStream(std::vector<uint8> bytes)
    : fBytes(std::move(bytes)), fPosition(0), fReading(kTrue), fState(StreamState::kGood) {}

bool16 MemoryStream::IsReading() const { return fReading; }

StreamState MemoryStream::GetState() const { return fState; }

void MemoryStream::SetBadData() {
  if (fState == StreamState::kGood) fState = StreamState::kBadData;
}

void MemoryStream::XferBytes(void* bytes, uint32 count) {
  // An empty transfer (often the nil data() of an empty buffer) moves nothing.
  if (count == 0) return;
  if (!fReading) {
    const uint8* p = static_cast<const uint8*>(bytes);
    fBytes.insert(fBytes.end(), p, p + count);
    return;
  }
  // A read that doesn't fit consumes nothing: with 2 bytes left, a request for 4 zeroes all 4 and
  // fPosition stays.
  if (fState != StreamState::kGood || count > Remaining()) {
    if (fState == StreamState::kGood) fState = StreamState::kTruncated;
    std::memset(bytes, 0, count);
    return;
  }
  std::memcpy(bytes, fBytes.data() + fPosition, count);
  fPosition += count;
}
