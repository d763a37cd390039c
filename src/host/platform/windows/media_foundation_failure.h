#pragma once

#include <QString>

namespace lirawen {

// Why the guidance video could not be played, said to the user in the Linux player's words: from
// the status playback ended with (an HRESULT of Media Foundation, WinHTTP or the server's answer).
QString failureText(long status);

}  // namespace lirawen
