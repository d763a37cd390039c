#include "host/platform/linux/mpv_player.h"

#include <malloc.h>

#include <future>

#include "host/media/picture_limit.h"
#include "host/platform/linux/mpv_failure.h"
#include "host/platform/linux/mpv_library.h"
#include "host/platform/linux/mpv_options.h"
#include "host/platform/linux/own_environment.h"
#include "host/platform/unplayable_media.h"

namespace lirawen {

namespace {

// The renderer works fastest on rows and a buffer aligned to 64 bytes.
constexpr qsizetype Alignment = 64;

// QImage::Format_RGB32 as bytes in memory: 0xffRRGGBB in the machine's byte order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr char PixelFormat[] = "bgr0";
#else
constexpr char PixelFormat[] = "0rgb";
#endif

// mpv reads its parameters and never writes to them.
void* parameter(const char* text) {
    return const_cast<char*>(text);
}

}  // namespace

MpvPlayer::MpvPlayer(const MpvLibrary& lib, const MediaSettings& settings, QSize size,
                     std::function<void()> pictureChanged)
    : lib_(lib), pictureChanged_(std::move(pictureChanged)), size_(size) {
    if (size_.isEmpty()) return;
    stride_ = (size_.width() * 4 + Alignment - 1) / Alignment * Alignment;
    pixels_.reset(static_cast<uchar*>(std::aligned_alloc(Alignment, stride_ * size_.height())));
    if (!pixels_) return;
    mpv_handle* mpv = lib_.create();
    if (!mpv) return;
    for (const auto& [name, value] : mpvOptions(settings))
        lib_.setOptionString(mpv, name.constData(), value.constData());
    if (lib_.initialize(mpv) < 0) {
        lib_.terminateDestroy(mpv);
        return;
    }
    // The render context must exist before a file is loaded, or the video output would have
    // nowhere to draw.
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, parameter(MPV_RENDER_API_TYPE_SW)},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (lib_.renderCreate(&render_, mpv, params) < 0) {
        render_ = nullptr;
        lib_.terminateDestroy(mpv);
        return;
    }
    mpv_ = mpv;
    // Errors only: the reason behind a load that fails.
    lib_.requestLogMessages(mpv_, "error");
    lib_.renderSetUpdateCallback(render_, &MpvPlayer::frameWaiting, this);
    lib_.setWakeupCallback(mpv_, &MpvPlayer::wakeUp, this);
    // Once the file is open and before a decoder is made, its pictures' size is checked.
    lib_.hookAdd(mpv_, 0, "on_preloaded", 0);
    const QByteArray url = settings.url.toUtf8();
    const char* command[] = {"loadfile", url.constData(), nullptr};
    lib_.commandAsync(mpv_, 0, command);
}

MpvPlayer::~MpvPlayer() {
    if (!mpv_) return;
    // The render context goes first, as mpv requires; no callback runs once these return, and
    // the queued calls die with events_.
    lib_.renderFree(render_);
    lib_.setWakeupCallback(mpv_, nullptr, nullptr);
    lib_.terminateDestroy(mpv_);
    // The player's threads have ended; what they freed goes back to the system rather than
    // waiting in the allocator for the next player.
    malloc_trim(0);
}

// Called on one of mpv's threads: it may only hand the work to the user-interface thread.
void MpvPlayer::wakeUp(void* self) {
    auto* player = static_cast<MpvPlayer*>(self);
    QMetaObject::invokeMethod(
        &player->events_, [player] { player->drainEvents(); }, Qt::QueuedConnection);
}

// Called on one of mpv's threads, like wakeUp.
void MpvPlayer::frameWaiting(void* self) {
    auto* player = static_cast<MpvPlayer*>(self);
    if (player->drawQueued_.exchange(true)) return;
    QMetaObject::invokeMethod(
        &player->events_, [player] { player->drawFrame(); }, Qt::QueuedConnection);
}

