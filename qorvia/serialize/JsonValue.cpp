#include "qorvia/serialize/JsonValue.h"

#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <utility>

namespace qorvia {
namespace serialize {

const char* MismatchedType::what() const noexcept {
  return "Require failure: The invoked JsonValue method assumes a value type does not match the object's "
         "actual type";
}

namespace {

class ExceededDepthLimit : public qorvia::Exception {
 public:
  const char* what() const noexcept override { return "The number of nested objects has exceeded the limit."; }
};

class ExceededListLimit : public qorvia::Exception {
 public:
  const char* what() const noexcept override {
    return "The number of objects in the array has exceeded the limit.";
  }
};

// The reader accepts any value as the document; a document is a container.
class RootNotContainer : public qorvia::Exception {
 public:
  const char* what() const noexcept override { return "The document root must be an object or an array."; }
};

}  // namespace

// ---- construction, copy, destruction -----------------------------------------

JsonValue::JsonValue() noexcept : type_(kJsonNull) { payload_.object = nullptr; }

JsonValue::JsonValue(Type type) : JsonValue() {
  switch (type) {
    case kJsonObject: payload_.object = new Object(); break;
    case kJsonArray: payload_.array = new Array(); break;
    case kJsonString: payload_.string = new std::string(); break;
    case kJsonNumber: payload_.number = 0.0; break;
    case kJsonBool: payload_.boolean = false; break;
    default: return;
  }
  type_ = type;
}

JsonValue::JsonValue(bool value) : type_(kJsonBool) { payload_.boolean = value; }
JsonValue::JsonValue(double value) : type_(kJsonNumber) { payload_.number = value; }
JsonValue::JsonValue(const std::string& value) : JsonValue() { SetString(value); }
JsonValue::JsonValue(const char* value) : JsonValue() { SetString(value != nullptr ? value : ""); }
JsonValue::JsonValue(const Object& value) : JsonValue() { SetObject(value); }
JsonValue::JsonValue(const Array& value) : JsonValue() { SetArray(value); }
JsonValue::JsonValue(const JsonValue& other) : JsonValue() { Assign(other); }

JsonValue::JsonValue(JsonValue&& other) noexcept : payload_(other.payload_), type_(other.type_) {
  other.type_ = kJsonNull;
  other.payload_.object = nullptr;
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
  Assign(other);
  return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
  if (this != &other) {
    JsonValue taken(std::move(other));
    Swap(taken);
  }
  return *this;
}

void JsonValue::Assign(const JsonValue& source) {
  if (this == &source) return;
  // Copy into a fresh value first: source may be a descendant of this value.
  JsonValue copy;
  std::vector<std::pair<const JsonValue*, JsonValue*>> work{{&source, &copy}};
  while (!work.empty()) {
    const JsonValue& from = *work.back().first;
    JsonValue& to = *work.back().second;
    work.pop_back();
    switch (from.type_) {
      case kJsonObject: {
        to.payload_.object = new Object();
        to.type_ = kJsonObject;
        for (const auto& member : from.GetObject()) {
          JsonValue& slot = to.payload_.object->emplace_hint(to.payload_.object->end(), member.first,
                                                             JsonValue())->second;
          work.emplace_back(&member.second, &slot);
        }
        break;
      }
      case kJsonArray: {
        const Array& items = from.GetArray();
        to.payload_.array = new Array(items.size());
        to.type_ = kJsonArray;
        for (std::size_t i = 0; i < items.size(); ++i) work.emplace_back(&items[i], &(*to.payload_.array)[i]);
        break;
      }
      case kJsonString: to.SetString(from.GetString()); break;
      case kJsonNumber: to.SetNumber(from.payload_.number); break;
      case kJsonBool:
        to.payload_.boolean = from.payload_.boolean;
        to.type_ = kJsonBool;
        break;
      case kJsonNull: break;
    }
  }
  Swap(copy);
}

void JsonValue::Clear() noexcept { Release(); }

namespace {

bool IsContainer(const JsonValue& value) {
  return value.GetType() == JsonValue::kJsonObject || value.GetType() == JsonValue::kJsonArray;
}

}  // namespace

void JsonValue::Release() noexcept {
  if (type_ == kJsonString) {
    delete payload_.string;
  } else if (IsContainer(*this)) {
    ReleaseTree();
  }
  type_ = kJsonNull;
  payload_.object = nullptr;
}

// Frees without recursion: takes the children off each container from the
// last one back, walking down into a child container first, and frees a
// container once no container is left in it. The walk keeps one step per
// open level, not one per child.
void JsonValue::ReleaseTree() noexcept {
  struct Step {
    JsonValue* container;
    Object::iterator unseen;  // members before it are still to be looked at
  };
  auto enter = [](JsonValue* container) {
    return Step{container, container->type_ == kJsonObject ? container->payload_.object->end() : Object::iterator()};
  };
  std::vector<Step> open{enter(this)};
  while (!open.empty()) {
    Step& step = open.back();
    JsonValue* inner = nullptr;
    if (step.container->type_ == kJsonArray) {
      Array& items = *step.container->payload_.array;
      while (!items.empty() && !IsContainer(items.back())) items.pop_back();
      if (!items.empty()) inner = &items.back();
    } else {
      const Object::iterator first = step.container->payload_.object->begin();
      while (step.unseen != first && inner == nullptr) {
        JsonValue& member = (--step.unseen)->second;
        if (IsContainer(member)) inner = &member;
      }
    }
    if (inner != nullptr) {
      open.push_back(enter(inner));  // step is not used after this; inner is null when it is done
      continue;
    }
    JsonValue& done = *step.container;
    if (done.type_ == kJsonArray) {
      delete done.payload_.array;
    } else {
      delete done.payload_.object;
    }
    done.type_ = kJsonNull;
    done.payload_.object = nullptr;
    open.pop_back();
  }
}

// ---- typed access -----------------------------------------------------------

bool JsonValue::GetBool() const {
  if (type_ != kJsonBool) throw MismatchedType();
  return payload_.boolean;
}

double JsonValue::GetNumber() const {
  if (type_ != kJsonNumber) throw MismatchedType();
  return payload_.number;
}

std::string& JsonValue::GetString() {
  if (type_ != kJsonString || payload_.string == nullptr) throw MismatchedType();
  return *payload_.string;
}
const std::string& JsonValue::GetString() const { return const_cast<JsonValue*>(this)->GetString(); }

JsonValue::Array& JsonValue::GetArray() {
  if (type_ != kJsonArray || payload_.array == nullptr) throw MismatchedType();
  return *payload_.array;
}
const JsonValue::Array& JsonValue::GetArray() const { return const_cast<JsonValue*>(this)->GetArray(); }

JsonValue::Object& JsonValue::GetObject() {
  if (type_ != kJsonObject || payload_.object == nullptr) throw MismatchedType();
  return *payload_.object;
}
const JsonValue::Object& JsonValue::GetObject() const { return const_cast<JsonValue*>(this)->GetObject(); }

void JsonValue::SetObject(const Object& value) {
  auto* copy = new Object(value);
  Release();
  payload_.object = copy;
  type_ = kJsonObject;
}

void JsonValue::SetArray(const Array& value) {
  auto* copy = new Array(value);
  Release();
  payload_.array = copy;
  type_ = kJsonArray;
}

void JsonValue::SetString(const std::string& value) {
  auto* copy = new std::string(value);
  Release();
  payload_.string = copy;
  type_ = kJsonString;
}

void JsonValue::SetNumber(double value) {
  Release();
  payload_.number = value;
  type_ = kJsonNumber;
}

void JsonValue::SetNull() { Release(); }

void JsonValue::Swap(JsonValue& other) noexcept {
  std::swap(payload_, other.payload_);
  std::swap(type_, other.type_);
}

// ---- Parse ------------------------------------------------------------------

namespace {

// The text of a std::istream, taken in blocks straight from its stream buffer
// rather than by asking the stream for each character and its position. The
// reader reads a document to the end of the stream, so taking a block ahead
// loses nothing. The block ends in a NUL so that a reader sees its end with
// the test for NUL it makes anyway.
class BlockSource {
 public:
  explicit BlockSource(std::istream& in) : in_(in), buffer_(in.rdbuf()) { block_[0] = '\0'; }

