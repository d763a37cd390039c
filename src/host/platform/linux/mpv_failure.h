#pragma once

#include <QString>

namespace lirawen {

// Why mpv gave up on a file, said to the user: from its error code, and for a load that failed
// from the last error its readers logged ("tcp: Connection to tcp://… failed: Connection
// refused"); `errorString` is mpv's own name of the code, for codes the table does not know.
QString failureText(int error, const QString& lastLoggedError, const QString& errorString);

// Why a video whose picture is larger than the player decodes is refused.
QString pictureTooLargeText();

// Why nothing can be played at all: the player's library is not installed, or not whole.
QString libraryMissingText();

}  // namespace lirawen
