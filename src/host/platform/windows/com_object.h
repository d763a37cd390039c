#pragma once

#include <windows.h>

#include <unknwn.h>
#include <wrl/client.h>

#include <atomic>
#include <utility>

namespace lirawen {

// mingw-w64's ComPtr adds a reference in Attach() and copies on move assignment, so neither is
// used: ownership is handed over with GetAddressOf() and Swap().
using Microsoft::WRL::ComPtr;

// Reference counting and QueryInterface for the objects made here: each derives from its one
// most derived interface and answers for it and the interfaces it extends.
template <typename Interface, typename... Extended>
class ComObject : public Interface {
  public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(Interface) ||
            ((iid == __uuidof(Extended)) || ...)) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

  protected:
    virtual ~ComObject() = default;

  private:
    std::atomic<ULONG> references_ = 1;
};

template <typename Object, typename... Arguments>
ComPtr<Object> make(Arguments&&... arguments) {
    ComPtr<Object> object;
    // The new object's one reference becomes the pointer's.
    *object.GetAddressOf() = new Object(std::forward<Arguments>(arguments)...);
    return object;
}

}  // namespace lirawen