  const char* Begin() const { return block_; }

  // Called at a NUL: where reading goes on. At the end of the block that is
  // the start of the next one, or nullptr at the end of the text; elsewhere
  // the NUL is part of the text and position itself is returned.
  __attribute__((noinline, cold)) const char* Next(const char* position) {
    if (position != end_) return position;
    if (!in_.good() || buffer_ == nullptr) return nullptr;
    const std::streamsize got = buffer_->sgetn(block_, kBlock);
    if (got <= 0) {
      in_.setstate(std::ios::eofbit);
      return nullptr;
    }
    passed_ += static_cast<std::size_t>(end_ - block_);
    end_ = block_ + got;
    block_[got] = '\0';
    return block_;
  }

  // Characters of the text before position.
  std::size_t Offset(const char* position) const { return passed_ + static_cast<std::size_t>(position - block_); }

 private:
  static constexpr std::streamsize kBlock = 1 << 14;

  std::istream& in_;
  std::streambuf* buffer_;
  char block_[kBlock + 1];
  const char* end_ = block_;
  std::size_t passed_ = 0;  // characters in the blocks before the current one
};

// RapidJSON input stream over a BlockSource. Peeking at the end gives NUL;
// taking there gives NUL and takes nothing.
class IStreamAdapter {
 public:
  using Ch = char;

