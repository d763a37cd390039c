#include "shell/scale_factor.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <QtGlobal>
#include <cmath>

namespace lirawen {

namespace {

constexpr char Variable[] = "QT_SCALE_FACTOR";

}  // namespace

bool refuseUnusableScaleFactor() {
    if (!qEnvironmentVariableIsSet(Variable)) return false;
    const QByteArray value = qgetenv(Variable);
    bool number = false;
    const double factor = value.trimmed().toDouble(&number);
    if (number && std::isfinite(factor) && factor > 0) return false;
    QTextStream(stderr) << "lirawen: " << Variable << "=\"" << QString::fromLocal8Bit(value)
                        << "\" is not a scale (a number above 0); the desktop's scale is used\n";
    qunsetenv(Variable);
    return true;
}

}  // namespace lirawen
