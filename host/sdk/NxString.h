// NxString: the host's string, UTF-16 text.
//
// A string made from a key (the usual case: NxString("Pickup Attributes")) is
// translated later, when NxString::Translate is called, through the plug-ins'
// translation texts; until then it holds the key. Making one touches no host
// state, so strings may be built during static initialisation. A key without
// a translation stays as it is. Strings read from a stream, or marked with
// SetTranslatable(kFalse), are user text and are never translated.
#pragma once

#include <string>
#include <string_view>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxTypes.h"

class HOST_SDK_API NxString {
 public:
  NxString() = default;
  // A key (UTF-8), translated when Translate is called.
  NxString(const char* keyUtf8);  // NOLINT: implicit, as host code writes it
  explicit NxString(std::u16string text);

  const std::u16string& GetText() const noexcept { return fText; }
  std::string GetUTF8String() const;
  bool16 IsEmpty() const noexcept { return fText.empty() ? kTrue : kFalse; }
  int32 CharCount() const noexcept { return static_cast<int32>(fText.size()); }

  // Replaces the key by its translation, once; later calls do nothing.
  void Translate();
  bool16 IsTranslated() const noexcept { return fTranslated ? kTrue : kFalse; }
  bool16 IsTranslatable() const noexcept { return fTranslatable ? kTrue : kFalse; }
  void SetTranslatable(bool16 translatable) noexcept { fTranslatable = translatable != kFalse; }

  void Append(const NxString& other);
  // Replaces "^1" .. "^7" by the parameters given (nil parameters leave their marker).
  void ReplaceStringParameters(const NxString* p1, const NxString* p2 = nullptr,
                               const NxString* p3 = nullptr, const NxString* p4 = nullptr,
                               const NxString* p5 = nullptr, const NxString* p6 = nullptr,
                               const NxString* p7 = nullptr);

  // Equal text (translation state does not matter).
  friend bool operator==(const NxString& a, const NxString& b) noexcept { return a.fText == b.fText; }
  friend bool operator!=(const NxString& a, const NxString& b) noexcept { return a.fText != b.fText; }

 private:
  std::u16string fText;
  bool fTranslatable = true;
  bool fTranslated = false;
};

HOST_SDK_API extern const NxString kNullString;

// The translation texts of the loaded plug-ins (host side: the resource file
// loader fills it; Translate reads it). Main thread only.
class HOST_SDK_API TranslationTable {
 public:
  static void Set(std::string_view keyUtf8, std::u16string text);
  // nil when the key has no translation.
  static const std::u16string* Find(const std::u16string& key);
  static void Clear();
};
