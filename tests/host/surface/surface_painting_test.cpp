#include <gtest/gtest.h>

#include <QBuffer>
#include <QSet>
#include <functional>

#include "host/core/device_pixels.h"
#include "host/surface/surface.h"
#include "host/surface/surface_painting.h"

namespace lirawen {
namespace {

using namespace edge;
using namespace state_text;

constexpr OleColor Back = rgb(0x10, 0x20, 0x30);
constexpr OleColor Fore = rgb(0xFF, 0xFF, 0x00);

FontPtr classicFont(std::int16_t weight) {
    return makeFont({QStringLiteral("MS Sans Serif"), 82500, weight, 0});
}

// A skin with the detail that enlarging can spoil: one-pixel lines and a checkered corner.
PicturePtr patternedSkin() {
    QImage image(36, 22, QImage::Format_RGB32);
    image.fill(qRgb(0x20, 0x60, 0x20));
    for (int y = 0; y < 22; ++y) image.setPixel(3, y, qRgb(0xE0, 0xE0, 0xE0));
    for (int x = 0; x < 36; ++x) image.setPixel(x, 18, qRgb(0x80, 0x00, 0x00));
    for (int y = 0; y < 4; ++y)
        for (int x = 30; x < 34; ++x)
            if ((x + y) % 2) image.setPixel(x, y, qRgb(0x00, 0x00, 0xFF));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return Picture::fromFile(buffer.data());
}

struct Face {
    const char* name;
    std::function<void(Surface&)> draw;
    friend void PrintTo(const Face& f, std::ostream* os) { *os << f.name; }
};

void standardEdges(Surface& s) {
    QRect rect(0, 0, s.drawableWidth(), s.drawableHeight());
    s.drawEdge(rect, BDR_OUTER, BF_RECT | BF_ADJUST | BF_MONO);
    s.drawEdge(rect, EDGE_RAISED, BF_RECT);
    s.drawFocusRect(QRect(4, 4, s.drawableWidth() - 8, s.drawableHeight() - 8));
}

// Each face is drawn the way a button's redraw draws it: clear, face, caption.
const std::vector<Face> Faces{
    {"SkinnedBoldCaption",
     [](Surface& s) {
         s.setPicture(patternedSkin());
         s.setFont(classicFont(700));
         s.drawStateText(QStringLiteral("12"), 12, 5, DST_PREFIXTEXT);
     }},
    {"StandardFocusedWithAccessKey",
     [](Surface& s) {
         standardEdges(s);
         s.setFont(classicFont(400));
         s.drawStateText(QStringLiteral("&Awit"), 9, 5, DST_PREFIXTEXT);
     }},
    {"SunkenDisabledRightToLeft",
     [](Surface& s) {
         QRect rect(0, 0, s.drawableWidth(), s.drawableHeight());
         s.drawEdge(rect, EDGE_SUNKEN, BF_RECT);
         s.setFont(classicFont(700));
         s.drawStateText(QStringLiteral("R&oma"), 6, 6, DST_PREFIXTEXT | DSS_DISABLED | DSS_RIGHT);
     }},
    {"FocusRectangleDrawnTwiceIsGone",
     [](Surface& s) {
         standardEdges(s);
         s.drawFocusRect(QRect(4, 4, s.drawableWidth() - 8, s.drawableHeight() - 8));
     }},
};

Surface drawn(const Face& face) {
    Surface surface;
    surface.setBackColor(Back);
    surface.setForeColor(Fore);
    surface.resize(40, 24);
    surface.clear();
    face.draw(surface);
    return surface;
}

QImage nearest(const QImage& image, int factor) {
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage plain(QImage image) {
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

class Replay : public ::testing::TestWithParam<Face> {};

TEST_P(Replay, OneToOneIsTheSurfaceImage) {
    const Surface surface = drawn(GetParam());
    EXPECT_EQ(plain(renderSurface(surface, 1.0)),
              surface.image().convertToFormat(QImage::Format_RGB32));
}

// The classic face has no strike of twice or three times its height: its own glyphs are
// repeated, so the whole face is the one-to-one image in square blocks.
TEST_P(Replay, WholeScalesRepeatEveryPixelAsASquareBlock) {
    const Surface surface = drawn(GetParam());
    for (int factor : {2, 3}) {
        const QImage device = renderSurface(surface, factor);
        EXPECT_EQ(device.devicePixelRatio(), factor);
        EXPECT_EQ(plain(device), nearest(surface.image(), factor)) << "at " << factor;
    }
}

INSTANTIATE_TEST_SUITE_P(Surface, Replay, ::testing::ValuesIn(Faces));

// Between whole scales edges and focus dots still cover whole device pixels: every logical pixel
// becomes a block of its own colour, with nothing mixed at its borders.
TEST(ReplayBetweenWholeScales, EdgesAndFocusDotsStayWholeBlocks) {
    const Surface surface = drawn({"edges", standardEdges});
    const QImage logical = surface.image();
    for (qreal scale : {1.25, 1.5, 1.75}) {
        const QImage device = renderSurface(surface, scale);
        for (int y = 0; y < logical.height(); ++y)
            for (int x = 0; x < logical.width(); ++x) {
                const QRect block = deviceRect(x, y, 1, 1, scale);
                for (int dy = block.top(); dy <= block.bottom(); ++dy)
                    for (int dx = block.left(); dx <= block.right(); ++dx)
                        ASSERT_EQ(device.pixel(dx, dy), logical.pixel(x, y))
                            << "logical " << x << "," << y << " at " << scale;
            }
    }
}

QRect inkBounds(const QImage& image, QRgb ink) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == ink) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// At 125 % and 150 % the classic face's own 16- and 20-pixel strikes are drawn: taller than the
// logical glyphs, in the caption's place, and in nothing but the caption colour.
TEST(ReplayBetweenWholeScales, CaptionsUseTheFacesStrikeUnblended) {
    Surface surface;
    surface.setBackColor(Back);
    surface.setForeColor(Fore);
    surface.resize(60, 24);
    surface.clear();
    surface.setFont(classicFont(700));
    surface.drawStateText(QStringLiteral("&Awit 12"), 8, 5, DST_PREFIXTEXT);
    const QRgb back = resolveRgb(Back);
    const QRgb fore = resolveRgb(Fore);
    const QRect logicalInk = inkBounds(surface.image(), fore);
    for (qreal scale : {1.25, 1.5}) {
        const QImage device = renderSurface(surface, scale);
        QSet<QRgb> colours;
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x) colours.insert(device.pixel(x, y));
        EXPECT_EQ(colours, (QSet<QRgb>{back, fore})) << "at " << scale;
        const QRect ink = inkBounds(device, fore);
        const QRect room = deviceRect(logicalInk.x() - 1, logicalInk.y() - 1,
                                      logicalInk.width() + 2, logicalInk.height() + 2, scale);
        EXPECT_TRUE(room.contains(ink)) << "at " << scale;
        EXPECT_GT(ink.height(), logicalInk.height()) << "at " << scale;
    }
}

// A skin between whole scales: every device pixel that lies wholly inside one skin pixel shows
// that pixel's colour, so one-pixel lines keep a sharp core and only their seams may mix.
TEST(ReplayBetweenWholeScales, SkinPixelsKeepTheirColourInsideTheirArea) {
    Surface surface;
    surface.setPicture(patternedSkin());
    const QImage& skin = surface.image();
    for (qreal scale : {1.25, 1.5}) {
        const QImage device = renderSurface(surface, scale);
        for (int dy = 0; dy < device.height(); ++dy)
            for (int dx = 0; dx < device.width(); ++dx) {
                const int x = static_cast<int>(dx / scale);
                const int y = static_cast<int>(dy / scale);
                if ((dx + 1) / scale > x + 1 || (dy + 1) / scale > y + 1) continue;
                ASSERT_EQ(device.pixel(dx, dy), skin.pixel(x, y))
                    << "device " << dx << "," << dy << " at " << scale;
            }
    }
}

TEST(ReplayRecording, ClearingForgetsWhatWasDrawn) {
    Surface surface = drawn(Faces[1]);
    EXPECT_GT(surface.operations().size(), 10u);
    surface.clear();
    ASSERT_EQ(surface.operations().size(), 1u);
    EXPECT_EQ(surface.operations()[0].kind, SurfaceOp::Kind::Background);
}

}  // namespace
}  // namespace lirawen
