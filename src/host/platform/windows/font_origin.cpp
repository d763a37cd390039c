#include "host/platform/font_origin.h"

namespace lirawen {

// The Windows program carries its fonts in its own folder; the system package is Debian's.
QString classicFontOrigin(const QString&) {
    return QStringLiteral("installed with the program; installing Lirawen again puts it back");
}

}  // namespace lirawen
