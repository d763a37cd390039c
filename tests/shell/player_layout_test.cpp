/*
 * Checks the guidance player window that playerLayout builds for a video address. It covers the
 * form's name, caption, centring, client size and icon, and its single media placement with the
 * placement's tooltip and extents. It also checks the settings stored for that player in their
 * order and with their value types, and that the built-in address is the video path on a dotted
 * numeric host. A last test shows that reading no stored settings gives the player's own defaults,
 * which differ from the stored ones: a full UI, no stretching, and enabled.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <variant>

#include "host/media/media_settings.h"
#include "shell/guidance_video.h"
#include "shell/player_layout.h"

namespace lirawen {
namespace {

const QString Address = QStringLiteral("http://127.0.0.1:8080/quilbo/q/q78/q78-64.wmv");

TEST(PlayerLayoutTest, WindowIsTheCentredGuidanceDialogWithItsIcon) {
    const FormLayout form = playerLayout(Address);
    EXPECT_EQ(form.name, QStringLiteral("Player"));
    EXPECT_EQ(form.caption,
              QStringLiteral("Papaano po ba ang tamang procedure ng pagbabasa ng biblia?"));
    EXPECT_EQ(form.position, FormLayout::Position::CenterScreen);
    // The client is 6825 by 5265 in the form's own units, while the placement below is 5280 high.
    // That is 15 units more, which the next test's name counts as one pixel.
    EXPECT_EQ(form.clientWidth, 6825);
    EXPECT_EQ(form.clientHeight, 5265);
    // The icon is checked only after this assert, so a missing picture stops the test before it is
    // dereferenced.
    ASSERT_TRUE(form.icon);
    EXPECT_EQ(form.icon->type(), Picture::Type::Icon);
    EXPECT_TRUE(form.icon->hasImage());
}

TEST(PlayerLayoutTest, OnePlayerOnePixelTallerThanTheWindow) {
    const FormLayout form = playerLayout(Address);
    ASSERT_EQ(form.placements.size(), 1u);
    const Placement& p = form.placements[0];
    EXPECT_EQ(p.kind, Placement::Kind::Media);
    EXPECT_EQ(p.name, QStringLiteral("WindowsMediaPlayer1"));
    EXPECT_TRUE(p.parent.isEmpty());
    // Packing the four numbers into a vector reports all of them together when any one differs.
    EXPECT_EQ(std::vector<int>({p.left, p.top, p.width, p.height}),
              std::vector<int>({0, 0, 6825, 5280}));
    EXPECT_EQ(p.toolTip, QStringLiteral("For more Questions and Answers regarding faith and "
                                        "salvation, please visit ") +
                             QLatin1String(MakerSite) +
                             QStringLiteral(" and download Tavenrol 4.3"));
    // The media extents are stored values in their own unit, independent of the width and height
    // above, and are checked exactly as given.
    EXPECT_EQ(p.media.extentX, 12039);
    EXPECT_EQ(p.media.extentY, 9313);
}

TEST(PlayerLayoutTest, TwentyThreeSettingsInTheirStoredOrderAndTypes) {
    const QString none;
    // Expected values are built with exact types (std::int32_t, double, bool, QString), so a
    // setting stored with the right value but another type does not match.
    const std::vector<MediaSetting> expected{
        {QStringLiteral("URL"), Address},
        {QStringLiteral("rate"), 1.0},
        {QStringLiteral("balance"), std::int32_t{0}},
        {QStringLiteral("currentPosition"), 0.0},
        {QStringLiteral("defaultFrame"), none},
        {QStringLiteral("playCount"), std::int32_t{1}},
        {QStringLiteral("autoStart"), true},
        {QStringLiteral("currentMarker"), std::int32_t{0}},
        {QStringLiteral("invokeURLs"), true},
        {QStringLiteral("baseURL"), Address},
        {QStringLiteral("volume"), std::int32_t{50}},
        {QStringLiteral("mute"), false},
        {QStringLiteral("uiMode"), QStringLiteral("none")},
        {QStringLiteral("stretchToFit"), true},
        {QStringLiteral("windowlessVideo"), false},
        {QStringLiteral("enabled"), false},
        {QStringLiteral("enableContextMenu"), false},
        {QStringLiteral("fullScreen"), false},
        {QStringLiteral("SAMIStyle"), none},
        {QStringLiteral("SAMILang"), none},
        {QStringLiteral("SAMIFilename"), none},
        {QStringLiteral("captioningID"), none},
        {QStringLiteral("enableErrorDialogs"), false},
    };
    // Comparing by index makes a setting stored out of order fail at its own position, rather than
    // only by a count or set difference.
    const FormLayout form = playerLayout(Address);
    const std::vector<MediaSetting>& stored = form.placements[0].media.settings;
    ASSERT_EQ(stored.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The position is reported counting from one, matching the "twenty-three settings" in the
        // test's name.
        EXPECT_EQ(stored[i].name, expected[i].name) << "setting " << i + 1;
        EXPECT_EQ(stored[i].value, expected[i].value) << expected[i].name.toStdString();
    }
}

TEST(PlayerLayoutTest, BuiltInAddressIsTheVideoOnANumericHost) {
    const QString address = QLatin1String(GuidanceVideoAddress);
    // The pattern is anchored at both ends, so only four dot-separated groups of one to three
    // digits as the host, followed by exactly this path, will pass.
    EXPECT_TRUE(address.contains(
        QRegularExpression(QStringLiteral("^http://\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}"
                                          "/quilbo/q/q78/q78-64\\.wmv$"))))
        << address.toStdString();
}

TEST(MediaSettingsTest, NothingStoredGivesThePlayersDefaults) {
    // An empty list of stored settings means every field keeps the player's default; url is left
    // empty and volume is 50.
    const MediaSettings settings = readMediaSettings({});
    EXPECT_TRUE(settings.url.isEmpty());
    EXPECT_TRUE(settings.autoStart);
    EXPECT_EQ(settings.uiMode, QStringLiteral("full"));
    EXPECT_FALSE(settings.stretchToFit);
    EXPECT_TRUE(settings.enabled);
    EXPECT_EQ(settings.volume, 50);
}

}  // namespace
}  // namespace lirawen
