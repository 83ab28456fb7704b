// ComBase<Interface>: IUnknown for one COM interface, with an atomic
// reference count that starts at 1. The object deletes itself when the
// count reaches 0. Derived classes answer their own interfaces in
// QueryInterfaceImpl.
#pragma once

#include "win32/ComTypes.h"

#include <atomic>

namespace qorvia {
namespace network {

template <class Interface>
class ComBase : public Interface {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_INVALIDARG;
    if (iid == IID_IUnknown) {
      *object = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    if (SUCCEEDED(QueryInterfaceImpl(iid, object))) {
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }

  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  virtual ~ComBase() = default;

 protected:
  // Sets *object and returns S_OK for an interface the class has.
  virtual HRESULT QueryInterfaceImpl(REFIID iid, void** object) = 0;

 private:
  std::atomic<ULONG> references_{1};
};

}  // namespace network
}  // namespace qorvia
