/*
 * Parses JSON text with RapidJSON and turns the tree into a DocumentDescription, gathering faults
 * on the way. Reader descends from document to spreads to items, and each step takes a value, the
 * place it came from and the description to fill. A fault adds an error and the walk goes on with
 * the next sibling, so one run can report many. The bool results decide what a parent keeps, but
 * success as a whole depends on whether the error list grew. The caller's description is replaced
 * only then.
 */
#include "host/app/page/JsonDocumentReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "tools/image/ImageFile.h"
#include "win32/Utf8.h"

namespace {

using rapidjson::Value;

// Serves a single walk over one parsed document. The steps that return nothing still make the read
// fail, because their faults land in fErrors, which Read counts.
class Reader {
 public:
  Reader(std::string baseDir, std::vector<std::string>& errors) : fBaseDir(std::move(baseDir)), fErrors(errors) {}

  // An unknown key ends the walk here, so faults deeper down are not reported with it. "spreads"
  // is required but may be an empty list. A faulty spread is still appended, as Read drops the
  // whole description after an error.
  void Document(const Value& v, DocumentDescription& d) {
    if (!Object(v, "document", {"name", "spreads"})) return;
    if (const Value* name = Member(v, "name")) {
      if (name->IsString())
        d.name = name->GetString();
      else
        Fail("name", "must be a string");
    }
    const Value* spreads = Member(v, "spreads");
    if (!spreads || !spreads->IsArray()) return void(Fail("spreads", "must be a list of spreads"));
    for (rapidjson::SizeType i = 0; i < spreads->Size(); ++i) {
      SpreadDescription spread;
      Spread((*spreads)[i], "spreads[" + std::to_string(i) + "]", spread);
      d.spreads.push_back(std::move(spread));
    }
  }

 private:
  // The result is false in every case, so a caller can record a fault and return or assign the
  // failure in one expression. Methods returning void discard it with void(...).
  bool Fail(const std::string& where, const std::string& what) {
    fErrors.push_back(where + ": " + what);
    return false;
  }

  // Precondition: v is an object, since RapidJSON's FindMember requires one. Callers check that
  // through Object or IsObject first.
  static const Value* Member(const Value& v, const char* key) {
    auto it = v.FindMember(key);
    return it == v.MemberEnd() ? nullptr : &it->value;
  }

  // An object whose keys are all among known.
  bool Object(const Value& v, const std::string& where, std::initializer_list<const char*> known) {
    if (!v.IsObject()) return Fail(where, "must be an object");
    // The loop runs on after a bad key, so each unknown key gets its own error.
    bool ok = true;
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
      const std::string key = it->name.GetString();
      bool found = false;
      for (const char* k : known) found = found || key == k;
      if (!found) ok = Fail(where, "unknown key \"" + key + "\"");
    }
    return ok;
  }

  // Leaves out as it was on failure, so a default set beforehand survives.
  bool Number(const Value& v, const std::string& where, NxReal& out) {
    if (!v.IsNumber() || !std::isfinite(v.GetDouble())) return Fail(where, "must be a finite number");
    out = v.GetDouble();
    return true;
  }

  // Here out is already written when the value is 0 or negative, so callers must go by the result
  // and not by out.
  bool Positive(const Value& v, const std::string& where, NxReal& out) {
    if (!Number(v, where, out)) return false;
    return out > 0.0 ? true : Fail(where, "must be greater than 0");
  }

  // IsInt holds only for integers that fit 32 bits with sign; 2.0 is refused because RapidJSON
  // parses it as a double.
  bool Integer(const Value& v, const std::string& where, int32& out) {
    if (!v.IsInt()) return Fail(where, "must be a whole number");
    out = v.GetInt();
    return true;
  }

  // The length must match exactly. Number stands left of && so that elements after a bad one are
  // still checked; on failure out may be partly filled.
  bool Numbers(const Value& v, const std::string& where, std::size_t count, NxReal* out) {
    if (!v.IsArray() || v.Size() != count) return Fail(where, "must be a list of " + std::to_string(count) + " numbers");
    bool ok = true;
    for (rapidjson::SizeType i = 0; i < count; ++i)
      ok = Number(v[i], where + "[" + std::to_string(i) + "]", out[i]) && ok;
    return ok;
  }

  // The numbers come as left, top, right, bottom. A rectangle of no width, such as [5, 0, 5, 9],
  // is refused.
  bool Rect(const Value& v, const std::string& where, NxRect& out) {
    NxReal n[4];
    if (!Numbers(v, where, 4, n)) return false;
    out = {n[0], n[1], n[2], n[3]};
    return out.IsEmpty() ? Fail(where, "must have right > left and bottom > top") : true;
  }

