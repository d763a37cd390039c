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
// An opener that cannot start or fails within the hand-over time is reported with a reason from
// a table of xdg-open's exit statuses. Where no desktop environment is named, xdg-open runs the
// browser it starts until the browser closes: still running after the hand-over time, it has
// handed the page over.
class XdgLinkOpener final : public LinkOpener {
  public:
    XdgLinkOpener();
    // Openers still running go on; they are no longer watched.
    ~XdgLinkOpener() override;
    XdgLinkOpener(const XdgLinkOpener&) = delete;
    XdgLinkOpener& operator=(const XdgLinkOpener&) = delete;

  private:
    void openWebLink(const QString& link, const QString& workingDirectory) override;
    class Watch;
    void watch(int pid, const QString& link);

    // The parent of the watches of running openers.
    QObject watches_;
    // The openers of links still on their way, within their hand-over time.
    QHash<QString, Watch*> onTheirWay_;
};

}  // namespace lirawen
