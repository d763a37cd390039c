#include "host/core/link_opener.h"

#include <QCoreApplication>

namespace lirawen {

bool LinkOpener::refusedAsTooMany(const QString& link, qsizetype onTheirWay) const {
    if (onTheirWay < MostOpening) return false;
    reportFailure(link,
                  QCoreApplication::translate("LinkOpener", "%1 other pages are still being opened")
                      .arg(onTheirWay));
    return true;
}

}  // namespace lirawen
