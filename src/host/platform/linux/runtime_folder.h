#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>

namespace lirawen {

// The user's runtime folder, where the running copy keeps its lock and socket, once it is found
// fit: a folder of the user's own that nobody else may read or enter (mode 0700), named by an
// absolute path. It is opened once and checked as opened, and everything in it is reached
// through that descriptor, so a name swapped for another after the check changes nothing. A
// folder that is set but unfit is refused with the reason, for the user to hear; an unset one
// is refused quietly.
class RuntimeFolder {
  public:
    static RuntimeFolder open(const QByteArray& variable, uid_t user);

    RuntimeFolder(RuntimeFolder&& other) noexcept;
    RuntimeFolder& operator=(RuntimeFolder&&) = delete;
    RuntimeFolder(const RuntimeFolder&) = delete;
    ~RuntimeFolder();

    bool isOpen() const { return fd_ >= 0; }
    // Why a folder that was set is not used; empty otherwise.
    const QString& refusal() const { return refusal_; }
    int fd() const { return fd_; }
    // A name in the folder as the user knows it, for what is said.
    QByteArray shownPath(const QByteArray& name) const { return variable_ + '/' + name; }
    // A name in the folder for calls that take only a path (a socket's address), reached
    // through the open folder.
    QByteArray reachedPath(const QByteArray& name) const;

  private:
    RuntimeFolder(QByteArray variable, int fd, QString refusal);

    QByteArray variable_;
    int fd_ = -1;
    QString refusal_;
};

}  // namespace lirawen
