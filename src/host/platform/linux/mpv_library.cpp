#include "host/platform/linux/mpv_library.h"

#include <malloc.h>

#include <QLibrary>
#include <optional>

namespace lirawen {

namespace {

// ALSA's library, which libmpv brings, writes a dozen lines to the standard error where the
// machine has no sound card; the player then plays without sound, as it should.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa(QLibrary& library) {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    // Found among the libraries libmpv itself loaded.
    if (auto set = reinterpret_cast<SetErrorHandler>(library.resolve("snd_lib_error_set_handler")))
        set(ignoreAlsaError);
}

std::optional<MpvLibrary> load() {
    // Each of a player's threads would take an allocator arena of its own and keep it, split
    // up, when it ends, and the allocator would come to keep freed video buffers for reuse:
    // every opening of a player would leave megabytes behind. Two arenas serve the few threads
    // that run at once, and buffers from 128 KiB up are given back to the system when freed.
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The major version of the interface this program was compiled against names the library.
    static QLibrary library(QStringLiteral("mpv"), MPV_CLIENT_API_VERSION >> 16);
    if (!library.load()) return std::nullopt;
    quietenAlsa(library);
    bool complete = true;
    auto resolve = [&complete](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        complete = complete && function != nullptr;
    };
    MpvLibrary mpv{};
    resolve(mpv.create, "mpv_create");
    resolve(mpv.setOptionString, "mpv_set_option_string");
    resolve(mpv.initialize, "mpv_initialize");
    resolve(mpv.terminateDestroy, "mpv_terminate_destroy");
    resolve(mpv.setWakeupCallback, "mpv_set_wakeup_callback");
    resolve(mpv.commandAsync, "mpv_command_async");
    resolve(mpv.waitEvent, "mpv_wait_event");
    resolve(mpv.getProperty, "mpv_get_property");
    resolve(mpv.hookAdd, "mpv_hook_add");
    resolve(mpv.hookContinue, "mpv_hook_continue");
    resolve(mpv.requestLogMessages, "mpv_request_log_messages");
    resolve(mpv.errorString, "mpv_error_string");
    resolve(mpv.renderCreate, "mpv_render_context_create");
    resolve(mpv.renderSetUpdateCallback, "mpv_render_context_set_update_callback");
    resolve(mpv.renderUpdate, "mpv_render_context_update");
    resolve(mpv.render, "mpv_render_context_render");
    resolve(mpv.renderFree, "mpv_render_context_free");
    if (!complete) return std::nullopt;
    return mpv;
}

}  // namespace

const MpvLibrary* MpvLibrary::get() {
    static const std::optional<MpvLibrary> loaded = load();
    return loaded ? &*loaded : nullptr;
}

}  // namespace lirawen
