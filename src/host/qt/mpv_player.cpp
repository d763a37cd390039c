#include "mpv_player.h"

#include <mpv/client.h>

#include <QGuiApplication>

#include "host/qt/mpv_options.h"

namespace lirawen {

MpvPlayer::MpvPlayer(const MediaSettings& settings, std::uintptr_t nativeWindow) {
    mpv_handle* mpv = mpv_create();
    if (!mpv) return;
    for (const auto& [name, value] : mpvOptions(settings))
        mpv_set_option_string(mpv, name.constData(), value.constData());
    const QByteArray wid = QByteArray::number(static_cast<qulonglong>(nativeWindow));
    mpv_set_option_string(mpv, "wid", wid.constData());
    if (mpv_initialize(mpv) < 0) {
        mpv_terminate_destroy(mpv);
        return;
    }
    mpv_ = mpv;
    mpv_set_wakeup_callback(mpv_, &MpvPlayer::wakeUp, this);
    const QByteArray url = settings.url.toUtf8();
    const char* command[] = {"loadfile", url.constData(), nullptr};
    mpv_command_async(mpv_, 0, command);
}

MpvPlayer::~MpvPlayer() {
    if (!mpv_) return;
    // No wakeup runs once this returns, and the queued ones die with events_.
    mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
    mpv_terminate_destroy(mpv_);
}

// Called on one of mpv's threads: it may only hand the work to the user-interface thread.
void MpvPlayer::wakeUp(void* self) {
    auto* player = static_cast<MpvPlayer*>(self);
    QMetaObject::invokeMethod(
        &player->events_, [player] { player->drainEvents(); }, Qt::QueuedConnection);
}

// Nothing is acted on: the player runs on its own and reports nothing to anyone. Its queue is
// emptied so that it never fills.
void MpvPlayer::drainEvents() {
    while (mpv_wait_event(mpv_, 0)->event_id != MPV_EVENT_NONE) {
    }
}

// mpv's wid is an X11 window here; on any other platform the window stays empty.
std::unique_ptr<MediaPlayer> createMediaPlayer(const MediaSettings& settings,
                                               std::uintptr_t nativeWindow) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto player = std::make_unique<MpvPlayer>(settings, nativeWindow);
    if (!player->started()) return nullptr;
    return player;
}

}  // namespace lirawen
