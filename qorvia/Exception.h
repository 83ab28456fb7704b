// qorvia::Exception: the base of every exception the qorvia library throws, so
// that callers can catch the library's own failures apart from std ones.
#pragma once

#include <exception>

namespace qorvia {

class Exception : public std::exception {
 public:
  ~Exception() override;
};

}  // namespace qorvia
