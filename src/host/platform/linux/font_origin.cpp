/*
 * Builds the sentence saying which named distribution package a classic font comes from.
 */
#include "host/platform/font_origin.h"

namespace lirawen {

QString classicFontOrigin(const QString& package) {
    return QStringLiteral("from the Debian package %1").arg(package);
}

}  // namespace lirawen
