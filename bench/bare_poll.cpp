// The yardstick for the toolbar's CPU while the pointer rests on a button: one window whose
// 1 ms precise timer asks for the cursor and maps it into the window, as a hover tick does,
// forever and doing nothing else.
#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_poll"));
    window.setGeometry(3, 29, 1018, 80);
    window.show();

    int inside = 0;  // read back at the end so that the comparison is not optimised away
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        if (window.rect().contains(window.mapFromGlobal(QCursor::pos()))) ++inside;
    });
    timer.start();
    const int code = QApplication::exec();
    return inside < 0 ? 1 : code;
}
