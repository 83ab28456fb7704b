#include "host/sdk/MemoryStream.h"

#include <algorithm>
#include <cstring>

#include "host/sdk/NxString.h"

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
  if (fState != StreamState::kGood || count > Remaining()) {
    if (fState == StreamState::kGood) fState = StreamState::kTruncated;
    std::memset(bytes, 0, count);
    return;
  }
  std::memcpy(bytes, fBytes.data() + fPosition, count);
  fPosition += count;
}

void INxStream::XferString(NxString& s) {
  if (IsWriting()) {
    const std::u16string& text = s.GetText();
    int32 count = static_cast<int32>(text.size());
    XferInt32(count);
    for (char16_t unit : text) {
      uint16 u = unit;
      XferBytes(&u, sizeof u);
    }
    return;
  }
  int32 count = 0;
  XferInt32(count);
  if (count < 0) SetBadData();
  std::u16string text;
  // Grows as units arrive: a claimed count is not trusted with memory up front.
  for (int32 i = 0; i < count && IsGood(); ++i) {
    uint16 u = 0;
    XferBytes(&u, sizeof u);
    text.push_back(static_cast<char16_t>(u));
  }
  if (!IsGood()) text.clear();
  s = NxString(std::move(text));
  s.SetTranslatable(kFalse);
}
