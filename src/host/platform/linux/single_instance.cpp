#include "host/platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "host/platform/linux/runtime_folder.h"

namespace lirawen {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A copy that has just taken the claim may not listen yet: later starts wait this long for it.
constexpr auto ListeningWithin = 2s;
// A running copy answers a request once it has come to the front; one busy starting up or on a
// loaded machine is given this long.
constexpr auto AnswerWithin = 5s;
// The running copy's answer: it came to the front.
constexpr char Answer = '!';

// A socket's address: a path, or a name in the abstract namespace (a leading zero byte), which
// needs no folder and goes with the last socket bound to it.
struct Address {
    sockaddr_un address{};
    socklen_t length = 0;

    static Address path(const QByteArray& path) {
        Address a;
        a.address.sun_family = AF_UNIX;
        std::memcpy(a.address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        return a;
    }
    static Address abstract(const QByteArray& name) {
        Address a;
        a.address.sun_family = AF_UNIX;
        std::memcpy(a.address.sun_path + 1, name.constData(),
                    static_cast<std::size_t>(name.size()));
        a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        return a;
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

// The longest name of a display's copy: with the user's number after it, or the open folder's
// path (/proc/self/fd/N/) before it, it still fits a socket's address (108 bytes).
constexpr qsizetype LongestName = 64;

// The name of the copy for a display: one made from a longer display name is of fixed length, so
// that a display of any name still finds its one toolbar.
QByteArray instanceName(const QString& key) {
    const QByteArray name = (QStringLiteral("lirawen-") + key).toLocal8Bit();
    if (name.size() <= LongestName) return name;
    return "lirawen-" + QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(32);
}

// The abstract namespace has no owners: any user may take any name first. The user's copy takes
// the first of these names that no other user holds, so another user must hold them all to keep
// copies from finding each other.
constexpr int AbstractNames = 64;

Address abstractName(const QByteArray& name, int turn) {
    QByteArray own = name + '-' + QByteArray::number(getuid());
    if (turn > 0) own += '.' + QByteArray::number(turn);
    return Address::abstract(own);
}

uid_t peerUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return static_cast<uid_t>(-1);
    return peer.uid;
}

enum class Asked { CameToFront, DoesNotAnswer, AnotherUsers, NobodyListens };

// Asks the copy listening at `address` to come to the front, never blocking past the deadlines,
// which count from `start`: those asked in turn share them.
Asked askToComeToFront(const Address& address, Clock::time_point start) {
    for (;;) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return Asked::NobodyListens;
        if (connect(fd, address.get(), address.length) == 0) {
            if (peerUser(fd) != getuid()) {
                close(fd);
                return Asked::AnotherUsers;
            }
            pollfd answer{fd, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                start + AnswerWithin - Clock::now());
            char byte = 0;
            const bool answered = poll(&answer, 1, std::max<int>(0, int(left.count()))) == 1 &&
                                  read(fd, &byte, 1) == 1 && byte == Answer;
            close(fd);
            return answered ? Asked::CameToFront : Asked::DoesNotAnswer;
        }
        const int error = errno;
        close(fd);
        // A full queue: the copy listens but takes no requests.
        if (error == EAGAIN && Clock::now() - start >= AnswerWithin) return Asked::DoesNotAnswer;
        if (error != EAGAIN && Clock::now() - start >= ListeningWithin) return Asked::NobodyListens;
        std::this_thread::sleep_for(20ms);
    }
}

// A listening socket at `address`, made under a umask that leaves it to its user alone; -1 and
// errno set when it cannot be.
int listenAt(const Address& address) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    const mode_t mask = umask(077);
    const bool bound = bind(fd, address.get(), address.length) == 0;
    umask(mask);
    if (bound && ::listen(fd, 64) == 0) return fd;
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
}

QString reason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

// The running copy holds a lock in the user's runtime folder, where there is a fit one, and
// listens beside it; it also listens on a name of its user and display in the abstract
// namespace (the first that no other user holds), which needs no folder, so copies started with
// different runtime folders, or none, still find each other.
struct SingleInstance::Claim {
    int lock = -1;
    std::vector<int> sockets;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
    QStringList notes;

