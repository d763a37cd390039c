/*
 * Checks that failureText builds one sentence for the user from an mpv error code, the player's
 * logged line and mpv's own message. For a loading failure, the expected text takes the reason
 * from the end of a connection or HTTP log line; an unrecognised line gives the general wording.
 */
#include <gtest/gtest.h>

#include <mpv/client.h>

#include "host/platform/linux/mpv_failure.h"

namespace lirawen {
namespace {

TEST(MpvFailure, SaysWhyInTheUsersWords) {
    // The same "Connection refused" tail under MPV_ERROR_UNKNOWN_FORMAT expects the format
    // wording, so the log counts only for loading failures. MPV_ERROR_UNSUPPORTED expects the
    // third argument, mpv's own words.
    const struct {
        int error;
        const char* logged;
        const char* said;
    } cases[] = {
        {MPV_ERROR_LOADING_FAILED,
         "tcp: Connection to tcp://127.0.0.1:1 failed: Connection refused",
         "The video could not be played: the server could not be reached (Connection refused)."},
        {MPV_ERROR_LOADING_FAILED, "http: HTTP error 404 Not Found",
         "The video could not be played: the server did not send it (HTTP error 404 Not Found)."},
        {MPV_ERROR_LOADING_FAILED, "", "The video could not be played: it could not be loaded."},
        {MPV_ERROR_LOADING_FAILED, "avformat_open_input() failed",
         "The video could not be played: it could not be loaded."},
        {MPV_ERROR_UNKNOWN_FORMAT, "tcp: whatever: Connection refused",
         "The video could not be played: what came is not a video the player reads."},
        {MPV_ERROR_NOTHING_TO_PLAY, "", "The video could not be played: it holds nothing to play."},
        {MPV_ERROR_UNSUPPORTED, "", "The video could not be played: mpv's own words."},
    };
    // The logged line is streamed to tell apart the cases that share an error code.
    for (const auto& c : cases)
        EXPECT_EQ(failureText(c.error, QLatin1String(c.logged), QStringLiteral("mpv's own words")),
                  QLatin1String(c.said))
            << c.logged;
}

}  // namespace
}  // namespace lirawen
