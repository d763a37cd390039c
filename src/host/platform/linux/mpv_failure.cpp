/*
 * Builds the sentences that tell the user why a video cannot be played, each set inside the same
 * translated frame, "The video could not be played: %1.". The reason starts as mpv's own name for
 * the error code. A code found in the known-error table replaces it with that table's translated
 * reason. A failed load whose last logged line begins with a known reader's prefix replaces it
 * again, with that reader's reason carrying the line's final words. Every text is translated in
 * the VideoFailure context, so the strings marked here are the ones translators see.
 */
#include "host/platform/linux/mpv_failure.h"

#include <mpv/client.h>

#include <QCoreApplication>
#include <array>

#include "host/media/picture_limit.h"

namespace lirawen {

namespace {

const char* const Failed = QT_TRANSLATE_NOOP("VideoFailure", "The video could not be played: %1.");
const char* const PictureTooLarge =
    QT_TRANSLATE_NOOP("VideoFailure", "its picture is larger than %1 × %1 pixels");
const char* const LibraryMissing = QT_TRANSLATE_NOOP(
    "VideoFailure", "the video library libmpv is not installed (Debian package libmpv2)");

struct KnownError {
    int error;
    const char* reason;
};
constexpr std::array<KnownError, 3> KnownErrors{{
    {MPV_ERROR_LOADING_FAILED, QT_TRANSLATE_NOOP("VideoFailure", "it could not be loaded")},
    {MPV_ERROR_UNKNOWN_FORMAT,
     QT_TRANSLATE_NOOP("VideoFailure", "what came is not a video the player reads")},
    {MPV_ERROR_NOTHING_TO_PLAY, QT_TRANSLATE_NOOP("VideoFailure", "it holds nothing to play")},
}};

// A network reader's line ends with the system's or the server's own reason ("Connection
// refused", "HTTP error 404 Not Found"): the words the user can act on.
struct ReaderError {
    const char* reader;
    const char* reason;  // %1: the reader's own reason
};
constexpr std::array<ReaderError, 2> ReaderErrors{{
    {"tcp: ", QT_TRANSLATE_NOOP("VideoFailure", "the server could not be reached (%1)")},
    {"http: ", QT_TRANSLATE_NOOP("VideoFailure", "the server did not send it (%1)")},
}};

QString translated(const char* text) {
    return QCoreApplication::translate("VideoFailure", text);
}

}  // namespace

QString failureText(int error, const QString& lastLoggedError, const QString& errorString) {
    QString reason = errorString;
    for (const auto& [known, said] : KnownErrors)
        if (known == error) reason = translated(said);
    const qsizetype colon = lastLoggedError.lastIndexOf(QLatin1String(": "));
    // The reader's reason only replaces the code's reason for a failed load. A line with no ": "
    // past its start keeps the table's reason.
    if (error == MPV_ERROR_LOADING_FAILED && colon > 0)
        for (const auto& [reader, said] : ReaderErrors)
            if (lastLoggedError.startsWith(QLatin1String(reader)))
                reason = translated(said).arg(lastLoggedError.mid(colon + 2));
    return translated(Failed).arg(reason);
}

QString pictureTooLargeText() {
    // The one argument fills both %1 places, so the limit reads as a square, for example "4096 ×
    // 4096".
    return translated(Failed).arg(translated(PictureTooLarge).arg(LargestPictureSide));
}

QString libraryMissingText() {
    return translated(Failed).arg(translated(LibraryMissing));
}

}  // namespace lirawen
