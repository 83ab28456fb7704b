/*
 * Parses JSON text into a rapidjson document through a handler that stands between the reader and
 * the document. Each event is checked first and then passed on; a refused one returns false, which
 * ends the parse. Parse runs the reader inside the document's Populate and picks one message from
 * three sources: the handler, the reader, or a check that the whole text was used.
 */
#include "host/app/core/ResourceJson.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstring>
#include <unordered_set>
#include <vector>

namespace {

using rapidjson::SizeType;

// Passes the reader's events on to the document, checking each against the
// rules and keeping the path to the value being read for the messages.
class CheckingHandler {
 public:
  CheckingHandler(rapidjson::Document& document, const rapidjson::MemoryStream& stream)
      : fDocument(document), fStream(stream) {}

  bool Null() { return Value() && fDocument.Null(); }
  bool Bool(bool b) { return Value() && fDocument.Bool(b); }
  bool Int(int i) { return Value() && fDocument.Int(i); }
  bool Uint(unsigned u) { return Value() && fDocument.Uint(u); }
  bool Int64(int64_t i) { return Value() && fDocument.Int64(i); }
  bool Uint64(uint64_t u) { return Value() && fDocument.Uint64(u); }
  bool Double(double d) { return Value() && fDocument.Double(d); }
  bool RawNumber(const char* text, SizeType length, bool copy) {
    return Value() && fDocument.RawNumber(text, length, copy);
  }
  bool String(const char* text, SizeType length, bool copy) {
    if (!Value()) return false;
    // The search goes by length because the text may hold a NUL before its end. Value has already
    // counted this string, so the path in the message points at it.
    if (std::memchr(text, '\0', length)) return Fail("a string holds a NUL character (\\u0000)");
    return fDocument.String(text, length, copy);
  }
  bool Key(const char* text, SizeType length, bool copy) {
    // A key belongs to the innermost open object. It is stored before the checks so that the
    // message's path ends in the offending key.
    Frame& frame = fOpen.back();
    frame.key.assign(text, length);
    frame.keyed = true;
    if (std::memchr(text, '\0', length)) return Fail("a key holds a NUL character (\\u0000)");
    if (!fKeys[fOpen.size() - 1].insert(frame.key).second) return Fail("the key is given twice in one object");
    return fDocument.Key(text, length, copy);
  }
  bool StartObject() { return Open(true) && fDocument.StartObject(); }
  bool StartArray() { return Open(false) && fDocument.StartArray(); }
  bool EndObject(SizeType members) {
    fOpen.pop_back();
    return fDocument.EndObject(members);
  }
  bool EndArray(SizeType values) {
    fOpen.pop_back();
    return fDocument.EndArray(values);
  }

  const std::string& Error() const { return fError; }

 private:
  struct Frame {
    bool object = false;
    std::size_t values = 0;  // in an array: values begun so far
    std::string key;         // in an object: the key last read
    bool keyed = false;
  };

  // Before each value: counts it in its array.
  bool Value() {
    if (!fOpen.empty() && !fOpen.back().object) ++fOpen.back().values;
    return true;
  }

  bool Open(bool object) {
    // A container is itself a value of the array around it, so it is counted before the depth
    // check can fail.
    Value();
    if (fOpen.size() == ResourceJson::kMaxDepth)
      return Fail("nested deeper than " + std::to_string(ResourceJson::kMaxDepth) + " levels");
    fOpen.emplace_back();
    fOpen.back().object = object;
    if (object) {
      // The sets are indexed by depth and cleared when an object opens, not when it closes, so a
      // sibling at the same depth starts with no keys.
      if (fKeys.size() < fOpen.size()) fKeys.resize(fOpen.size());
      fKeys[fOpen.size() - 1].clear();
    }
    return true;
  }

  // Builds the path from the open containers, outermost first. For {"classes": [{"id": 1, "id":
  // 2}]} the root gives "classes", the array with one value begun gives "[0]" and the inner object
  // ".id". With nothing open the place is "top".
  bool Fail(const std::string& what) {
    std::string place;
    for (const Frame& frame : fOpen) {
      if (!frame.object) {
        place += "[" + std::to_string(frame.values == 0 ? 0 : frame.values - 1) + "]";
      } else if (frame.keyed) {
        if (!place.empty()) place += ".";
        for (char c : frame.key) place += c != '\0' ? std::string(1, c) : std::string("\\u0000");
      }
    }
    if (place.empty()) place = "top";
    fError = place + " (offset " + std::to_string(fStream.Tell()) + "): " + what;
    return false;
  }

  rapidjson::Document& fDocument;
  const rapidjson::MemoryStream& fStream;
  std::vector<Frame> fOpen;
  std::vector<std::unordered_set<std::string>> fKeys;  // per open object, by depth; reused
  std::string fError;
};

}  // namespace

bool ResourceJson::Parse(const std::string& text, rapidjson::Document* document, std::string* error) {
  rapidjson::MemoryStream stream(text.data(), text.size());
  std::string problem;
  auto generate = [&](rapidjson::Document& target) {
    CheckingHandler handler(target, stream);
    rapidjson::Reader reader;
    // The iterative parser keeps the nesting on a heap stack instead of the call stack, so a
    // million open brackets reach the depth check rather than exhaust the stack.
    const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseIterativeFlag>(stream, handler);
    // When the handler refuses an event the reader reports an error as well, a general one, so the
    // handler's message has to be looked at first.
    if (!handler.Error().empty()) {
      problem = handler.Error();
    } else if (result.IsError()) {
      problem = "offset " + std::to_string(result.Offset()) + ": " + rapidjson::GetParseError_En(result.Code());
    } else if (stream.Tell() != text.size()) {
      // The reader takes a NUL character for the end of the text.
      problem = "offset " + std::to_string(stream.Tell()) + ": a NUL character after the document";
    }
    return problem.empty();
  };
  // Populate leaves the value alone when the generator answers false, so a refused text ends as
  // null and not as what the document held before.
  document->SetNull();
  document->Populate(generate);
  if (problem.empty()) return true;
  *error = problem;
  return false;
}