  // A value that is no string becomes "" and fails the length test. Six digits mean opaque:
  // "#00FF00" parses to 0x0000FF00 and becomes 0xFF00FF00, while "#80FF0000" keeps its own alpha
  // of 0x80.
  bool Color(const Value& v, const std::string& where, uint32& out) {
    const std::string text = v.IsString() ? v.GetString() : "";
    const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) return Fail(where, "must be a colour \"#RRGGBB\" or \"#AARRGGBB\"");
    // stoul cannot throw here: the text is known to be six or eight hex digits, which fit 32 bits.
    out = static_cast<uint32>(std::stoul(text.substr(1), nullptr, 16));
    if (text.size() == 7) out |= 0xFF000000u;
    return true;
  }

  bool Text(const Value& v, const std::string& where, std::u16string& out) {
    if (!v.IsString()) return Fail(where, "must be a string");
    out = utf8::ToUtf16(std::string_view(v.GetString(), v.GetStringLength()));
    return true;
  }

  // Expects v to be an object. The has flags turn true only when the colour was parsed, so a
  // present but faulty fill counts as none.
  void Attributes(const Value& v, const std::string& where, GraphicAttributes& a) {
    if (const Value* fill = Member(v, "fill")) a.hasFill = Color(*fill, where + ".fill", a.fillArgb);
    if (const Value* stroke = Member(v, "stroke")) a.hasStroke = Color(*stroke, where + ".stroke", a.strokeArgb);
    if (const Value* weight = Member(v, "strokeWeight")) {
      if (Number(*weight, where + ".strokeWeight", a.strokeWeight) && a.strokeWeight < 0.0)
        Fail(where + ".strokeWeight", "must not be negative");
    } else if (a.hasStroke) {
      // A stroke given without a weight is 1 wide; without a stroke the description's own default
      // stays.
      a.strokeWeight = 1.0;
    }
    if (const Value* excluded = Member(v, "excludedFromSampling"))
      Integer(*excluded, where + ".excludedFromSampling", a.excludedFromSampling);
    if (const Value* locked = Member(v, "locked")) {
      if (locked->IsBool())
        a.locked = locked->GetBool();
      else
        Fail(where + ".locked", "must be true or false");
    }
  }

  void Spread(const Value& v, const std::string& where, SpreadDescription& s) {
    if (!Object(v, where, {"origin", "pages", "items"})) return;
    if (const Value* origin = Member(v, "origin")) {
      NxReal n[2] = {0.0, 0.0};
      // The origin is set only when both numbers are good.
      if (Numbers(*origin, where + ".origin", 2, n)) s.origin = {n[0], n[1]};
    }
    const Value* pages = Member(v, "pages");
    if (!pages || !pages->IsArray() || pages->Empty()) {
      Fail(where + ".pages", "must be a list of one or more page rectangles");
    } else {
      for (rapidjson::SizeType i = 0; i < pages->Size(); ++i) {
        NxRect page;
        if (Rect((*pages)[i], where + ".pages[" + std::to_string(i) + "]", page)) s.pages.push_back(page);
      }
    }
    if (const Value* items = Member(v, "items")) Items(*items, where + ".items", s.items);
  }

  // Calls itself through Item for groups, and the place grows with each level, as in
  // spreads[0].items[0].items[0]. Accepted items keep their order from the JSON.
  void Items(const Value& v, const std::string& where, std::vector<ItemDescription>& out) {
    if (!v.IsArray()) return void(Fail(where, "must be a list of items"));
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
      ItemDescription item;
      if (Item(v[i], where + "[" + std::to_string(i) + "]", item)) out.push_back(std::move(item));
    }
  }

  // The type is settled before the keys are checked, because the allowed keys depend on it. A
  // false result keeps the item out of its list.
  bool Item(const Value& v, const std::string& where, ItemDescription& item) {
    if (!v.IsObject()) return Fail(where, "must be an object");
    const Value* type = Member(v, "type");
    const std::string kind = type && type->IsString() ? type->GetString() : "";
    // Tested ahead of the keys, so a misplaced table gives this one error and not a further one
    // for each of its keys.
    if (kind == "table") return Fail(where, "a table outside a text frame (tables go in a text frame's \"tables\")");
    // Static lists keep their backing arrays alive for the whole program, and being named they can
    // be chosen with ?: below. Only frames list "image", so an image on a text frame is reported
    // as an unknown key.
    static const std::initializer_list<const char*> kFrameKeys = {
        "type", "bounds", "matrix", "fill", "stroke", "strokeWeight", "excludedFromSampling", "locked", "image"};
    static const std::initializer_list<const char*> kTextKeys = {
        "type", "bounds", "matrix", "fill", "stroke", "strokeWeight", "excludedFromSampling", "locked",
        "lines", "textColor", "inline", "tables"};
    if (kind == "group") {
      item.type = ItemDescription::kGroup;
      if (!Object(v, where, {"type", "items"})) return false;
      // Faults among the children do not fail the group itself; they are already in fErrors.
      if (const Value* items = Member(v, "items")) Items(*items, where + ".items", item.items);
      return true;
    }
    if (kind != "frame" && kind != "text") return Fail(where + ".type", "must be \"frame\", \"text\" or \"group\"");
    item.type = kind == "frame" ? ItemDescription::kFrame : ItemDescription::kText;
    if (!Object(v, where, kind == "frame" ? kFrameKeys : kTextKeys)) return false;
    const Value* bounds = Member(v, "bounds");
    if (!bounds) return Fail(where, "has no \"bounds\"");
    bool ok = Rect(*bounds, where + ".bounds", item.bounds);
    if (const Value* matrix = Member(v, "matrix")) {
      NxReal m[6];
      if (Numbers(*matrix, where + ".matrix", 6, m)) {
        item.matrix = {m[0], m[1], m[2], m[3], m[4], m[5]};
        // A matrix such as [1, 2, 2, 4, 0, 0] has determinant 1*4 - 2*2 = 0 and flattens the item
        // to a line, so it has no inverse.
        if (item.matrix.Determinant() == 0.0) ok = Fail(where + ".matrix", "must be invertible");
      }
    }
    Attributes(v, where, item.attributes);
    // Image comes first in the && so that a bad picture is reported even after bad bounds.
    if (const Value* image = Member(v, "image")) ok = Image(*image, where + ".image", item) && ok;
    if (item.type == ItemDescription::kText) TextFrame(v, where, item);
    return ok;
  }

  bool Image(const Value& v, const std::string& where, ItemDescription& item) {
    if (!v.IsString()) return Fail(where, "must be a file name");
    const std::filesystem::path path = std::filesystem::path(fBaseDir) / v.GetString();
    ArgbImage argb;
    std::string error;
    if (!ReadImageFile(path.string(), argb, error))
      return Fail(where, "cannot read \"" + path.string() + "\": " + error);
    // Set only once the file has been decoded, so hasImage implies that pixels follow.
    item.hasImage = true;
    item.image.width = argb.width;
    item.image.height = argb.height;
    item.image.pixels.resize(std::size_t{argb.width} * argb.height);
    for (std::size_t i = 0; i < item.image.pixels.size(); ++i) {
      const uint8* p = &argb.pixels[i * 4];
      // Packs four bytes in the order A, R, G, B into one value, whatever the machine's byte
      // order: FF 5A 5A 5A becomes 0xFF5A5A5A.
      item.image.pixels[i] = uint32{p[0]} << 24 | uint32{p[1]} << 16 | uint32{p[2]} << 8 | p[3];
    }
    return true;
  }

  // Lines must be read before the inline graphics, whose "line" is checked against the number of
  // lines collected.
  void TextFrame(const Value& v, const std::string& where, ItemDescription& item) {
    if (const Value* lines = Member(v, "lines")) {
      if (!lines->IsArray()) {
        Fail(where + ".lines", "must be a list of strings");
      } else {
        for (rapidjson::SizeType i = 0; i < lines->Size(); ++i) {
          std::u16string line;
          if (Text((*lines)[i], where + ".lines[" + std::to_string(i) + "]", line)) item.lines.push_back(line);
        }
      }
    }
    if (const Value* color = Member(v, "textColor")) Color(*color, where + ".textColor", item.textArgb);
    if (const Value* inlines = Member(v, "inline")) {
      if (!inlines->IsArray()) return void(Fail(where + ".inline", "must be a list"));
      for (rapidjson::SizeType i = 0; i < inlines->Size(); ++i) {
        const std::string at = where + ".inline[" + std::to_string(i) + "]";
        const Value& g = (*inlines)[i];
        InlineDescription d;
        if (!Object(g, at, {"line", "column", "width", "height", "fill", "stroke", "strokeWeight", "locked"})) continue;
        bool ok = true;
        // Each pair ties a key to the field it fills, so a missing and a mistyped key are both
        // reported by place before the graphic is given up.
        for (auto [key, out] : {std::pair{"line", &d.line}, std::pair{"column", &d.column}}) {
          const Value* n = Member(g, key);
          ok = (n ? Integer(*n, at + "." + key, *out) : Fail(at, std::string("has no \"") + key + "\"")) && ok;
        }
        for (auto [key, out] : {std::pair{"width", &d.width}, std::pair{"height", &d.height}}) {
          const Value* n = Member(g, key);
          ok = (n ? Positive(*n, at + "." + key, *out) : Fail(at, std::string("has no \"") + key + "\"")) && ok;
        }
        if (ok && (d.line < 0 || d.line >= static_cast<int32>(item.lines.size())))
          ok = Fail(at + ".line", "names no line of the frame");
        Attributes(g, at, d.attributes);
        if (ok) item.inlines.push_back(d);
      }
    }
    if (const Value* tables = Member(v, "tables")) {
      if (!tables->IsArray()) return void(Fail(where + ".tables", "must be a list"));
      for (rapidjson::SizeType i = 0; i < tables->Size(); ++i) Table((*tables)[i], where + ".tables[" + std::to_string(i) + "]", item);
    }
  }

  // Columns and rows are read before the cells, which are measured against them. The table is
  // added to the frame only when all its parts are good.
  void Table(const Value& t, const std::string& at, ItemDescription& item) {
    TableDescription d;
    if (!Object(t, at, {"columns", "rows", "cells", "padding"})) return;
    bool ok = true;
    for (auto [key, out] : {std::pair{"columns", &d.columns}, std::pair{"rows", &d.rows}}) {
      const Value* list = Member(t, key);
      if (!list || !list->IsArray() || list->Empty()) {
        ok = Fail(at + "." + key, "must be a list of one or more sizes");
        continue;
      }
      for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
        NxReal size = 0.0;
        ok = Positive((*list)[i], at + "." + key + "[" + std::to_string(i) + "]", size) && ok;
        // A bad size is appended too, so the counts match the JSON and the cells do not draw
        // errors of their own.
        out->push_back(size);
      }
    }
    if (const Value* padding = Member(t, "padding"))
      if (Number(*padding, at + ".padding", d.padding) && d.padding < 0.0) ok = Fail(at + ".padding", "must not be negative");
    if (const Value* cells = Member(t, "cells")) {
      if (!cells->IsArray()) {
        ok = Fail(at + ".cells", "must be a list of rows of strings");
      } else {
        for (rapidjson::SizeType r = 0; r < cells->Size(); ++r) {
          const std::string row = at + ".cells[" + std::to_string(r) + "]";
          const Value& list = (*cells)[r];
          // Short rows and missing rows are accepted, surplus ones are not. With columns [20, 30]
          // and rows [10], [["x", "yz"]] fits, but a third string or a second row fails.
          if (!list.IsArray() || r >= d.rows.size() || list.Size() > d.columns.size()) {
            ok = Fail(row, "must be a row of at most one string per column, within the rows");
            continue;
          }
          d.cells.emplace_back();
          for (rapidjson::SizeType c = 0; c < list.Size(); ++c) {
            std::u16string text;
            ok = Text(list[c], row + "[" + std::to_string(c) + "]", text) && ok;
            d.cells.back().push_back(text);
          }
        }
      }
    }
    if (ok) item.tables.push_back(std::move(d));
  }

  std::string fBaseDir;
  // The caller's list, held by reference, so it must outlive the Reader; Read uses a temporary one
  // within a single statement.
  std::vector<std::string>& fErrors;
};

}  // namespace

