/*
 * Screens links before the desktop sees them. open reports anything isWebLink rejects to the
 * failure handler and passes the rest to the subclass's openWebLink; refusedAsTooMany is the cap
 * check a subclass runs with its own counts.
 */
#include "host/core/link_opener.h"

#include <QCoreApplication>
#include <QUrl>
#include <algorithm>

namespace lirawen {

bool isWebLink(const QString& text) {
    if (std::any_of(text.begin(), text.end(),
                    [](QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0x7F; }))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

void LinkOpener::open(const QString& link, const QString& workingDirectory) {
    if (!isWebLink(link))
        return reportFailure(link, QCoreApplication::translate(
                                       "LinkOpener", "it is not a web address (http or https)"));
    openWebLink(link, workingDirectory);
}

bool LinkOpener::refusedAsTooMany(const QString& link, qsizetype onTheirWay,
                                  qsizetype running) const {
    // Either count at its cap refuses: 8 links on their way refuse a new one with none running,
    // and the reason names the larger count.
    if (onTheirWay < MostOpening && running < MostRunning) return false;
    reportFailure(link,
                  QCoreApplication::translate("LinkOpener", "%1 other pages are still being opened")
                      .arg(std::max(onTheirWay, running)));
    return true;
}

}  // namespace lirawen
