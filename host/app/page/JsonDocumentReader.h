// JsonDocumentReader: reads a document description from JSON:
//
//   {"name": "Sample",
//    "spreads": [{"origin": [0, 0], "pages": [[0, 0, 612, 792]],
//      "items": [
//        {"type": "frame", "bounds": [l, t, r, b], "fill": "#RRGGBB", "stroke": "#AARRGGBB",
//         "strokeWeight": 1, "image": "picture.png", "excludedFromSampling": 1, "locked": true,
//         "matrix": [a, b, c, d, tx, ty]},
//        {"type": "text", "bounds": [...], "lines": ["Hello"], "textColor": "#000000",
//         "inline": [{"line": 0, "column": 2, "width": 10, "height": 20, "fill": "#FF0000"}],
//         "tables": [{"columns": [40, 40], "rows": [20, 20], "cells": [["A", ""], ["", "B"]],
//                     "padding": 4}]},
//        {"type": "group", "items": [...]}]}]}
//
// Item bounds are in the spread's coordinates (then "matrix"); image paths are
// relative to baseDir. Every problem is collected with its place ("spreads[0].
// items[2].image: ..."): unknown keys, values of the wrong type, numbers that
// are not finite or sizes that are not positive, images that are missing, do
// not decode or exceed 2^28 pixels, and tables anywhere but in a text frame.
#pragma once

#include <string>
#include <vector>

#include "host/app/page/DocumentDescription.h"

class JsonDocumentReader {
 public:
  // True with description filled when errors stayed empty.
  static bool Read(const std::string& json, const std::string& baseDir, DocumentDescription& description,
                   std::vector<std::string>& errors);
  // The same from a file; image paths are relative to the file's folder.
  static bool ReadFile(const std::string& path, DocumentDescription& description, std::vector<std::string>& errors);
};
