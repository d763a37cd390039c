#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>

namespace lirawen {

// The user's runtime folder, where the running copy keeps its lock and socket, once it is found
// fit: an absolute path to a folder of the user's own that nobody else may read or enter (mode
// 0700), short enough for a socket's name in it. A folder that is set but unfit is refused with
// the reason, for the user to hear; an unset one is refused quietly.
struct RuntimeFolder {
    QByteArray path;  // empty when refused
    QString refusal;  // why a folder that was set is not used; empty otherwise
};

// `longestName` is the longest name the caller will put in the folder, counted in bytes.
RuntimeFolder privateRuntimeFolder(const QByteArray& variable, uid_t user, int longestName);

}  // namespace lirawen
