// ComInitScope: COM initialised for the calling thread for the scope's life;
// uninitialised at its end only when the initialisation succeeded.
#pragma once

#include "win32/WinTypes.h"

namespace qorvia {

class ComInitScope {
 public:
  explicit ComInitScope(DWORD coInit);
  ~ComInitScope();
  ComInitScope(const ComInitScope&) = delete;
  ComInitScope& operator=(const ComInitScope&) = delete;

  HRESULT GetResult() const { return result_; }

 private:
  const HRESULT result_;
};

}  // namespace qorvia
