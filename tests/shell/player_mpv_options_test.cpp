// What the guidance window's stored settings make the Linux media player do, in mpv's terms.
#include <gtest/gtest.h>

#include <map>

#include "host/media/media_settings.h"
#include "host/platform/linux/mpv_options.h"
#include "shell/player_layout.h"

namespace lirawen {
namespace {

const QString Address = QStringLiteral("http://127.0.0.1:8080/quilbo/q/q78/q78-64.wmv");

// Collects mpvOptions into a map. A name produced twice fails the test but does not stop it, since
// the map would silently keep only the last value.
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
    // Runs the whole path: layout, then its stored settings, then MediaSettings, then mpv option
    // pairs.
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
    // Only the listed options are required. Others may also appear, and a missing one stops the
    // test here rather than throwing from at().
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(options.count(name)) << name.toStdString();
        EXPECT_EQ(options.at(name), value) << name.toStdString();
    }
    // network-timeout must be set, but its value is not fixed by this test.
    EXPECT_TRUE(options.count("network-timeout"));
}

// One stored setting, together with the mpv option name and text value that setting alone must
// produce.
struct SettingCase {
    MediaSetting setting;
    const char* option;
    const char* value;
};

class MpvOptionTest : public ::testing::TestWithParam<SettingCase> {};

TEST_P(MpvOptionTest, SettingMapsToItsOption) {
    const SettingCase& c = GetParam();
    // With only this one setting stored, every other option keeps its default, so just the named
    // option is compared.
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

}  // namespace
}  // namespace lirawen