    ~Claim() {
        notifiers.clear();
        for (int fd : sockets) close(fd);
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

SingleInstance::Outcome SingleInstance::claim(const QString& key) {
    if (key.isEmpty()) return Outcome::Running;
    const auto start = Clock::now();
    const QByteArray name = instanceName(key);
    const RuntimeFolder folder = RuntimeFolder::open(qgetenv("XDG_RUNTIME_DIR"), getuid());
    if (!folder.refusal().isEmpty()) claim_->notes << folder.refusal();

    bool locked = false;
    if (folder.isOpen()) {
        const QByteArray lock = name + ".lock";
        const QByteArray socket = name + ".socket";
        const Address socketPath = Address::path(folder.reachedPath(socket));
        claim_->lock = openat(folder.fd(), lock.constData(),
                              O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
        if (claim_->lock < 0) {
            claim_->notes << QStringLiteral("cannot use the lock %1: %2")
                                 .arg(QString::fromLocal8Bit(folder.shownPath(lock)), reason());
        } else if (flock(claim_->lock, LOCK_EX | LOCK_NB) == 0) {
            locked = true;
            // Holding the lock, this copy owns the socket's name: one left by a copy that ended
            // goes.
            unlinkat(folder.fd(), socket.constData(), 0);
            if (const int fd = listenAt(socketPath); fd >= 0)
                claim_->sockets.push_back(fd);
            else
                claim_->notes << QStringLiteral("cannot listen at %1: %2")
                                     .arg(QString::fromLocal8Bit(folder.shownPath(socket)),
                                          reason());
        } else {
            close(std::exchange(claim_->lock, -1));
            // Another copy holds the lock. It answers at the folder's socket, or, where it could
            // not listen there, at one of its other names.
            Asked asked = askToComeToFront(socketPath, start);
            for (int turn = 0; asked == Asked::NobodyListens || asked == Asked::AnotherUsers;) {
                if (turn == AbstractNames) break;
                asked = askToComeToFront(abstractName(name, turn++), start);
            }
            if (asked == Asked::CameToFront) return Outcome::CameToFront;
            claim_->notes << QStringLiteral("a running copy does not answer");
            return Outcome::DoesNotAnswer;
        }
    }

    for (int turn = 0; turn < AbstractNames; ++turn) {
        const Address abstract = abstractName(name, turn);
        if (const int fd = listenAt(abstract); fd >= 0) {
            claim_->sockets.push_back(fd);
            return Outcome::Running;
        }
        if (errno != EADDRINUSE) break;
        switch (askToComeToFront(abstract, start)) {
            case Asked::CameToFront:
                return Outcome::CameToFront;
            case Asked::DoesNotAnswer:
                claim_->notes << QStringLiteral("a running copy does not answer");
                return Outcome::DoesNotAnswer;
            case Asked::AnotherUsers:
            case Asked::NobodyListens:
                break;
        }
    }
    if (!locked)
        claim_->notes << QStringLiteral(
            "cannot make sure that only one toolbar runs: a later start will not find this one");
    return Outcome::Running;
}

const QStringList& SingleInstance::notes() const {
    return claim_->notes;
}

void SingleInstance::listen(std::function<void()> comeToFront) {
    for (const int socket : claim_->sockets) {
        auto notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [socket, comeToFront] {
            // Only the user's own later starts may raise the toolbar, and only those still
            // waiting: one that gave up while this copy was stopped has gone.
            std::vector<int> asking;
            for (int fd; (fd = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                pollfd gone{fd, POLLRDHUP, 0};
                if (peerUser(fd) == getuid() && poll(&gone, 1, 0) == 0)
                    asking.push_back(fd);
                else
                    close(fd);
            }
            if (asking.empty()) return;
            comeToFront();
            for (const int fd : asking) {
                send(fd, &Answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                close(fd);
            }
        });
        claim_->notifiers.push_back(std::move(notifier));
    }
}

}  // namespace lirawen
