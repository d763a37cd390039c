#include "host/platform/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace lirawen {

double fittingScale(double scale, int width, int available) {
    if (scale <= 1 || width <= 0 || width * scale <= available) return scale;
    const double fits = std::floor(available * 100.0 / width) / 100.0;
    return std::max(1.0, fits);
}

std::optional<double> scaleFactorToFit(int width) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    const double scale = screen->devicePixelRatio();
    // In device pixels, where the screen's corner is the same point as in logical ones.
    const QRect whole = screen->geometry();
    const QRect available = screen->availableGeometry();
    const int room =
        static_cast<int>(std::floor((available.right() + 1 - whole.left()) * scale + 0.5));
    const double fitted = fittingScale(scale, width, room);
    if (fitted == scale) return std::nullopt;
    // Qt's scale is the user's QT_SCALE_FACTOR times the one it takes from the screen.
    bool given = false;
    double user = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    if (!given || user <= 0) user = 1;
    return fitted / (scale / user);
}

}  // namespace lirawen
