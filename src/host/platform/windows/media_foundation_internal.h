#pragma once

// windows.h first: the Media Foundation and WinHTTP headers need its types.
#include <windows.h>

#include <mfapi.h>
#include <mferror.h>
#include <mfidl.h>
#include <winhttp.h>
#include <wrl/client.h>

#include <atomic>
#include <string>
#include <utility>

namespace lirawen {

// mingw-w64's ComPtr adds a reference in Attach() and copies on move assignment, so neither is
// used: ownership is handed over with GetAddressOf() and Swap().
using Microsoft::WRL::ComPtr;

// What an address that holds nothing playable fails with, whether refused before any request or
// answered with something other than a video.
constexpr HRESULT NotPlayable = HRESULT_FROM_WIN32(ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
// What a video whose picture is larger than the player decodes fails with.
constexpr HRESULT PictureTooLarge = HRESULT_FROM_WIN32(ERROR_NOT_SUPPORTED);
// What an address of a kind that is never opened fails with.
constexpr HRESULT RefusedAddress = HRESULT_FROM_WIN32(ERROR_WINHTTP_UNRECOGNIZED_SCHEME);

// A server's answer other than 200, as Windows' own HTTP errors carry it.
constexpr HRESULT httpStatusError(unsigned long status) {
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_HTTP, status);
}

// The Media Foundation functions called here, looked up when the first player is prepared rather
// than imported: Windows' N editions come without Media Foundation and the toolbar starts there
// all the same, and a toolbar whose guidance window is never opened never loads it.
struct MediaFoundation {
    decltype(&::MFStartup) startup;
    decltype(&::MFCreateSourceResolver) createSourceResolver;
    decltype(&::MFCreateMediaType) createMediaType;
    decltype(&::MFCreateAsyncResult) createAsyncResult;
    decltype(&::MFInvokeCallback) invokeCallback;
    decltype(&::MFScheduleWorkItem) scheduleWorkItem;
    decltype(&::MFPutWorkItem) putWorkItem;
    decltype(&::MFCreateMediaSession) createMediaSession;
    decltype(&::MFCreateTopology) createTopology;
    decltype(&::MFCreateTopologyNode) createTopologyNode;
    decltype(&::MFCreateSampleGrabberSinkActivate) createSampleGrabberSinkActivate;
    decltype(&::MFCreateAudioRendererActivate) createAudioRendererActivate;
    decltype(&::MFGetService) getService;
};

// Called only once startMediaFoundation() has succeeded.
const MediaFoundation& mf();

// The WinHTTP functions called here, looked up as the first web address is opened, for the same
// reason: a toolbar that never plays the guidance video over the web never loads WinHTTP and the
// libraries it brings.
struct WinHttp {
    decltype(&::WinHttpCrackUrl) crackUrl;
    decltype(&::WinHttpOpen) open;
    decltype(&::WinHttpSetTimeouts) setTimeouts;
    decltype(&::WinHttpConnect) connect;
    decltype(&::WinHttpOpenRequest) openRequest;
    decltype(&::WinHttpSetOption) setOption;
    decltype(&::WinHttpSetStatusCallback) setStatusCallback;
    decltype(&::WinHttpSendRequest) sendRequest;
    decltype(&::WinHttpReceiveResponse) receiveResponse;
    decltype(&::WinHttpQueryHeaders) queryHeaders;
    decltype(&::WinHttpReadData) readData;
    decltype(&::WinHttpCloseHandle) closeHandle;
};

// Null where WinHTTP cannot be loaded.
const WinHttp* winHttp();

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

// The body of one GET of an http address over WinHTTP, read by a media source as a byte stream
// while it arrives. One request is made: no redirect is followed, no credentials or cookies are
// sent and a broken connection is not opened again, as the Linux player does. `answered` is
// invoked once, when the server's answer begins (failing unless it is a 200) or the request
// fails first. Closing the stream ends the download: a read waiting for bytes that have not
// come fails at once, as do later ones. Null when the request cannot be sent.
ComPtr<IMFByteStream> openHttpStream(const std::wstring& url, IMFAsyncCallback* answered);

}  // namespace lirawen
