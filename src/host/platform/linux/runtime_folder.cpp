#include "host/platform/linux/runtime_folder.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <cerrno>
#include <cstring>

namespace lirawen {

RuntimeFolder privateRuntimeFolder(const QByteArray& variable, uid_t user, int longestName) {
    const auto refuse = [&variable](const QString& why) {
        return RuntimeFolder{{},
                             QStringLiteral("the runtime folder %1 is not used: %2")
                                 .arg(QString::fromLocal8Bit(variable), why)};
    };
    if (variable.isEmpty()) return {};
    if (!variable.startsWith('/')) return refuse(QStringLiteral("it is not an absolute path"));
    // The socket's name is the longest path the folder has to hold.
    if (variable.size() + 1 + longestName >= static_cast<int>(sizeof(sockaddr_un::sun_path)))
        return refuse(QStringLiteral("its path is too long for a socket in it"));
    struct stat folder {};
    if (stat(variable.constData(), &folder) != 0)
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(folder.st_mode)) return refuse(QStringLiteral("it is not a folder"));
    if (folder.st_uid != user) return refuse(QStringLiteral("it belongs to another user"));
    if ((folder.st_mode & 077) != 0)
        return refuse(QStringLiteral("others may use it (mode %1, not 0700)")
                          .arg(folder.st_mode & 07777, 4, 8, QLatin1Char('0')));
    return {variable, {}};
}

}  // namespace lirawen
