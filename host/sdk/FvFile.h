// FvFile: a file named by its full wide (UTF-16) path.
#pragma once

#include <string>

class FvFile {
 public:
  FvFile() = default;

  void SetTString(const char16_t* path) { fPath = path ? path : u""; }
  void SetTString(std::u16string path) { fPath = std::move(path); }
  const std::u16string& GetTString() const noexcept { return fPath; }
  bool IsEmpty() const noexcept { return fPath.empty(); }

  friend bool operator==(const FvFile& a, const FvFile& b) noexcept { return a.fPath == b.fPath; }

 private:
  std::u16string fPath;
};
