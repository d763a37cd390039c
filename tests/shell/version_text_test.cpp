/*
 * Checks that isPlaceholderHost accepts only reserved example, test and invalid names and the
 * reserved documentation address blocks. It also checks that versionText begins with the program's
 * name followed by the chapter-page and guidance-video addresses, one per line.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "shell/version_text.h"

namespace lirawen {
namespace {

TEST(VersionText, PlaceholderHostsAreTheReservedOnesAlone) {
    const struct {
        const char* host;
        bool placeholder;
    } cases[] = {
        {"video.example.org", true},  {"EXAMPLE.COM", true},
        {"www.example.net", true},    {"example", true},
        {"player.test", true},        {"nowhere.invalid", true},
        {"192.0.2.10", true},         {"198.51.100.7", true},
        {"203.0.113.200", true},      {"examples.org", false},
        {"myexample.org", false},     {"example.org.ph", false},
        {"test.example2.org", false}, {"video.contest", false},
        {"192.0.20.1", false},        {"10.0.2.10", false},
        {"203.0.1.13", false},        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPlaceholderHost(QLatin1String(c.host)), c.placeholder) << c.host;
}

TEST(VersionText, SaysTheVersionAndWhereTheLinksPoint) {
    const QStringList lines = versionText(QStringLiteral("lirawen")).split(u'\n');
    // Stops here if the text has fewer than three lines, before the lines are indexed.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("lirawen "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("chapter pages: http://")));
    EXPECT_TRUE(lines[2].startsWith(QLatin1String("guidance video: http://")));
}

}  // namespace
}  // namespace lirawen
