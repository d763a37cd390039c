// What the guidance window's stored settings make the Windows media player do: the request its
// Media Foundation session is given, and where each frame is drawn. The Linux player hands the
// same settings to mpv, so the two are asked for the same things.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <limits>
#include <string>

#include "host/media/media_settings.h"
#include "host/platform/windows/media_foundation_player.h"

namespace lirawen {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The request for the stored defaults with one setting changed.
template <typename Value>
PlaybackRequest requestWith(Value MediaSettings::*setting, Value value) {
    MediaSettings settings;
    settings.*setting = value;
    return playbackRequest(settings);
}

std::string text(QRect rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
           std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

TEST(MediaFoundationRequest, StoredDefaultsPlayOnceFromTheStartAtOnceAtHalfTheSlider) {
    const PlaybackRequest request = playbackRequest(MediaSettings{});
    EXPECT_EQ(request.url, L"");
    EXPECT_DOUBLE_EQ(request.rate, 1.0);
    EXPECT_DOUBLE_EQ(request.start, 0.0);
    EXPECT_EQ(request.playCount, 1);
    EXPECT_TRUE(request.autoStart);
    EXPECT_FLOAT_EQ(request.volume, 0.125f);
    EXPECT_FALSE(request.mute);
}

// Every setting away from its default at once, so that two crossed over would show.
TEST(MediaFoundationRequest, EachSettingReachesItsOwnField) {
    MediaSettings settings;
    settings.url = QStringLiteral("http://127.0.0.1:8080/quilbo/q/q78/q78-64.wmv");
    settings.rate = 2.0;
    settings.currentPosition = 3.5;
    settings.playCount = 4;
    settings.autoStart = false;
    settings.volume = 80;
    settings.mute = true;
    const PlaybackRequest request = playbackRequest(settings);
    EXPECT_EQ(request.url, L"http://127.0.0.1:8080/quilbo/q/q78/q78-64.wmv");
    EXPECT_DOUBLE_EQ(request.rate, 2.0);
    EXPECT_DOUBLE_EQ(request.start, 3.5);
    EXPECT_EQ(request.playCount, 4);
    EXPECT_FALSE(request.autoStart);
    EXPECT_FLOAT_EQ(request.volume, 0.512f);
    EXPECT_TRUE(request.mute);
}

TEST(MediaFoundationRequest, AddressIsTheStoredTextInWideCharacters) {
    struct Case {
        const char* name;
        QString stored;
        std::wstring url;
    };
    const Case cases[] = {
        {"empty", QString(), L""},
        {"web address", QStringLiteral("http://127.0.0.1:8765/test.wmv"),
         L"http://127.0.0.1:8765/test.wmv"},
        {"accented path", QStringLiteral("C:\\Vid\u00e9os\\Caf\u00e9.wmv"),
         L"C:\\Vid\u00e9os\\Caf\u00e9.wmv"},
        {"beyond the basic plane", QStringLiteral("D:\\\U0001F3B5.wmv"), L"D:\\\U0001F3B5.wmv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(requestWith(&MediaSettings::url, c.stored).url, c.url) << c.name;
}

// The stored 0 to 100 is a slider position on a perceptual scale; the session is given the
// amplitude, its cube, as mpv makes of the same number on Linux: 50 plays at 0.125, about -18 dB.
TEST(MediaFoundationRequest, VolumeIsTheCubeOfTheClampedSlider) {
    struct Case {
        std::int32_t volume;
        float amplitude;
    };
    const Case cases[] = {
        {0, 0.0f},
        {1, 1e-6f},
        {10, 0.001f},
        {50, 0.125f},
        {80, 0.512f},
        {99, 0.970299f},
        {100, 1.0f},
        {101, 1.0f},
        {250, 1.0f},
        {std::numeric_limits<std::int32_t>::max(), 1.0f},
        {-1, 0.0f},
        {-5, 0.0f},
        {std::numeric_limits<std::int32_t>::min(), 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(requestWith(&MediaSettings::volume, c.volume).volume, c.amplitude)
            << c.volume;
}

// mpv's speeds run from 0.01 to 100; a stored rate outside them plays at normal speed.
TEST(MediaFoundationRequest, RateOutsideWhatMpvPlaysIsNormalSpeed) {
    struct Case {
        double stored;
        double rate;
    };
    const Case cases[] = {
        {1.0, 1.0},     {1.5, 1.5}, {0.5, 0.5},  {0.01, 0.01}, {100.0, 100.0},  {0.0099, 1.0},
        {100.001, 1.0}, {0.0, 1.0}, {-1.0, 1.0}, {NaN, 1.0},   {Infinity, 1.0}, {-Infinity, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(requestWith(&MediaSettings::rate, c.stored).rate, c.rate) << c.stored;
}

TEST(MediaFoundationRequest, StartBeforeTheBeginningPastAnyEndOrNoNumberIsTheBeginning) {
    struct Case {
        double position;
        double start;
    };
    const Case cases[] = {
        {0.0, 0.0},  {12.25, 12.25}, {0.001, 0.001},   {-3.0, 0.0},
        {-0.0, 0.0}, {NaN, 0.0},     {-Infinity, 0.0}, {Infinity, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(requestWith(&MediaSettings::currentPosition, c.position).start, c.start)
            << c.position;
}

// A count below one, which would leave the session nothing to play, plays once.
TEST(MediaFoundationRequest, PlayCountBelowOnePlaysOnce) {
    struct Case {
        std::int32_t stored;
        std::int32_t plays;
    };
    const Case cases[] = {
        {1, 1},
        {3, 3},
        {0, 1},
        {-2, 1},
        {std::numeric_limits<std::int32_t>::min(), 1},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(requestWith(&MediaSettings::playCount, c.stored).playCount, c.plays) << c.stored;
}

TEST(MediaFoundationPicture, StretchedFillsTheAreaElseTheFramesShapeIsCentredWithBars) {
    struct Case {
        const char* name;
        QSize frame;
        double pixelAspect;
        QSize area;
        bool stretchToFit;
        QRect expected;
    };
    const QSize area(320, 240);
    const Case cases[] = {
        {"stretched", {640, 360}, 1.0, area, true, {0, 0, 320, 240}},
        {"stretched, wide pixels", {720, 576}, 64.0 / 45.0, {400, 100}, true, {0, 0, 400, 100}},
        {"the area's shape", {640, 480}, 1.0, area, false, {0, 0, 320, 240}},
        {"enlarged", {160, 120}, 1.0, area, false, {0, 0, 320, 240}},
        {"wider: bars above and below", {640, 360}, 1.0, area, false, {0, 30, 320, 180}},
        {"taller: bars left and right", {480, 640}, 1.0, area, false, {70, 0, 180, 240}},
        // Non-square pixels: the frame's shape is its pixels' count times their shape.
        {"pixels twice as wide", {100, 100}, 2.0, area, false, {0, 40, 320, 160}},
        {"square-pixel 5:4", {720, 576}, 1.0, area, false, {10, 0, 300, 240}},
        {"the same pixels, 16:9", {720, 576}, 64.0 / 45.0, area, false, {0, 30, 320, 180}},
        {"the same pixels, 4:3", {720, 576}, 16.0 / 15.0, area, false, {0, 0, 320, 240}},
        {"narrow pixels, 4:3", {720, 480}, 8.0 / 9.0, area, false, {0, 0, 320, 240}},
        // Odd sizes: a side is rounded to the nearest pixel; the odd pixel of the bars goes
        // right and below.
        {"odd area", {640, 360}, 1.0, {321, 241}, false, {0, 30, 321, 181}},
        {"odd frame", {176, 144}, 1.0, {100, 75}, false, {4, 0, 92, 75}},
        {"odd bar width", {100, 100}, 1.0, {101, 50}, false, {25, 0, 50, 50}},
        {"odd bar height", {100, 100}, 1.0, {50, 101}, false, {0, 25, 50, 50}},
        {"one pixel", {640, 360}, 1.0, {1, 1}, false, {0, 0, 1, 1}},
        // Nothing to keep the shape of: the whole area.
        {"no frame", {0, 0}, 1.0, area, false, {0, 0, 320, 240}},
        {"no height", {640, 0}, 1.0, area, false, {0, 0, 320, 240}},
        {"no pixel aspect", {640, 360}, 0.0, area, false, {0, 0, 320, 240}},
        {"negative pixel aspect", {640, 360}, -1.0, area, false, {0, 0, 320, 240}},
        {"pixel aspect no number", {640, 360}, NaN, area, false, {0, 0, 320, 240}},
    };
    for (const Case& c : cases) {
        const QRect rect = pictureRect(c.frame, c.pixelAspect, c.area, c.stretchToFit);
        EXPECT_EQ(rect, c.expected) << c.name << ": " << text(rect);
        EXPECT_TRUE(QRect(QPoint(), c.area).contains(rect)) << c.name << ": " << text(rect);
    }
}

}  // namespace
}  // namespace lirawen
