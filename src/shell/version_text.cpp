/*
 * Builds the --version text from the program name, the build's version macro and the two
 * compiled-in addresses. When either host is one reserved for examples or documentation, it
 * appends a translated warning line.
 */
#include "shell/version_text.h"

#include <QCoreApplication>
#include <QUrl>
#include <array>

#include "navigation/video_site.h"
#include "shell/guidance_video.h"

namespace lirawen {

namespace {

// Names and addresses no one can own, by the rules that keep them for examples.
constexpr std::array PlaceholderDomains{"example",     "example.com", "example.net",
                                        "example.org", "invalid",     "test"};
constexpr std::array DocumentationBlocks{"192.0.2.", "198.51.100.", "203.0.113."};

}  // namespace

bool isPlaceholderHost(const QString& host) {
    const QString name = host.toLower();
    for (const char* domain : PlaceholderDomains)
        if (name == QLatin1String(domain) || name.endsWith(u'.' + QLatin1String(domain)))
            return true;
    for (const char* block : DocumentationBlocks)
        if (name.startsWith(QLatin1String(block))) return true;
    return false;
}

QString versionText(const QString& program) {
    const QString chapters = QStringLiteral("http://%1/").arg(QLatin1String(VideoHost));
    const QUrl guidance(QString::fromLatin1(GuidanceVideoAddress));
    // The guidance address is shown with its path removed and a slash added.
    QString text =
        QStringLiteral("%1 %2\n").arg(program, QStringLiteral(LIRAWEN_VERSION)) +
        QCoreApplication::translate("VersionText", "chapter pages: %1\nguidance video: %2\n")
            .arg(chapters, guidance.adjusted(QUrl::RemovePath).toString() + u'/');
    if (isPlaceholderHost(QLatin1String(VideoHost)) || isPlaceholderHost(guidance.host()))
        text += QCoreApplication::translate(
            "VersionText", "These are placeholder addresses: this build links nowhere real.\n");
    return text;
}

}  // namespace lirawen
