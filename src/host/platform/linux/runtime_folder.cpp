/*
 * Opens the folder a variable names and checks it as opened: an unset variable gives a folder
 * neither open nor refused, an unfit one a closed folder with the reason, and a fit one keeps its
 * descriptor for later calls. Moving hands the descriptor over so that only one object closes it.
 */
#include "host/platform/linux/runtime_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace lirawen {

RuntimeFolder::RuntimeFolder(QByteArray variable, int fd, QString refusal)
    : variable_(std::move(variable)), fd_(fd), refusal_(std::move(refusal)) {}

// The moved-from object's descriptor becomes -1, so its destructor closes nothing.
RuntimeFolder::RuntimeFolder(RuntimeFolder&& other) noexcept
    : variable_(std::move(other.variable_)),
      fd_(std::exchange(other.fd_, -1)),
      refusal_(std::move(other.refusal_)) {}

RuntimeFolder::~RuntimeFolder() {
    if (fd_ >= 0) close(fd_);
}

RuntimeFolder RuntimeFolder::open(const QByteArray& variable, uid_t user) {
    const auto refuse = [&variable](const QString& why) {
        return RuntimeFolder(variable, -1,
                             QStringLiteral("the runtime folder %1 is not used: %2")
                                 .arg(QString::fromLocal8Bit(variable), why));
    };
    // An empty refusal lets the caller stay quiet about an unset variable.
    if (variable.isEmpty()) return RuntimeFolder({}, -1, {});
    if (!variable.startsWith('/')) return refuse(QStringLiteral("it is not an absolute path"));
    // Only a folder opens so; anything else, a FIFO included, is refused without waiting.
    const int fd = ::open(variable.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOTDIR) return refuse(QStringLiteral("it is not a folder"));
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // Made before the checks so that its destructor closes the descriptor on any refusal below.
    RuntimeFolder folder(variable, fd, {});
    struct stat opened {};
    if (fstat(fd, &opened) != 0) return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    if (opened.st_uid != user) return refuse(QStringLiteral("it belongs to another user"));
    // For example, mode 0750 leaves 050 here and is refused, shown as 0750.
    if ((opened.st_mode & 077) != 0)
        return refuse(QStringLiteral("others may use it (mode %1, not 0700)")
                          .arg(opened.st_mode & 07777, 4, 8, QLatin1Char('0')));
    return folder;
}

QByteArray RuntimeFolder::reachedPath(const QByteArray& name) const {
    // For example, descriptor 5 and x.socket give /proc/self/fd/5/x.socket.
    return "/proc/self/fd/" + QByteArray::number(fd_) + '/' + name;
}

}  // namespace lirawen
