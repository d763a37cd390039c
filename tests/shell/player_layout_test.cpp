#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <variant>

#include "host/media/media_settings.h"
#include "host/platform/mpv_options.h"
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
    EXPECT_EQ(form.clientWidth, 6825);
    EXPECT_EQ(form.clientHeight, 5265);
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
    EXPECT_EQ(std::vector<int>({p.left, p.top, p.width, p.height}),
              std::vector<int>({0, 0, 6825, 5280}));
    EXPECT_EQ(p.toolTip, QStringLiteral("For more Questions and Answers regarding faith and "
                                        "salvation, please visit ") +
                             QLatin1String(MakerSite) +
                             QStringLiteral(" and download Tavenrol 4.3"));
    EXPECT_EQ(p.media.extentX, 12039);
    EXPECT_EQ(p.media.extentY, 9313);
}

TEST(PlayerLayoutTest, TwentyThreeSettingsInTheirStoredOrderAndTypes) {
    const QString none;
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
    const FormLayout form = playerLayout(Address);
    const std::vector<MediaSetting>& stored = form.placements[0].media.settings;
    ASSERT_EQ(stored.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(stored[i].name, expected[i].name) << "setting " << i + 1;
        EXPECT_EQ(stored[i].value, expected[i].value) << expected[i].name.toStdString();
    }
}

TEST(PlayerLayoutTest, BuiltInAddressIsTheVideoOnANumericHost) {
    const QString address = QLatin1String(GuidanceVideoAddress);
    EXPECT_TRUE(address.contains(
        QRegularExpression(QStringLiteral("^http://\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}"
                                          "/quilbo/q/q78/q78-64\\.wmv$"))))
        << address.toStdString();
}

std::map<QByteArray, QByteArray> optionsOf(const MediaSettings& settings) {
    std::map<QByteArray, QByteArray> options;
    for (const auto& [name, value] : mpvOptions(settings)) {
        EXPECT_FALSE(options.count(name)) << "set twice: " << name.toStdString();
        options[name] = value;
    }
    return options;
}

// What the stored settings make the player do, in mpv's terms.
TEST(PlayerLayoutTest, StoredSettingsGiveAQuietStretchedPlayerThatStartsAtOnce) {
    const auto options =
        optionsOf(readMediaSettings(playerLayout(Address).placements[0].media.settings));
    const std::map<QByteArray, QByteArray> expected{
        {"speed", "1"},
        {"start", "0"},
        {"loop-file", "no"},
        {"pause", "no"},
        {"volume", "50"},
        {"mute", "no"},
        {"keepaspect", "no"},
        {"keep-open", "yes"},
        {"osc", "no"},
        {"osd-level", "0"},
        {"fs", "no"},
        {"sid", "no"},
        {"sub-auto", "no"},
        {"osd-font-provider", "none"},
        {"sub-font-provider", "none"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"input-cursor", "no"},
        {"cursor-autohide", "no"},
        {"terminal", "no"},
        {"config", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"vo", "libmpv"},
        {"demuxer", "lavf"},
        {"demuxer-lavf-format", "asf"},
        {"access-references", "no"},
        {"stream-lavf-o", "max_redirects=0,reconnect=0,protocol_whitelist=[http,tcp]"},
        {"audio-fallback-to-null", "yes"},
    };
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(options.count(name)) << name.toStdString();
        EXPECT_EQ(options.at(name), value) << name.toStdString();
    }
    EXPECT_TRUE(options.count("network-timeout"));
}

struct SettingCase {
    MediaSetting setting;
    const char* option;
    const char* value;
};

class MpvOptionTest : public ::testing::TestWithParam<SettingCase> {};

TEST_P(MpvOptionTest, SettingMapsToItsOption) {
    const SettingCase& c = GetParam();
    const std::vector<MediaSetting> stored{c.setting};
    EXPECT_EQ(optionsOf(readMediaSettings(stored)).at(c.option), QByteArray(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MpvOptionTest,
    ::testing::Values(
        SettingCase{{QStringLiteral("playCount"), std::int32_t{1}}, "loop-file", "no"},
        SettingCase{{QStringLiteral("playCount"), std::int32_t{0}}, "loop-file", "no"},
        SettingCase{{QStringLiteral("playCount"), std::int32_t{3}}, "loop-file", "2"},
        SettingCase{{QStringLiteral("autoStart"), false}, "pause", "yes"},
        SettingCase{{QStringLiteral("stretchToFit"), false}, "keepaspect", "yes"},
        SettingCase{{QStringLiteral("mute"), true}, "mute", "yes"},
        SettingCase{{QStringLiteral("volume"), std::int32_t{100}}, "volume", "100"},
        SettingCase{{QStringLiteral("volume"), std::int32_t{250}}, "volume", "100"},
        SettingCase{{QStringLiteral("volume"), std::int32_t{-5}}, "volume", "0"},
        SettingCase{{QStringLiteral("rate"), 1.5}, "speed", "1.5"},
        SettingCase{{QStringLiteral("currentPosition"), 12.25}, "start", "12.25"},
        // A value of another type than the setting's is not taken: the default stays.
        SettingCase{{QStringLiteral("volume"), QStringLiteral("80")}, "volume", "50"},
        SettingCase{{QStringLiteral("autoStart"), std::int32_t{0}}, "pause", "no"},
        // Names are the player's own spelling.
        SettingCase{{QStringLiteral("AUTOSTART"), false}, "pause", "no"}));

TEST(MediaSettingsTest, NothingStoredGivesThePlayersDefaults) {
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
