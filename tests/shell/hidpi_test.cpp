// The main window at the screen scale this program is run with (QT_SCALE_FACTOR): the layout
// and the scroll steps stay in logical pixels, and what the buttons and frames paint covers
// whole device pixels.
#include <gtest/gtest.h>

#include <QPixmap>

#include "host/core/device_pixels.h"
#include "host/core/units.h"
#include "host/surface/surface_painting.h"
#include "shell/form1_layout.h"
#include "shell/scaled_form1.h"

namespace lirawen {
namespace {

TEST_F(ScaledForm1, RunsAtTheScaleItWasGiven) {
    const double asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    EXPECT_DOUBLE_EQ(scale(), asked);
}

TEST_F(ScaledForm1, LayoutAndScrollStepsStayInLogicalPixels) {
    EXPECT_EQ(form->window().size(), QSize(1018, 80));
    const FormLayout layout = *form1Layout().value;
    for (const Placement& p : layout.placements) {
        if (p.kind != Placement::Kind::Control) continue;
        SCOPED_TRACE(p.name.toStdString());
        EXPECT_EQ(form->window().controlHost(p.name)->geometry(),
                  QRect(pixelsFromTwips(p.left), pixelsFromTwips(p.top), pixelsFromTwips(p.width),
                        pixelsFromTwips(p.height)));
    }
    click("ScrollRight");
    click("VerseScrollRight");
    EXPECT_EQ(left("Picture2"), -800);
    EXPECT_EQ(left("Picture5"), -892);
    click("VerseScrollRight");
    EXPECT_EQ(left("Picture5"), -1784);
}

// One to one the window shows the surface itself; at other scales it shows the face drawn again
// at the device resolution, which at a whole scale is the surface in square blocks.
TEST_F(ScaledForm1, AChapterButtonShowsItsFaceAtTheDeviceResolution) {
    ControlHost* host = button("Chap12");
    const QImage shown = plain(host->grab());
    const Surface& surface = host->surface();
    if (scale() == 1.0) {
        EXPECT_EQ(shown, surface.image().convertToFormat(QImage::Format_RGB32));
        return;
    }
    QImage device = renderSurface(surface, scale());
    device.setDevicePixelRatio(1);
    EXPECT_EQ(shown, device.copy(QRect(QPoint(), shown.size())));
    if (scale() == 2.0) {
        EXPECT_EQ(shown, surface.image()
                             .scaled(surface.image().size() * 2, Qt::IgnoreAspectRatio,
                                     Qt::FastTransformation)
                             .convertToFormat(QImage::Format_RGB32));
    }
}

// The chapter frame's sunken border: each logical border pixel is a whole device block of its
// classic colour.
TEST_F(ScaledForm1, FrameBordersCoverWholeDevicePixels) {
    PictureBox* frame = form->window().pictureBox(QStringLiteral("Picture4"));
    const QImage shown = plain(frame->grab());
    const int w = frame->width();
    const int h = frame->height();
    const QRgb shadow = systemRgb(ColorButtonShadow);
    const QRgb dark = systemRgb(ColorButtonDarkShadow);
    const QRgb highlight = systemRgb(ColorButtonHighlight);
    const QRgb light = systemRgb(ColorButtonLight);
    const struct {
        QPoint logical;
        QRgb colour;
    } cases[] = {
        {{0, 0}, shadow},        {{w - 2, 0}, shadow},    {{0, h - 2}, shadow},
        {{1, 1}, dark},          {{w - 3, 1}, dark},      {{1, h - 3}, dark},
        {{0, h - 1}, highlight}, {{w - 1, 0}, highlight}, {{w - 1, h - 1}, highlight},
        {{1, h - 2}, light},     {{w - 2, 1}, light},     {{w - 2, h - 2}, light},
        {{w / 2, 0}, shadow},    {{w / 2, 1}, dark},      {{w / 2, h - 1}, highlight},
        {{w / 2, h - 2}, light},
    };
    for (const auto& c : cases) {
        const QRect block = deviceRect(c.logical.x(), c.logical.y(), 1, 1, scale()) & shown.rect();
        ASSERT_FALSE(block.isEmpty());
        for (int y = block.top(); y <= block.bottom(); ++y)
            for (int x = block.left(); x <= block.right(); ++x)
                EXPECT_EQ(shown.pixel(x, y), c.colour | 0xFF000000)
                    << "logical " << c.logical.x() << "," << c.logical.y() << " device " << x << ","
                    << y;
    }
}

}  // namespace
}  // namespace lirawen
