#include "host/platform/windowing_platform.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QScreen>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "host/platform/linux/display_session.h"
#include "host/platform/linux/own_environment.h"

namespace lirawen {

namespace {

constexpr const char* NoDisplayLine = "lirawen: no display was found\n";

bool waylandPlatformInstalled() {
    QStringList folders = QCoreApplication::libraryPaths();
    const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (QString& folder : folders) folder += QStringLiteral("/platforms");
    if (!own.isEmpty()) folders.prepend(own);
    for (const QString& folder : folders)
        if (!QDir(folder).entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty())
            return true;
    return false;
}

// Messages Qt gives while the platform starts: passed on once it has started.
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler passOn = nullptr;
// What the user must know about the chosen platform, said once it has started.
const char* platformNotice = nullptr;

// The platform the user named, if any: a platform that cannot start is then that one.
QByteArray chosenPlatform;

// What keeps the platform from starting, in one line.
QByteArray cannotStartLine() {
    // Loading the platform and connecting to the display take a few files at once; what was
    // open while it failed has been closed again, so a few are tried together.
    int probes[8];
    int opened = 0;
    while (opened < 8 && (probes[opened] = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0) ++opened;
    const int error = errno;
    for (int i = 0; i < opened; ++i) close(probes[i]);
    if (opened < 8 && (error == EMFILE || error == ENFILE))
        return QByteArray("lirawen: no display could be reached: ") + std::strerror(error) + '\n';
    if (!chosenPlatform.isEmpty())
        return "lirawen: the windowing platform \"" + chosenPlatform +
               "\" that QT_QPA_PLATFORM names could not be started\n";
    return NoDisplayLine;
}

void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(cannotStartLine().constData(), stderr);
        _exit(1);
    }
    heldMessages.push_back({type, QString::fromUtf8(context.category), text});
}

}  // namespace

PlatformChoice choosePlatform(const DisplaySession& session) {
    if (session.userChosePlatform) return {};
    if (session.x11Display) return {"xcb", nullptr, false};
    if (session.waylandSession && session.waylandPlatformInstalled)
        return {"wayland",
                "lirawen: without an X display the toolbar runs as a Wayland window, which can "
                "neither stay on top nor place itself\n",
                false};
    return {nullptr, NoDisplayLine, true};
}

DisplaySession currentDisplaySession() {
    DisplaySession session;
    session.userChosePlatform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    session.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    session.waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (!session.userChosePlatform && !session.x11Display && session.waylandSession)
        session.waylandPlatformInstalled = waylandPlatformInstalled();
    return session;
}

bool selectWindowingPlatform() {
    const DisplaySession session = currentDisplaySession();
    if (session.userChosePlatform) chosenPlatform = qgetenv("QT_QPA_PLATFORM");
    const PlatformChoice choice = choosePlatform(session);
    if (choice.platform) setForThisProgram("QT_QPA_PLATFORM", choice.platform);
    if (choice.noDisplay)
        std::fputs(choice.notice, stderr);
    else
        platformNotice = choice.notice;
    return !choice.noDisplay;
}

void beginConnectingToDisplay() {
    passOn = qInstallMessageHandler(holdWhileConnecting);
}

void endConnectingToDisplay() {
    qInstallMessageHandler(passOn);
    if (platformNotice) std::fputs(std::exchange(platformNotice, nullptr), stderr);
    // With fewer colours Qt paints nothing at all: the toolbar would be black, its every paint
    // a warning.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->depth() < 16) {
        std::fprintf(stderr,
                     "lirawen: the display has %d bits a pixel; the toolbar needs 16 or more\n",
                     screen->depth());
        _exit(1);
    }
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QByteArray category = message.category.toUtf8();
        QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace lirawen
