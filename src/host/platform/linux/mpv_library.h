#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

namespace lirawen {

// libmpv, loaded the first time a player is made rather than when the program starts: it
// brings some two hundred libraries of its own, which the toolbar does not need to show itself.
struct MpvLibrary {
    decltype(&mpv_create) create;
    decltype(&mpv_set_option_string) setOptionString;
    decltype(&mpv_initialize) initialize;
    decltype(&mpv_terminate_destroy) terminateDestroy;
    decltype(&mpv_set_wakeup_callback) setWakeupCallback;
    decltype(&mpv_command_async) commandAsync;
    decltype(&mpv_wait_event) waitEvent;
    decltype(&mpv_get_property) getProperty;
    decltype(&mpv_hook_add) hookAdd;
    decltype(&mpv_hook_continue) hookContinue;
    decltype(&mpv_request_log_messages) requestLogMessages;
    decltype(&mpv_error_string) errorString;
    decltype(&mpv_render_context_create) renderCreate;
    decltype(&mpv_render_context_set_update_callback) renderSetUpdateCallback;
    decltype(&mpv_render_context_update) renderUpdate;
    decltype(&mpv_render_context_render) render;
    decltype(&mpv_render_context_free) renderFree;

    // The loaded library, or null when it or one of its functions is missing.
    static const MpvLibrary* get();
};

}  // namespace lirawen
