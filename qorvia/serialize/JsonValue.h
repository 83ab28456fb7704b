// JsonValue: the library's JSON document, one tagged value (object, array,
// string, number, boolean or null) that owns its children. Copies are deep.
// Parse reads a JSON text from a std::istream; Write produces compact or
// 4-space indented text.
//
// A value has no lock: one thread at a time. Parsing, copying, writing and
// destroying never recurse on the call stack, so any nesting depth the memory
// can hold is safe.
#pragma once

#include "qorvia/Exception.h"

#include <cstdint>
#include <ios>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace qorvia {
namespace serialize {

// Thrown by a typed getter when the value holds another type.
class MismatchedType : public qorvia::Exception {
 public:
  const char* what() const noexcept override;
};

// Filled by a failed JsonValue::Parse.
struct JsonParseError {
  std::streampos position = 0;  // where in the stream the text was found wrong
  std::string message;
};

class JsonValue {
 public:
  enum Type : std::uint32_t {
    kJsonObject = 0,
    kJsonArray = 1,
    kJsonString = 2,
    kJsonNumber = 3,
    kJsonBool = 4,
    kJsonNull = 5,
  };

  using Object = std::map<std::string, JsonValue>;  // names in byte order, one value per name
  using Array = std::vector<JsonValue>;

  JsonValue() noexcept;
  // An empty object, array or string, the number 0, false, or null.
  explicit JsonValue(Type type);
  explicit JsonValue(bool value);
  explicit JsonValue(double value);
  explicit JsonValue(const std::string& value);
  // Text, not a boolean: without it a string literal would pick JsonValue(bool).
  // A null pointer gives the empty string.
  explicit JsonValue(const char* value);
  explicit JsonValue(const Object& value);
  explicit JsonValue(const Array& value);
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;  // leaves other null
  ~JsonValue() {
    if (type_ <= kJsonString) Release();  // only objects, arrays and strings own a payload
  }

  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  // Deep copy of source; assigning a value to itself, or a value's own
  // descendant to it, is safe.
  void Assign(const JsonValue& source);
  // Frees the payload; the value becomes null.
  void Clear() noexcept;

  Type GetType() const { return type_; }

  // Typed getters: throw MismatchedType when the type differs.
  bool GetBool() const;
  double GetNumber() const;
  std::string& GetString();
  const std::string& GetString() const;
  Array& GetArray();
  const Array& GetArray() const;
  Object& GetObject();
  const Object& GetObject() const;

  // Setters free the old payload, whatever its type, then store a copy.
  void SetObject(const Object& value);
  void SetArray(const Array& value);
  void SetString(const std::string& value);
  void SetNumber(double value);
  void SetNull();

  void Swap(JsonValue& other) noexcept;

  // Reads one JSON text whose root is an object or an array, followed by
  // nothing but white space. A depthLimit of n lets the root and n nested
  // containers be open at once; a listLimit of n lets an array hold n + 1
  // values; 0 means no limit. On failure returns false with error filled;
  // out then holds what had been read before the failure.
  static bool Parse(JsonValue& out, std::istream& in, JsonParseError& error, std::uint32_t depthLimit,
                    std::uint32_t listLimit);

  // Replaces out with the JSON text of value: members in name order, numbers
  // as printf's "%g" in the C locale. A number that is not finite (NaN or an
  // infinity) has no JSON form and is written as null.
  static void Write(const JsonValue& value, std::string& out, bool pretty);

 private:
  union Payload {
    double number;
    bool boolean;
    Object* object;
    Array* array;
    std::string* string;
  };

  void Release() noexcept;
  void ReleaseTree() noexcept;

  Payload payload_;
  Type type_;
};

}  // namespace serialize
}  // namespace qorvia
