#pragma once

#include <QHash>
#include <QObject>

#include "host/core/link_opener.h"

namespace lirawen {

// Opens links with the desktop's default handler through xdg-open, which every desktop on
// X11 or Wayland provides and which works on every Qt platform plugin. Each opener runs in a
// session of its own, with none of the toolbar's input or output, so it outlives the program as
// a detached one would; while the program runs it watches each one to its end without waiting
// for it, so an opener that never ends holds nothing up, and every ended one is reaped at once.
// An opener that cannot start or ends in failure is reported with a reason from a table of
// xdg-open's exit statuses; one still running after a few seconds is reported once as still
// opening. A desktop that never finishes opening cannot pile up openers: a link on its way is
// not sent again, and past a few running openers a new link is refused as not opened.
class XdgLinkOpener final : public LinkOpener {
  public:
    XdgLinkOpener();
    // Openers still running go on; they are no longer watched.
    ~XdgLinkOpener() override;
    XdgLinkOpener(const XdgLinkOpener&) = delete;
    XdgLinkOpener& operator=(const XdgLinkOpener&) = delete;

    void open(const QString& link, const QString& workingDirectory) override;

  private:
    class Watch;
    void watch(int pid, const QString& link);

    // The parent of the watches of running openers.
    QObject watches_;
    QHash<QString, Watch*> running_;
};

}  // namespace lirawen
