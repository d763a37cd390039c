#include "host/platform/linux/accessibility_bus_hangs.h"

#include <dbus/dbus.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace lirawen {

namespace {

void leave(DBusConnection* bus) {
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
}

// Connects to the bus at `address` and registers on it, as every client does first; null where
// either fails.
DBusConnection* join(const char* address) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(address, &error);
    if (bus && !dbus_bus_register(bus, &error)) leave(std::exchange(bus, nullptr));
    dbus_error_free(&error);
    return bus;
}

// The accessibility bus's address from its launcher, which is not started for the asking; empty
// where there is no launcher.
QByteArray accessibilityBusAddress(DBusConnection* session, int timeoutMs) {
    DBusMessage* call =
        dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    if (!call) return {};
    dbus_message_set_auto_start(call, FALSE);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(session, call, timeoutMs, &error);
    dbus_message_unref(call);
    dbus_error_free(&error);
    if (!reply) return {};
    const char* address = nullptr;
    QByteArray found;
    if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID))
        found = address;
    dbus_message_unref(reply);
    return found;
}

// Where libdbus itself finds the session bus when no address is given.
QByteArray sessionBusAddress() {
    if (const QByteArray given = qgetenv("DBUS_SESSION_BUS_ADDRESS"); !given.isEmpty())
        return given;
    const QByteArray socket = qgetenv("XDG_RUNTIME_DIR") + "/bus";
    struct stat found {};
    if (stat(socket.constData(), &found) == 0 && S_ISSOCK(found.st_mode))
        return "unix:path=" + socket;
    return {};
}

// The socket of a bus address's first Unix transport ("unix:path=…" or "unix:abstract=…");
// none for other transports.
std::optional<sockaddr_un> unixSocket(const QByteArray& address) {
    for (const QByteArray& transport : address.split(';')) {
        if (!transport.startsWith("unix:")) continue;
        for (const QByteArray& pair : transport.mid(5).split(',')) {
            const bool abstract = pair.startsWith("abstract=");
            if (!abstract && !pair.startsWith("path=")) continue;
            const QByteArray name =
                QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1));
            sockaddr_un socket{};
            socket.sun_family = AF_UNIX;
            if (name.size() + 1 >= qsizetype(sizeof socket.sun_path)) return std::nullopt;
            std::memcpy(socket.sun_path + (abstract ? 1 : 0), name.constData(),
                        std::size_t(name.size()));
            return socket;
        }
    }
    return std::nullopt;
}

// Whether the bus's daemon at `address` takes part in the first step every client takes: it
// answers an authentication by the user's credentials. libdbus is not used for this: its
// registration holds a lock of the whole library while it waits, which would hold Qt's own
// connections too.
bool busAnswers(const QByteArray& address, std::chrono::steady_clock::time_point deadline) {
    const std::optional<sockaddr_un> target = unixSocket(address);
    if (!target) return true;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    const auto length =
        target->sun_path[0] == '\0'
            ? socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::strlen(target->sun_path + 1))
            : socklen_t(sizeof *target);
    bool answered = true;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*target), length) == 0) {
        const QByteArray auth =
            QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(getuid()).toHex() + "\r\n";
        answered = false;
        if (send(fd, auth.constData(), std::size_t(auth.size()), MSG_NOSIGNAL) == auth.size()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd reply{fd, POLLIN, 0};
            // Any answer, a refusal or a closed connection included, is not hanging.
            answered = poll(&reply, 1, std::max<int>(0, int(left.count()))) == 1;
        }
    }
    close(fd);
    return answered;
}

// False only where the launcher gives an address and the bus there does not answer in time.
bool accessibilityBusAnswers(const QByteArray& sessionAddress,
                             std::chrono::steady_clock::time_point deadline) {
    DBusConnection* session = join(sessionAddress.constData());
    if (!session) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    const QByteArray address = accessibilityBusAddress(session, std::max<int>(1, left.count()));
    leave(session);
    return address.isEmpty() || busAnswers(address, deadline);
}

}  // namespace

bool accessibilityBusHangs(std::chrono::milliseconds within) {
    const QByteArray session = sessionBusAddress();
    if (session.isEmpty()) return false;
    const auto deadline = std::chrono::steady_clock::now() + within;
    auto answers = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answers->get_future();
    std::thread([session, deadline, answers] {
        answers->set_value(accessibilityBusAnswers(session, deadline));
    }).detach();
    return answered.wait_until(deadline) == std::future_status::timeout || !answered.get();
}

}  // namespace lirawen
