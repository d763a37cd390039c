// The yardstick for the toolbar's CPU while the pointer rests on a button: one window whose
// 1 ms precise timer asks for the cursor and maps it into the window, as a hover tick did,
// forever and doing nothing else. With --timer-only the timer maps a point it already has, as
// a tick that asks nobody: what the 1 ms timer costs by itself.
#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool askCursor = !QCoreApplication::arguments().contains(QStringLiteral("--timer-only"));
    QWidget window;
    window.setWindowTitle(askCursor ? QStringLiteral("bare_poll") : QStringLiteral("bare_timer"));
    window.setGeometry(3, 29, 1018, 80);
    window.show();

    int inside = 0;  // read back at the end so that the comparison is not optimised away
    const QPoint known(59, 69);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        const QPoint global = askCursor ? QCursor::pos() : known;
        if (window.rect().contains(window.mapFromGlobal(global))) ++inside;
    });
    timer.start();
    const int code = QApplication::exec();
    return inside < 0 ? 1 : code;
}
