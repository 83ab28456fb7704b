// ResourceJson: reads the text of one resource file into a JSON document
// under the rules the resource reader builds on: the text is one value and
// nothing after it but white space; at most kMaxDepth containers are open at
// once (read without recursion, so deeper text is refused, not a crash); each
// key once per object; no NUL character (\u0000) in a key or a string.
// Main thread; the document belongs to the caller.
#pragma once

#include <rapidjson/document.h>

#include <string>

class ResourceJson {
 public:
  static constexpr unsigned kMaxDepth = 128;

  // False with *error set to "place: what": the place is the path of the
  // value ("classes[2].id") and its offset in the text, or only the offset
  // for text that is not JSON.
  static bool Parse(const std::string& text, rapidjson::Document* document, std::string* error);
};
