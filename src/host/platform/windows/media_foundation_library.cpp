/*
 * Loads Media Foundation and WinHTTP from the system directory at run time and looks each needed
 * function up by name. A library that lacks any one of them is treated as absent, so callers never
 * meet a null member. Each library is loaded once per process through a function-local static.
 * Media Foundation is also started at that point and never shut down. mf() assumes that
 * startMediaFoundation() has already returned true.
 */
#include "host/platform/windows/media_foundation_library.h"

#include <optional>

namespace lirawen {

namespace {

HMODULE systemLibrary(const wchar_t* name) {
    // Only the system directory is searched, so a DLL of the same name beside the program is not
    // loaded; the result is null where the library is not installed.
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// Looks functions up and remembers whether every one was found.
class Resolver {
  public:
    template <typename Function>
    void operator()(Function& function, HMODULE module, const char* name) {
        // Through void (*)(), the one function pointer type GCC casts to any other silently.
        function =
            reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
        // Once a lookup fails, complete_ stays false; the later lookups still run, but the caller
        // then discards the whole struct.
        complete_ = complete_ && function != nullptr;
    }
    bool complete() const { return complete_; }

  private:
    bool complete_ = true;
};

std::optional<MediaFoundation> loadMediaFoundation() {
    HMODULE platform = systemLibrary(L"mfplat.dll");
    HMODULE core = systemLibrary(L"mf.dll");
    if (!platform || !core) return std::nullopt;
    Resolver resolve;
    // Value-initialised, so every pointer starts out null.
    MediaFoundation library{};
    resolve(library.startup, platform, "MFStartup");
    resolve(library.createSourceResolver, platform, "MFCreateSourceResolver");
    resolve(library.createMediaType, platform, "MFCreateMediaType");
    resolve(library.createAsyncResult, platform, "MFCreateAsyncResult");
    resolve(library.invokeCallback, platform, "MFInvokeCallback");
    resolve(library.scheduleWorkItem, platform, "MFScheduleWorkItem");
    resolve(library.putWorkItem, platform, "MFPutWorkItem");
    resolve(library.createMediaSession, core, "MFCreateMediaSession");
    resolve(library.createTopology, core, "MFCreateTopology");
    resolve(library.createTopologyNode, core, "MFCreateTopologyNode");
    resolve(library.createSampleGrabberSinkActivate, core, "MFCreateSampleGrabberSinkActivate");
    resolve(library.createAudioRendererActivate, core, "MFCreateAudioRendererActivate");
    resolve(library.getService, core, "MFGetService");
    if (!resolve.complete()) return std::nullopt;
    return library;
}

std::optional<WinHttp> loadWinHttp() {
    HMODULE module = systemLibrary(L"winhttp.dll");
    if (!module) return std::nullopt;
    Resolver resolve;
    WinHttp library{};
    resolve(library.crackUrl, module, "WinHttpCrackUrl");
    resolve(library.open, module, "WinHttpOpen");
    resolve(library.setTimeouts, module, "WinHttpSetTimeouts");
    resolve(library.connect, module, "WinHttpConnect");
    resolve(library.openRequest, module, "WinHttpOpenRequest");
    resolve(library.setOption, module, "WinHttpSetOption");
    resolve(library.setStatusCallback, module, "WinHttpSetStatusCallback");
    resolve(library.sendRequest, module, "WinHttpSendRequest");
    resolve(library.receiveResponse, module, "WinHttpReceiveResponse");
    resolve(library.queryHeaders, module, "WinHttpQueryHeaders");
    resolve(library.readData, module, "WinHttpReadData");
    resolve(library.closeHandle, module, "WinHttpCloseHandle");
    // This lookup is required as well: a WinHTTP without it counts as not loadable.
    resolve(library.getUserProxyConfig, module, "WinHttpGetIEProxyConfigForCurrentUser");
    if (!resolve.complete()) return std::nullopt;
    return library;
}

// Loaded and started once for the life of the process: its threads are shared by every
// playback, and shutting it down as the process ends would race with them.
const MediaFoundation* startedMediaFoundation() {
    // A function-local static is initialised only once, even when threads arrive together; the
    // others wait for it. A failed start is remembered as nullopt and is not tried again.
    static const std::optional<MediaFoundation> started = []() -> std::optional<MediaFoundation> {
        std::optional<MediaFoundation> library = loadMediaFoundation();
        if (!library) return std::nullopt;
        // Media Foundation asks for COM on the thread that starts it.
        const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        const HRESULT hr = library->startup(MF_VERSION, MFSTARTUP_FULL);
        // Both S_OK and S_FALSE have to be balanced. A failure such as RPC_E_CHANGED_MODE means
        // the thread already had another apartment, and that must not be undone.
        if (SUCCEEDED(com)) CoUninitialize();
        if (FAILED(hr)) return std::nullopt;
        return library;
    }();
    // Points into the static, so it stays valid for the life of the process.
    return started ? &*started : nullptr;
}

}  // namespace

const MediaFoundation& mf() {
    // No check is made here: the pointer is null when the start failed.
    return *startedMediaFoundation();
}

const WinHttp* winHttp() {
    static const std::optional<WinHttp> loaded = loadWinHttp();
    return loaded ? &*loaded : nullptr;
}

// The first call may block while the libraries load and start; later calls return at once with the
// remembered result.
bool startMediaFoundation() {
    return startedMediaFoundation() != nullptr;
}

}  // namespace lirawen
