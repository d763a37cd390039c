#pragma once

#include <QSet>
#include <QString>
#include <memory>

#include "host/core/link_opener.h"

namespace lirawen {

// Opens links with the user's default browser through the shell's "open" verb. The shell may
// take its time (a browser that starts, a handler that asks), so each opening runs on a thread
// of its own and its outcome comes back to the thread that asked; a link still being opened is
// not opened a second time.
class ShellLinkOpener final : public LinkOpener {
  public:
    ShellLinkOpener();
    ~ShellLinkOpener() override;
    ShellLinkOpener(const ShellLinkOpener&) = delete;
    ShellLinkOpener& operator=(const ShellLinkOpener&) = delete;

    void open(const QString& link, const QString& workingDirectory) override;

  private:
    void ended(const QString& link, unsigned long error);

    QSet<QString> opening_;
    // Outcomes that come back after the opener has gone find it expired.
    std::shared_ptr<ShellLinkOpener*> self_;
};

}  // namespace lirawen
