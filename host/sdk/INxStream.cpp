#include "host/sdk/INxStream.h"

#include "host/sdk/NxString.h"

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
