/*
 * Lets the program change environment variables for itself while programs it starts still get the
 * values it was started with. setForThisProgram records each name's starting value before the
 * first overwrite. StartedProgramEnvironment then rebuilds an environ-style list from the current
 * environment, with those names restored.
 */
#include "host/platform/linux/own_environment.h"

#include <QHash>
#include <QtGlobal>
#include <optional>

extern char** environ;

namespace lirawen {

namespace {

// Each variable set for this program alone, with the value it was started with.
QHash<QByteArray, std::optional<QByteArray>>& startedWith() {
    static QHash<QByteArray, std::optional<QByteArray>> values;
    return values;
}

}  // namespace

void setForThisProgram(const char* name, const QByteArray& value) {
    const QByteArray key(name);
    // Only the first setting of a name records it, so later settings still restore the starting
    // value.
    if (!startedWith().contains(key))
        startedWith().insert(key, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
    qputenv(name, value);
}

StartedProgramEnvironment::StartedProgramEnvironment() {
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        // Recorded names are skipped here and added back below only when they had a starting
        // value. A variable that was unset at start stays unset.
        if (!startedWith().contains(variable.left(variable.indexOf('='))))
            entries_.push_back(variable);
    }
    for (auto it = startedWith().cbegin(); it != startedWith().cend(); ++it)
        if (it.value()) entries_.push_back(it.key() + '=' + *it.value());
    // Each pointer points into an entry's own bytes, and the trailing null ends the list as
    // environ is ended.
    for (QByteArray& entry : entries_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
}

}  // namespace lirawen
