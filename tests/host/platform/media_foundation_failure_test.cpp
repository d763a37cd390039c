// How the Windows media player says why the guidance video could not be played: in the words the
// Linux player uses, from the status its playback ended with.
#include <gtest/gtest.h>

#include "host/platform/windows/media_foundation_failure.h"
#include "host/platform/windows/playback_status.h"

namespace lirawen {
namespace {

// Each status is paired with the clause expected inside "The video could not be played: %1.", so
// the test also checks the fixed start and the final period. An HTTP status carries its number
// into the text, so 404 and 503 differ only by it. RefusedAddress and E_FAIL both fall back to "it
// could not be loaded".
TEST(MediaFoundationFailure, EachStatusIsSaidInTheLinuxPlayersWords) {
    // what only labels a failing case.
    const struct {
        const char* what;
        HRESULT status;
        const char* said;
    } cases[] = {
        {"refused connection", HRESULT_FROM_WIN32(ERROR_WINHTTP_CANNOT_CONNECT),
         "the server could not be reached (no connection could be made)"},
        {"unknown name", HRESULT_FROM_WIN32(ERROR_WINHTTP_NAME_NOT_RESOLVED),
         "the server could not be reached (its name was not found)"},
        {"not found", httpStatusError(404), "the server did not send it (HTTP error 404)"},
        {"server error", httpStatusError(503), "the server did not send it (HTTP error 503)"},
        {"silent server", HRESULT_FROM_WIN32(ERROR_TIMEOUT),
         "nothing came to play within ten seconds"},
        {"garbage", MF_E_UNSUPPORTED_BYTESTREAM_TYPE, "what came is not a video the player reads"},
        {"no decoder", MF_E_TOPO_CODEC_NOT_FOUND, "what came is not a video the player reads"},
        {"not a video answer", NotPlayable, "what came is not a video the player reads"},
        {"picture too large", PictureTooLarge, "its picture is larger than 4096 × 4096 pixels"},
        {"refused address", RefusedAddress, "it could not be loaded"},
        {"anything else", E_FAIL, "it could not be loaded"},
    };
    // said is read as UTF-8 because the "×" in the picture-size clause is not ASCII.
    for (const auto& c : cases)
        EXPECT_EQ(
            failureText(c.status),
            QStringLiteral("The video could not be played: %1.").arg(QString::fromUtf8(c.said)))
            << c.what;
}

}  // namespace
}  // namespace lirawen
