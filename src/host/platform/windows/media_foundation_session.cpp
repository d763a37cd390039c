/*
 * Owns one PlaybackEngine: construction starts opening it, and destruction closes it before
 * releasing this object's reference to it.
 */
#include "host/platform/windows/media_foundation_session.h"

#include <utility>

#include "host/platform/windows/playback_engine.h"

namespace lirawen {

MediaFoundationSession::MediaFoundationSession(const PlaybackRequest& request,
                                               PlaybackEvents events)
    : engine_(new PlaybackEngine(request, std::move(events))) {
    engine_->open();
}

MediaFoundationSession::~MediaFoundationSession() {
    // Closing first stops all frame and failure callbacks, so none arrive after destruction.
    engine_->close();
    engine_->Release();
}

}  // namespace lirawen
