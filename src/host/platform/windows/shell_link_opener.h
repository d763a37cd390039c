#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

#include "host/core/link_opener.h"

namespace lirawen {

// Opens links with the user's default browser through the shell's "open" verb. The shell may
// take its time (a browser that starts, a handler that asks), so each opening runs on a thread
// of its own and its outcome comes back to the thread that asked; a link still on its way is not
// opened a second time, and past a few links on their way, or a few more openings still running
// in all, a new one is refused. An opening the shell has not finished within the hand-over time
// has handed the page over, and its outcome is not news.
class ShellLinkOpener final : public LinkOpener {
  public:
    ShellLinkOpener();
    ~ShellLinkOpener() override;
    ShellLinkOpener(const ShellLinkOpener&) = delete;
    ShellLinkOpener& operator=(const ShellLinkOpener&) = delete;

  private:
    void openWebLink(const QString& link, const QString& workingDirectory) override;
    void ended(const QString& link, quint64 opening, unsigned long error);

    // Each link on its way, by the number of its opening: an earlier opening of the same link
    // finds another number.
    QHash<QString, quint64> opening_;
    quint64 openings_ = 0;
    // The shell's openings still running, handed over or not.
    int running_ = 0;
    // The parent of the hand-over timers, which go with the opener.
    QObject timers_;
    // Outcomes that come back after the opener has gone find it expired.
    std::shared_ptr<ShellLinkOpener*> self_;
};

}  // namespace lirawen
