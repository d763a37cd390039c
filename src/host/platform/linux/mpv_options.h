#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

#include "host/media/media_settings.h"

namespace lirawen {

using MpvOption = std::pair<QByteArray, QByteArray>;

// The libmpv options that give a media placement its behaviour, in the order they are set:
// first what every embedded player needs, then what follows from the stored settings. The
// window to draw into and the address to play are given separately.
std::vector<MpvOption> mpvOptions(const MediaSettings& settings);

}  // namespace lirawen
