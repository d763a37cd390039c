#pragma once

#include <QString>

namespace lirawen {

// "--version": the version, and where the chapter links and the guidance video point, so that a
// build made with the placeholder addresses is plain at a glance.
QString versionText(const QString& program);

// Whether a host is one of the names or addresses kept for examples and documentation, which no
// real site has: example.org and its kin, the .test, .example and .invalid names, and the three
// documentation blocks of IPv4.
bool isPlaceholderHost(const QString& host);

}  // namespace lirawen