  explicit IStreamAdapter(BlockSource& source) : source_(source), position_(source.Begin()) {}

  RAPIDJSON_FORCEINLINE Ch Peek() { return *position_ != '\0' || Advance() ? *position_ : '\0'; }

  RAPIDJSON_FORCEINLINE Ch Take() { return *position_ != '\0' || Advance() ? *position_++ : '\0'; }

  std::size_t Tell() const { return source_.Offset(position_); }

  // The reader stops at any NUL; only the one that ends the text is the end.
  bool AtEnd() { return *position_ == '\0' && !Advance(); }

  // Output side of the stream concept; never used by the reader.
  Ch* PutBegin() { return nullptr; }
  void Put(Ch) {}
  void Flush() {}
  std::size_t PutEnd(Ch*) { return 0; }

 private:
  bool Advance() {
    const char* next = source_.Next(position_);
    if (next == nullptr) return false;
    position_ = next;
    return true;
  }

  BlockSource& source_;
  const char* position_;
};

// Room a read array gets with its first value: most arrays of documents are short.
constexpr std::size_t kFirstArrayCapacity = 4;

class JsonSaxHandler {
 public:
  JsonSaxHandler(JsonValue& root, std::uint32_t depthLimit, std::uint32_t listLimit)
      : root_(root), depthLimit_(depthLimit), listLimit_(listLimit) {}

  bool Null() { return AddValue(JsonValue()); }
  bool Bool(bool b) { return AddValue(JsonValue(b)); }
  bool Int(int i) { return AddValue(JsonValue(static_cast<double>(i))); }
  bool Uint(unsigned u) { return AddValue(JsonValue(static_cast<double>(u))); }
  bool Int64(std::int64_t i) { return AddValue(JsonValue(static_cast<double>(i))); }
  bool Uint64(std::uint64_t u) { return AddValue(JsonValue(static_cast<double>(u))); }
  bool Double(double d) { return AddValue(JsonValue(d)); }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }  // needs a flag we never pass

  bool String(const char* text, rapidjson::SizeType length, bool) {
    JsonValue value(JsonValue::kJsonString);
    value.GetString().assign(text, length);
    return AddValue(std::move(value));
  }

  bool Key(const char* text, rapidjson::SizeType length, bool) {
    pendingName_.assign(text, length);
    return true;
  }

  bool StartObject() { return StartContainer(JsonValue::kJsonObject); }
  bool StartArray() { return StartContainer(JsonValue::kJsonArray); }
  bool EndObject(rapidjson::SizeType) { return EndContainer(); }
  bool EndArray(rapidjson::SizeType) { return EndContainer(); }

 private:
  bool StartContainer(JsonValue::Type type) {
    if (root_.GetType() == JsonValue::kJsonNull && open_.empty()) {
      JsonValue(type).Swap(root_);
      open_.push_back(&root_);
      return true;
    }
    return AddValue(JsonValue(type));
  }

  bool EndContainer() {
    if (!open_.empty()) open_.pop_back();
    return true;
  }

  bool AddValue(JsonValue&& value) {
    if (open_.empty()) throw RootNotContainer();
    JsonValue* stored;
    JsonValue& inner = *open_.back();
    if (inner.GetType() == JsonValue::kJsonArray) {
      JsonValue::Array& items = inner.GetArray();
      if (listLimit_ != 0 && items.size() > listLimit_) throw ExceededListLimit();
      if (items.capacity() == 0) items.reserve(kFirstArrayCapacity);  // skips the smallest growth steps
      items.emplace_back();
      stored = &items.back();
    } else {
      // Names often come in order, so the end is tried first. A repeated name
      // finds its member and the last value wins.
      JsonValue::Object& members = inner.GetObject();
      stored = &members.emplace_hint(members.end(), std::move(pendingName_), JsonValue())->second;
      pendingName_.clear();
    }
    stored->Swap(value);
    const JsonValue::Type type = stored->GetType();
    if (type == JsonValue::kJsonObject || type == JsonValue::kJsonArray) {
      if (depthLimit_ != 0 && open_.size() > depthLimit_) throw ExceededDepthLimit();
      open_.push_back(stored);
    }
    return true;
  }