bool JsonDocumentReader::Read(const std::string& json, const std::string& baseDir, DocumentDescription& description,
                              std::vector<std::string>& errors) {
  // The list may already hold errors from earlier calls, so only growth beyond this count means
  // failure.
  const std::size_t before = errors.size();
  rapidjson::Document document;
  document.Parse(json.c_str(), json.size());
  if (document.HasParseError()) {
    // A syntax error has no place in the tree, so the offset in the text is given: an input ending
    // after {"spreads": [ is reported at offset 13.
    errors.push_back("offset " + std::to_string(document.GetErrorOffset()) + ": " +
                     rapidjson::GetParseError_En(document.GetParseError()));
    return false;
  }
  // Filled apart from the caller's description, which therefore stays untouched when any fault
  // turns up.
  DocumentDescription read;
  Reader(baseDir, errors).Document(document, read);
  if (errors.size() != before) return false;
  description = std::move(read);
  return true;
}

bool JsonDocumentReader::ReadFile(const std::string& path, DocumentDescription& description,
                                  std::vector<std::string>& errors) {
  // Binary mode keeps the bytes as they are, so that reported offsets match the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(path + ": cannot be read");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Collected separately so that each error can be prefixed with the file's path before it joins
  // the caller's list.
  std::vector<std::string> found;
  const bool ok = Read(text.str(), std::filesystem::path(path).parent_path().string(), description, found);
  for (const std::string& e : found) errors.push_back(path + ": " + e);
  return ok;
}
