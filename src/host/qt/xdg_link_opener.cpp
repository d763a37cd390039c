#include "xdg_link_opener.h"

#include <QProcess>

namespace lirawen {

void XdgLinkOpener::open(const QString& link, const QString& workingDirectory) {
    // The link is one argument of its own: nothing in it is ever read by a shell.
    QProcess::startDetached(QStringLiteral("xdg-open"), {link}, workingDirectory);
}

}  // namespace lirawen
