#include "host/platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QtGlobal>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace lirawen {

namespace {

bool socketAddress(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Asks the running copy to come to the front. Its lock is taken before its socket listens, so a
// copy that is just starting is given a moment.
void askRunningCopy(const sockaddr_un& address) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 800ms;
    do {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        // Connecting is the request.
        const bool asked =
            connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        if (asked) return;
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < deadline);
}

}  // namespace

struct SingleInstance::Claim {
    int lock = -1;
    int socket = -1;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Claim() {
        notifier.reset();
        if (socket >= 0) close(socket);
        if (lock >= 0) close(lock);
    }
};

SingleInstance::SingleInstance() : claim_(std::make_unique<Claim>()) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::displayKey() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform.startsWith(QLatin1String("xcb"))) {
        QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty()) return {};
        // The screen number and the local host's spellings name the same display.
        static const QRegularExpression screen(QStringLiteral("^(?:unix)?(:\\d+)(?:\\.\\d+)?$"));
        if (const auto match = screen.match(display); match.hasMatch()) display = match.captured(1);
        return QStringLiteral("x11") + display.replace(QLatin1Char('/'), QLatin1Char('_'));
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        return QStringLiteral("wayland-") + display.replace(QLatin1Char('/'), QLatin1Char('_'));
    }
    return {};
}

bool SingleInstance::claim(const QString& key) {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (key.isEmpty() || folder.isEmpty()) return true;
    const QByteArray base = (folder + QStringLiteral("/lirawen-") + key).toLocal8Bit();
    sockaddr_un address;
    if (!socketAddress(base + ".socket", address)) return true;

    claim_->lock = open((base + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (claim_->lock < 0) return true;
    if (flock(claim_->lock, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        close(claim_->lock);
        claim_->lock = -1;
        if (!taken) return true;
        askRunningCopy(address);
        return false;
    }
    // Holding the lock, this copy owns the socket's name: one left by a copy that ended goes.
    unlink(address.sun_path);
    claim_->socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (claim_->socket >= 0 &&
        (bind(claim_->socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
         ::listen(claim_->socket, 8) != 0)) {
        close(claim_->socket);
        claim_->socket = -1;
    }
    return true;
}

void SingleInstance::listen(std::function<void()> comeToFront) {
    if (claim_->socket < 0) return;
    claim_->notifier = std::make_unique<QSocketNotifier>(claim_->socket, QSocketNotifier::Read);
    QObject::connect(
        claim_->notifier.get(), &QSocketNotifier::activated,
        [this, comeToFront = std::move(comeToFront)] {
            bool asked = false;
            for (int fd; (fd = accept4(claim_->socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                asked = true;
                close(fd);
            }
            if (asked) comeToFront();
        });
}

}  // namespace lirawen