  JsonValue& root_;
  std::vector<JsonValue*> open_;  // containers still open, innermost last
  std::string pendingName_;
  std::uint32_t depthLimit_;
  std::uint32_t listLimit_;
};

}  // namespace

bool JsonValue::Parse(JsonValue& out, std::istream& in, JsonParseError& error, std::uint32_t depthLimit,
                      std::uint32_t listLimit) {
  out.Clear();
  JsonSaxHandler handler(out, depthLimit, listLimit);
  std::streampos start = in.good() ? in.tellg() : std::streampos(-1);
  if (start == std::streampos(-1)) start = 0;
  BlockSource source(in);
  IStreamAdapter stream(source);
  rapidjson::Reader reader;
  try {
    // Iterative: a deeply nested text cannot exhaust the call stack.
    const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseIterativeFlag>(stream, handler);
    if (result.IsError()) {
      error.position = start + static_cast<std::streamoff>(result.Offset());
      error.message = rapidjson::GetParseError_En(result.Code());
      return false;
    }
    if (stream.AtEnd()) return true;
    // A NUL character in the text after the root: not white space.
    error.position = start + static_cast<std::streamoff>(stream.Tell());
    error.message = rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular);
  } catch (const qorvia::Exception& e) {
    error.position = start + static_cast<std::streamoff>(stream.Tell());
    error.message = e.what();
  }
  return false;
}

// ---- Write ------------------------------------------------------------------

namespace {

template <class Writer>
void WriteNumber(Writer& writer, double number) {
  if (!std::isfinite(number)) {
    writer.Null();
    return;
  }
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, number, std::chars_format::general, 6).ptr;
  writer.RawValue(text, static_cast<std::size_t>(end - text), rapidjson::kNumberType);
}

template <class Writer>
void WriteTree(Writer& writer, const JsonValue& root) {
  struct Frame {
    const JsonValue* container;
    JsonValue::Object::const_iterator member;
    std::size_t index;
  };
  std::vector<Frame> open;
  // Writes a scalar, or opens a container to be walked by the loop below.
  auto emit = [&](const JsonValue& value) {
    switch (value.GetType()) {
      case JsonValue::kJsonObject:
        writer.StartObject();
        open.push_back({&value, value.GetObject().begin(), 0});
        break;
      case JsonValue::kJsonArray:
        writer.StartArray();
        open.push_back({&value, {}, 0});
        break;
      case JsonValue::kJsonString: {
        const std::string& text = value.GetString();
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        break;
      }
      case JsonValue::kJsonNumber: WriteNumber(writer, value.GetNumber()); break;
      case JsonValue::kJsonBool: writer.Bool(value.GetBool()); break;
      case JsonValue::kJsonNull: writer.Null(); break;
    }
  };
  emit(root);
  while (!open.empty()) {
    Frame& frame = open.back();
    if (frame.container->GetType() == JsonValue::kJsonObject) {
      if (frame.member == frame.container->GetObject().end()) {
        writer.EndObject();
        open.pop_back();
        continue;
      }
      const auto& member = *frame.member++;
      writer.Key(member.first.data(), static_cast<rapidjson::SizeType>(member.first.size()));
      emit(member.second);  // may grow open: frame is not used after this
    } else {
      const JsonValue::Array& items = frame.container->GetArray();
      if (frame.index == items.size()) {
        writer.EndArray();
        open.pop_back();
        continue;
      }
      emit(items[frame.index++]);
    }
  }
}

}  // namespace

void JsonValue::Write(const JsonValue& value, std::string& out, bool pretty) {
  rapidjson::StringBuffer buffer;
  if (pretty) {
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 4);
    WriteTree(writer, value);
  } else {
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    WriteTree(writer, value);
  }
  out.assign(buffer.GetString(), buffer.GetSize());
}

}  // namespace serialize
}  // namespace qorvia
