#include "host/platform/windows/media_foundation_internal.h"
#include "host/platform/windows/media_foundation_session.h"

#include <optional>
#include <type_traits>

namespace lirawen {

namespace {

std::optional<MediaFoundation> loadMediaFoundation() {
    HMODULE platform = LoadLibraryExW(L"mfplat.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    HMODULE core = LoadLibraryExW(L"mf.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!platform || !core) return std::nullopt;
    bool complete = true;
    auto resolve = [&complete](auto& function, HMODULE module, const char* name) {
        // Through void (*)(), the one function pointer type GCC casts to any other silently.
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
            reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
        complete = complete && function != nullptr;
    };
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
    if (!complete) return std::nullopt;
    return library;
}

// Loaded and started once for the life of the process: its threads are shared by every
// playback, and shutting it down as the process ends would race with them.
const MediaFoundation* startedMediaFoundation() {
    static const std::optional<MediaFoundation> started = []() -> std::optional<MediaFoundation> {
        std::optional<MediaFoundation> library = loadMediaFoundation();
        if (!library) return std::nullopt;
        // Media Foundation asks for COM on the thread that starts it.
        const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        const HRESULT hr = library->startup(MF_VERSION, MFSTARTUP_FULL);
        if (SUCCEEDED(com)) CoUninitialize();
        if (FAILED(hr)) return std::nullopt;
        return library;
    }();
    return started ? &*started : nullptr;
}

}  // namespace

const MediaFoundation& mf() {
    return *startedMediaFoundation();
}

bool startMediaFoundation() {
    return startedMediaFoundation() != nullptr;
}

}  // namespace lirawen
