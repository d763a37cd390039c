#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

#include "host/core/link_opener.h"

namespace lirawen {

// Opens links with the user's default browser through the shell's "open" verb. The shell may
// take its time (a browser that starts, a handler that asks), so each opening runs on a thread
// of its own and its outcome comes back to the thread that asked; a link still being opened is
// not opened a second time, and past a few links on their way a new one is refused. One still
// being opened after a few seconds is reported once as still opening.
class ShellLinkOpener final : public LinkOpener {
  public:
    ShellLinkOpener();
    ~ShellLinkOpener() override;
    ShellLinkOpener(const ShellLinkOpener&) = delete;
    ShellLinkOpener& operator=(const ShellLinkOpener&) = delete;

    void open(const QString& link, const QString& workingDirectory) override;

  private:
    void ended(const QString& link, unsigned long error);

    // Each link on its way, by the number of its opening: a timer of an earlier opening of the
    // same link finds another number.
    QHash<QString, quint64> opening_;
    quint64 openings_ = 0;
    // The parent of the still-opening timers, which go with the opener.
    QObject timers_;
    // Outcomes that come back after the opener has gone find it expired.
    std::shared_ptr<ShellLinkOpener*> self_;
};

}  // namespace lirawen
