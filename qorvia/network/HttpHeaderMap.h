// HttpHeaderMap: header names to values, one value per name, names compared
// without regard to ASCII letter case (every other byte as it is).
#pragma once

#include <cctype>
#include <map>
#include <string>

namespace qorvia {
namespace network {

struct StringCaseInsensitiveCompare {
  bool operator()(const std::string& a, const std::string& b) const {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
      const int x = std::tolower(static_cast<unsigned char>(a[i]));
      const int y = std::tolower(static_cast<unsigned char>(b[i]));
      if (x != y) return x < y;
    }
    return a.size() < b.size();
  }
};

using HttpHeaderMap = std::map<std::string, std::string, StringCaseInsensitiveCompare>;

}  // namespace network
}  // namespace qorvia
