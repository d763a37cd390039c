/*
 * Checks the scale-factor variable before start-up and unsets it, printing one line on standard
 * error, when it is not a finite number of at least a half.
 */
#include "shell/scale_factor.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <QtGlobal>
#include <cmath>

namespace lirawen {

namespace {

constexpr char Variable[] = "QT_SCALE_FACTOR";
// Below half its size the toolbar's captions can no longer be read nor its buttons hit.
constexpr double SmallestFactor = 0.5;

}  // namespace

bool refuseUnusableScaleFactor() {
    if (!qEnvironmentVariableIsSet(Variable)) return false;
    const QByteArray value = qgetenv(Variable);
    bool number = false;
    const double factor = value.trimmed().toDouble(&number);
    // Text such as "abc", "0" or "-1" fails this test and gets the second message; "0.3" passes it
    // but falls below the smallest factor and gets the first.
    const bool scale = number && std::isfinite(factor) && factor > 0;
    if (scale && factor >= SmallestFactor) return false;
    QTextStream(stderr) << "lirawen: " << Variable << "=\"" << QString::fromLocal8Bit(value)
                        << (scale ? "\" would make the toolbar too small to use (below 0.5)"
                                  : "\" is not a scale (a number above 0)")
                        << "; the desktop's scale is used\n";
    qunsetenv(Variable);
    return true;
}

}  // namespace lirawen
