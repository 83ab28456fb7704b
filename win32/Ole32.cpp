/*
 * Counts each thread's COM initialisations and remembers their model; nothing else is set up.
 */
#include "win32/Ole32.h"

namespace {

struct ComState {
  unsigned count = 0;
  bool apartment = false;  // single-threaded apartment, else multithreaded
};

constexpr HRESULT kInvalidArgument = HRESULT(0x80070057u);  // E_INVALIDARG

thread_local ComState tCom;

}  // namespace

HRESULT CoInitializeEx(LPVOID reserved, DWORD coInit) {
  if (reserved != nullptr) return kInvalidArgument;
  const bool apartment = (coInit & COINIT_APARTMENTTHREADED) != 0;
  // The model binds only while the count is above 0, so a thread may change it after its last
  // CoUninitialize.
  if (tCom.count > 0 && tCom.apartment != apartment) return RPC_E_CHANGED_MODE;
  tCom.apartment = apartment;
  return ++tCom.count == 1 ? 0 : 1;
}

void CoUninitialize() {
  if (tCom.count > 0) --tCom.count;
}
