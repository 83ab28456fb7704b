/*
 * Stores text as UTF-16 and swaps a key for its translation on request. Translate looks the
 * current text up in one process-wide table, which TranslationTable fills and clears; parameter
 * replacement works on whatever text the string holds at the time.
 */
#include "host/sdk/NxString.h"

#include <unordered_map>

#include "host/sdk/HostText.h"

namespace {

std::unordered_map<std::u16string, std::u16string>& Translations() {
  // Built on first use, so it is ready even if called during static initialisation.
  static std::unordered_map<std::u16string, std::u16string> table;
  return table;
}

}  // namespace

const NxString kNullString;

NxString::NxString(const char* keyUtf8) : fText(hosttext::Utf8ToUtf16(keyUtf8 ? keyUtf8 : "")) {}

NxString::NxString(std::u16string text) : fText(std::move(text)) {}

std::string NxString::GetUTF8String() const { return hosttext::Utf16ToUtf8(fText); }

void NxString::Translate() {
  if (!fTranslatable || fTranslated) return;
  // Set before the lookup, so a key that is not found counts as translated and is not looked up
  // again.
  fTranslated = true;
  if (const std::u16string* text = TranslationTable::Find(fText)) fText = *text;
}

void NxString::Append(const NxString& other) { fText += other.fText; }

void NxString::ReplaceStringParameters(const NxString* p1, const NxString* p2, const NxString* p3,
                                       const NxString* p4, const NxString* p5, const NxString* p6,
                                       const NxString* p7) {
  const NxString* params[] = {p1, p2, p3, p4, p5, p6, p7};
  std::u16string out;
  out.reserve(fText.size());
  for (std::size_t i = 0; i < fText.size(); ++i) {
    // One pass, so that a parameter's own "^n" text is not replaced again.
    if (fText[i] == u'^' && i + 1 < fText.size() && fText[i + 1] >= u'1' && fText[i + 1] <= u'7') {
      // The digit picks the slot: '1' gives params[0], '7' gives params[6]. For a nil parameter
      // the '^' is copied below and the digit follows on the next round.
      const NxString* p = params[fText[i + 1] - u'1'];
      if (p) {
        out += p->fText;
        ++i;
        continue;
      }
    }
    out.push_back(fText[i]);
  }
  // Assigned last, because a parameter may point to this very string and must be read unchanged.
  fText = std::move(out);
}

void TranslationTable::Set(std::string_view keyUtf8, std::u16string text) {
  Translations()[hosttext::Utf8ToUtf16(keyUtf8)] = std::move(text);
}

// The pointer leads into the table: it survives later insertions but not Clear.
const std::u16string* TranslationTable::Find(const std::u16string& key) {
  auto it = Translations().find(key);
  return it == Translations().end() ? nullptr : &it->second;
}

void TranslationTable::Clear() { Translations().clear(); }
