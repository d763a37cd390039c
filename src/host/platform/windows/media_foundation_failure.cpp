/*
 * Turns the status a playback ended with into one translated sentence for the user. Every text is
 * marked with QT_TRANSLATE_NOOP, which only records the literal for Qt's translation tools, and is
 * translated at run time under the same "VideoFailure" context. reasonFor picks the reason, and
 * failureText puts it into the outer sentence.
 */
#include "host/platform/windows/media_foundation_failure.h"

#include <QCoreApplication>
#include <array>

#include "host/media/picture_limit.h"

#include "host/platform/windows/playback_status.h"

namespace lirawen {

namespace {

// The %1 here receives a reason that has already been translated, so the whole sentence reads in
// one language.
const char* const Failed = QT_TRANSLATE_NOOP("VideoFailure", "The video could not be played: %1.");
const char* const CouldNotLoad = QT_TRANSLATE_NOOP("VideoFailure", "it could not be loaded");
const char* const Unreachable =
    QT_TRANSLATE_NOOP("VideoFailure", "the server could not be reached (%1)");
const char* const NotSent = QT_TRANSLATE_NOOP("VideoFailure", "the server did not send it (%1)");

// The text is kept untranslated, so a lookup compares only HRESULTs and translates the text it
// finds.
struct KnownStatus {
    HRESULT status;
    const char* reason;
};
constexpr std::array<KnownStatus, 2> KnownStatuses{{
    {HRESULT_FROM_WIN32(ERROR_TIMEOUT),
     QT_TRANSLATE_NOOP("VideoFailure", "nothing came to play within ten seconds")},
    {MF_E_PLATFORM_NOT_INITIALIZED,
     QT_TRANSLATE_NOOP("VideoFailure", "the system's media support is missing")},
}};

// An answer that is no video, or one the system has no decoder for.
const char* const NotAVideo =
    QT_TRANSLATE_NOOP("VideoFailure", "what came is not a video the player reads");
constexpr std::array<HRESULT, 6> NotAVideoStatuses{
    NotPlayable,         MF_E_UNSUPPORTED_BYTESTREAM_TYPE, MF_E_UNSUPPORTED_FORMAT,
    MF_E_INVALID_FORMAT, MF_E_TOPO_CODEC_NOT_FOUND,        MF_E_TOPO_UNSUPPORTED,
};

const char* const TooLarge =
    QT_TRANSLATE_NOOP("VideoFailure", "its picture is larger than %1 × %1 pixels");

// WinHTTP's reasons for a server that was never reached, in the words of the other sentences.
constexpr std::array<KnownStatus, 4> Unreached{{
    {HRESULT_FROM_WIN32(ERROR_WINHTTP_CANNOT_CONNECT),
     QT_TRANSLATE_NOOP("VideoFailure", "no connection could be made")},
    {HRESULT_FROM_WIN32(ERROR_WINHTTP_CONNECTION_ERROR),
     QT_TRANSLATE_NOOP("VideoFailure", "the connection broke")},
    {HRESULT_FROM_WIN32(ERROR_WINHTTP_NAME_NOT_RESOLVED),
     QT_TRANSLATE_NOOP("VideoFailure", "its name was not found")},
    {HRESULT_FROM_WIN32(ERROR_WINHTTP_TIMEOUT),
     QT_TRANSLATE_NOOP("VideoFailure", "it did not answer in time")},
}};

// The context has to match the one the texts were marked under, or no translation is found and the
// English source is shown.
QString translated(const char* text) {
    return QCoreApplication::translate("VideoFailure", text);
}

QString reasonFor(HRESULT status) {
    // The server's status is checked first: httpStatusError(404) puts 404 in the code bits, and
    // HRESULT_CODE reads back 404, giving "the server did not send it (HTTP error 404)".
    if (HRESULT_FACILITY(status) == FACILITY_HTTP)
        return translated(NotSent).arg(QStringLiteral("HTTP error %1").arg(HRESULT_CODE(status)));
    for (const auto& [known, reason] : Unreached)
        if (known == status) return translated(Unreachable).arg(translated(reason));
    for (const auto& [known, reason] : KnownStatuses)
        if (known == status) return translated(reason);
    // QString::arg fills every occurrence of the lowest marker, so LargestPictureSide appears as
    // both sides.
    if (status == PictureTooLarge) return translated(TooLarge).arg(LargestPictureSide);
    for (const HRESULT known : NotAVideoStatuses)
        if (known == status) return translated(NotAVideo);
    // Any status not matched above gets the generic reason.
    return translated(CouldNotLoad);
}

}  // namespace

QString failureText(long status) {
    return translated(Failed).arg(reasonFor(static_cast<HRESULT>(status)));
}

}  // namespace lirawen
