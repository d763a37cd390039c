#include "host/platform/screen_fit.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace lirawen {

double fittingScale(double scale, int width, int available) {
    if (scale <= 1 || width <= 0 || width * scale <= available) return scale;
    const double fits = std::floor(available * 100.0 / width) / 100.0;
    return std::max(1.0, fits);
}

void fitScaleToScreen(int width) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->handle()) return;
    const double scale = screen->devicePixelRatio();
    const QRect whole = screen->handle()->geometry();
    const QRect available = screen->handle()->availableGeometry();
    const double fitted = fittingScale(scale, width, available.right() + 1 - whole.left());
    if (fitted == scale) return;
    // Qt's scale is the user's QT_SCALE_FACTOR times the one it takes from the screen; only the
    // first can be set, so it is set to what gives the fitted scale.
    bool given = false;
    double user = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    if (!given || user <= 0) user = 1;
    QHighDpiScaling::setGlobalFactor(fitted / (scale / user));
}

}  // namespace lirawen
