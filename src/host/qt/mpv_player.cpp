#include "mpv_player.h"

#include <QGuiApplication>

#include "host/qt/mpv_library.h"
#include "host/qt/mpv_options.h"

namespace lirawen {

MpvPlayer::MpvPlayer(const MpvLibrary& lib, const MediaSettings& settings,
                     std::uintptr_t nativeWindow)
    : lib_(lib) {
    mpv_handle* mpv = lib_.create();
    if (!mpv) return;
    for (const auto& [name, value] : mpvOptions(settings))
        lib_.setOptionString(mpv, name.constData(), value.constData());
    const QByteArray wid = QByteArray::number(static_cast<qulonglong>(nativeWindow));
    lib_.setOptionString(mpv, "wid", wid.constData());
    if (lib_.initialize(mpv) < 0) {
        lib_.terminateDestroy(mpv);
        return;
    }
    mpv_ = mpv;
    lib_.setWakeupCallback(mpv_, &MpvPlayer::wakeUp, this);
    const QByteArray url = settings.url.toUtf8();
    const char* command[] = {"loadfile", url.constData(), nullptr};
    lib_.commandAsync(mpv_, 0, command);
}

MpvPlayer::~MpvPlayer() {
    if (!mpv_) return;
    // No wakeup runs once this returns, and the queued ones die with events_.
    lib_.setWakeupCallback(mpv_, nullptr, nullptr);
    lib_.terminateDestroy(mpv_);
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
    while (lib_.waitEvent(mpv_, 0)->event_id != MPV_EVENT_NONE) {
    }
}

// mpv's wid is an X11 window here; on any other platform, or without libmpv, the window stays
// empty.
std::unique_ptr<MediaPlayer> createMediaPlayer(const MediaSettings& settings,
                                               std::uintptr_t nativeWindow) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const MpvLibrary* lib = MpvLibrary::get();
    if (!lib) return nullptr;
    auto player = std::make_unique<MpvPlayer>(*lib, settings, nativeWindow);
    if (!player->started()) return nullptr;
    return player;
}

}  // namespace lirawen
