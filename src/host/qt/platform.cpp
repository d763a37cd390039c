/*
 * Picks the Qt platform plugin from the environment before startup and reports where the
 * executable lives.
 */
#include "platform.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace lirawen {

void selectWindowingPlatform() {
    // Set counts even when empty.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

}  // namespace lirawen
