#include "host/platform/linux/mpv_options.h"

#include <algorithm>
#include <array>

#include "host/media/picture_limit.h"

namespace lirawen {

namespace {

// The player has no interface, no input, no menu and no messages of any kind, plays inside the
// window it is given and never shows captions: the stored uiMode "none", enabled,
// enableContextMenu, fullScreen, enableErrorDialogs and caption settings all ask for exactly
// that. It reads nothing of the user's and loads no scripts, so no outside configuration can
// change it.
const std::array<std::pair<const char*, const char*>, 31> FixedOptions{{
    {"config", "no"},
    {"load-scripts", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"ytdl", "no"},
    {"terminal", "no"},
    {"osc", "no"},
    {"osd-level", "0"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"input-cursor", "no"},
    {"cursor-autohide", "no"},
    {"fs", "no"},
    {"sub-auto", "no"},
    {"sid", "no"},
    // Nothing is ever written over the video, so no font is looked up for it.
    {"osd-font-provider", "none"},
    {"sub-font-provider", "none"},
    // Frames are drawn into memory through the render interface the program drives, and
    // nowhere else: mpv opens no window and no display connection of its own.
    {"vo", "libmpv"},
    // After the end the last frame stays; a failed start leaves the player idle and empty.
    {"keep-open", "yes"},
    {"idle", "yes"},
    // The desktop's sound servers and the kernel's devices; without any of them the video
    // still plays, silent. (Other outputs mpv knows, such as SDL's, only repeat these.)
    {"ao", "pipewire,pulse,alsa"},
    {"audio-fallback-to-null", "yes"},
    // A server that accepts and never answers, or a network that drops what is sent, is given
    // up after this many seconds: its reason comes before the video area's own ten seconds.
    {"network-timeout", "8"},
    // One request for one stream, whatever the server answers: no redirect is followed, no
    // other scheme is spoken, a broken connection is not opened again. Only a Windows Media
    // file is read, so a playlist, a reference file or a stream that names other addresses
    // is never followed, and bytes that are no video are given up at once.
    {"stream-lavf-o", "max_redirects=0,reconnect=0,protocol_whitelist=[http,tcp]"},
    {"demuxer", "lavf"},
    {"demuxer-lavf-format", "asf"},
    {"access-references", "no"},
    // A frame larger than the window can sensibly show is not decoded (4096 × 4096 pixels),
    // and what is read ahead, or kept behind for a repeat, is bounded: an endless stream
    // costs no more memory than a short one.
    {"vd-lavc-o", "max_pixels=16777216"},  // LargestPictureSide squared
    {"demuxer-max-bytes", "8MiB"},
    {"demuxer-max-back-bytes", "2MiB"},
}};

static_assert(LargestPictureSide * LargestPictureSide == 16777216);

QByteArray yesNo(bool on) {
    return on ? QByteArrayLiteral("yes") : QByteArrayLiteral("no");
}

}  // namespace

std::vector<MpvOption> mpvOptions(const MediaSettings& settings) {
    std::vector<MpvOption> options;
    for (const auto& [name, value] : FixedOptions) options.emplace_back(name, value);

    options.emplace_back("speed", QByteArray::number(settings.rate, 'g', 17));
    options.emplace_back("start", QByteArray::number(settings.currentPosition, 'g', 17));
    // playCount plays the file that many times; mpv counts the repeats after the first.
    options.emplace_back("loop-file", settings.playCount > 1
                                          ? QByteArray::number(settings.playCount - 1)
                                          : QByteArrayLiteral("no"));
    options.emplace_back("pause", yesNo(!settings.autoStart));
    // Both scales run from 0 to 100 and are perceptual slider scales, so the value is passed
    // as it is: mpv cubes it, and 50 plays at (50/100)^3 of full amplitude, about -18 dB.
    options.emplace_back("volume", QByteArray::number(std::clamp(settings.volume, 0, 100)));
    options.emplace_back("mute", yesNo(settings.mute));
    options.emplace_back("keepaspect", yesNo(!settings.stretchToFit));
    // balance has no counterpart in mpv; a centred balance is what it plays anyway.
    return options;
}

}  // namespace lirawen