// The player runs on its own; only its giving up on the file, and a file whose pictures are too
// large, are acted on, to say why. mpv may deliver the readers' errors just after the end, so the
// reason is said again as they come. The queue is emptied so that it never fills.
void MpvPlayer::drainEvents() {
    for (mpv_event* event; (event = lib_.waitEvent(mpv_, 0))->event_id != MPV_EVENT_NONE;) {
        if (event->event_id == MPV_EVENT_LOG_MESSAGE) {
            const auto* message = static_cast<const mpv_event_log_message*>(event->data);
            // Only the readers': the player's own summary ("Failed to open …") says no more.
            if (!QLatin1String(message->prefix).startsWith(QLatin1String("ffmpeg"))) continue;
            lastError_ = QString::fromUtf8(message->text).trimmed();
        } else if (event->event_id == MPV_EVENT_HOOK) {
            // The file is open and nothing is decoded yet: mpv waits for the answer.
            const auto* hook = static_cast<const mpv_event_hook*>(event->data);
            const bool refused = pictureTooLarge();
            if (refused) {
                const char* stop[] = {"stop", nullptr};
                lib_.commandAsync(mpv_, 0, stop);
            }
            lib_.hookContinue(mpv_, hook->id);
            if (!refused) continue;
            failure_ = pictureTooLargeText();
            pictureChanged_();
        } else if (event->event_id == MPV_EVENT_END_FILE) {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            if (end->reason != MPV_END_FILE_REASON_ERROR || endError_) continue;
            endError_ = end->error;
        } else {
            continue;
        }
        if (!endError_) continue;
        const QString failure =
            failureText(*endError_, lastError_, QString::fromUtf8(lib_.errorString(*endError_)));
        if (failure == failure_) continue;
        failure_ = failure;
        pictureChanged_();
    }
}

// The sizes the file's header gives its videos. (The decoder refuses larger frames by itself
// too, should the header not tell.)
bool MpvPlayer::pictureTooLarge() const {
    const auto property = [this](const QByteArray& name) {
        int64_t value = 0;
        lib_.getProperty(mpv_, name.constData(), MPV_FORMAT_INT64, &value);
        return value;
    };
    const int64_t tracks = property("track-list/count");
    for (int64_t i = 0; i < tracks; ++i) {
        const QByteArray track = "track-list/" + QByteArray::number(i);
        if (property(track + "/demux-w") > LargestPictureSide ||
            property(track + "/demux-h") > LargestPictureSide)
            return true;
    }
    return false;
}

void MpvPlayer::drawFrame() {
    drawQueued_ = false;
    if (!(lib_.renderUpdate(render_) & MPV_RENDER_UPDATE_FRAME)) return;
    int size[2] = {size_.width(), size_.height()};
    auto stride = static_cast<std::size_t>(stride_);
    // The frame is drawn now; mpv's own clock already chose it.
    int block = 0;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, parameter(PixelFormat)},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, pixels_.get()},
                                 {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (lib_.render(render_, params) < 0) return;
    if (picture_.isNull())
        picture_ =
            QImage(pixels_.get(), size_.width(), size_.height(), stride_, QImage::Format_RGB32);
    pictureChanged_();
}

void prepareMediaPlayers() {
    // PipeWire's client library writes its complaints (a missing configuration file, no server)
    // to the standard error; the player falls back to other sound outputs, or none, by itself.
    // A user who asks for PipeWire's messages still gets them.
    if (!qEnvironmentVariableIsSet("PIPEWIRE_DEBUG")) setForThisProgram("PIPEWIRE_DEBUG", "0");
    static const std::future<void> loading =
        std::async(std::launch::async, [] { MpvLibrary::get(); });
}

// Without libmpv, which the package only recommends, the placement says so.
std::unique_ptr<MediaPlayer> createMediaPlayer(const MediaSettings& settings, QSize size,
                                               std::function<void()> pictureChanged) {
    const MpvLibrary* lib = MpvLibrary::get();
    if (!lib) return std::make_unique<UnplayableMedia>(libraryMissingText());
    auto player = std::make_unique<MpvPlayer>(*lib, settings, size, std::move(pictureChanged));
    if (!player->started()) return nullptr;
    return player;
}

}  // namespace lirawen
