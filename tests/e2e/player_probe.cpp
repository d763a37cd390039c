// The guidance window on its own, playing from an address given on the command line, for the
// tests that must not reach the built-in address. Commands on standard input, one a line, each
// answered with one line on standard output:
//   open     shows the window (made if absent)   -> "opened"
//   close    closes it                           -> "closed" once it is gone
//   threads  the threads this process runs        -> "threads <count> <name>,<name>,..."
// The probe ends at the end of its input.
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <clocale>
#include <cstdio>
#include <string>

#include "host/platform/display_loss.h"
#include "host/platform/windowing_platform.h"
#include "host/widgets/form_window.h"
#include "host/widgets/keyboard_mode_watch.h"
#include "host/widgets/media_host.h"
#include "shell/keyboard_option.h"
#include "shell/player.h"

namespace {

QString threads() {
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task"))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QStringList names;
    for (const QString& task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        comm.open(QIODevice::ReadOnly);
        names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return QStringLiteral("threads %1 %2").arg(tasks.size()).arg(names.join(QLatin1Char(',')));
}

void answer(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The guidance window's video area, while the window exists. MediaHost declares no meta-object
// of its own, so Qt's look-up by type would take any widget.
const lirawen::MediaHost* videoArea(const lirawen::Player& player) {
    if (lirawen::FormWindow* window = player.window())
        for (const QWidget* child : window->findChildren<QWidget*>())
            if (const auto* area = dynamic_cast<const lirawen::MediaHost*>(child)) return area;
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: player_probe <media address>\n", stderr);
        return 2;
    }
    if (!lirawen::selectWindowingPlatform()) return 1;
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    lirawen::endProgramOnDisplayLoss();
    QApplication::setQuitOnLastWindowClosed(false);
    lirawen::watchKeyboardMode(
        lirawen::keyboardModeAsked(false, qgetenv(lirawen::KeyboardVariable)));

    lirawen::Player player(QString::fromLocal8Bit(argv[1]));
    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            QApplication::quit();
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string command = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (command == "open") {
                player.show();
                answer(QStringLiteral("opened"));
            } else if (command == "close") {
                lirawen::FormWindow* window = player.window();
                if (!window) {
                    answer(QStringLiteral("closed"));
                    continue;
                }
                QObject::connect(window, &QObject::destroyed,
                                 [] { answer(QStringLiteral("closed")); });
                window->close();
            } else if (command == "threads") {
                answer(threads());
            } else if (command == "waiting" || command == "failure") {
                // What the video area says while it waits for its first picture, or of a video
                // it gave up on.
                const lirawen::MediaHost* area = videoArea(player);
                const QString said = !area                  ? QString()
                                     : command == "waiting" ? area->waiting()
                                                            : area->failure();
                answer(said.isEmpty() ? QStringLiteral("none") : said);
            }
        }
    });
    return QApplication::exec();
}
