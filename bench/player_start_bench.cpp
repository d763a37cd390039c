// From showing the guidance window to the first video frame on screen, the video served from
// loopback by this program itself. Needs an X display and ffmpeg (for the test video):
//   xvfb-run -a build/bench/bench_player_start
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <clocale>

#include "host/widgets/form_window.h"
#include "shell/player.h"

namespace {

using namespace lirawen;

// Runs ffmpeg to make a 5 s, 320×180 test pattern with a 440 Hz tone, encoded as WMV2 and WMA2 in
// an ASF file in the temporary directory, then returns the file's bytes for the server to hand
// out.
QByteArray makeTestVideo(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("test.wmv"));
    QProcess::execute(QStringLiteral("ffmpeg"), {"-hide_banner",
                                                 "-loglevel",
                                                 "error",
                                                 "-y",
                                                 "-f",
                                                 "lavfi",
                                                 "-i",
                                                 "testsrc2=size=320x180:rate=25",
                                                 "-f",
                                                 "lavfi",
                                                 "-i",
                                                 "sine=frequency=440:sample_rate=44100",
                                                 "-t",
                                                 "5",
                                                 "-c:v",
                                                 "wmv2",
                                                 "-c:a",
                                                 "wmav2",
                                                 "-f",
                                                 "asf",
                                                 path});
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Answers every request with the whole video, the way a plain web server would.
class VideoServer {
  public:
    // Listens on loopback at a port the system picks; one newConnection signal can stand for
    // several waiting sockets, so the loop drains them all.
    explicit VideoServer(QByteArray video) : video_(std::move(video)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                    // The request is never parsed: once a read holds the blank line that ends the
                    // headers, any path gets the same headers and the whole video.
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    socket->write(
                        "HTTP/1.0 200 OK\r\nContent-Type: video/x-ms-wmv\r\n"
                        "Content-Length: " +
                        QByteArray::number(video_.size()) + "\r\n\r\n" + video_);
                    // The socket closes only after the queued reply has been written; its
                    // disconnected signal then deletes it.
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // The port is the one picked at listen time; the path is fixed text, since the server answers
    // every path alike.
    QString url() const {
        return QStringLiteral("http://127.0.0.1:%1/quilbo/q/q78/q78-64.wmv")
            .arg(server_.serverPort());
    }

  private:
    QByteArray video_;
    QTcpServer server_;
};

// The video area shows a picture once it holds many colours; before, it is all black.
bool showsPicture(const QWidget& window) {
    // Grabs the screen area under the window and samples every 8th pixel each way: a 320×180 area
    // gives 40 × 23 = 920 samples, and 20 distinct colours count as a picture.
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, window.x(), window.y(), window.width(), window.height())
                            .toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 8)
        for (int x = 0; x < shot.width(); x += 8) colours.insert(shot.pixel(x, y));
    return colours.size() >= 20;
}

// One server and video serve all iterations; each iteration builds a new Player, so building it
// stays outside the timed span, which starts just before show.
void BM_ShowToFirstFrame(benchmark::State& state) {
    QTemporaryDir dir;
    VideoServer server(makeTestVideo(dir));
    for (auto _ : state) {
        Player player(server.url());
        QElapsedTimer clock;
        clock.start();
        player.show();
        while (!showsPicture(*player.window())) {
            // Lets the player work in slices of at most 2 ms, so the screen is checked again soon
            // after each frame can land.
            QApplication::processEvents(QEventLoop::AllEvents, 2);
            if (clock.elapsed() > 10000) {
                state.SkipWithError("no picture within 10 s");
                break;
            }
        }
        // On a timeout the iteration still records about 10 s before the error is reported.
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}
// Manual time makes the reported figure the clock's span, not the whole loop body; the count is
// fixed at 10 runs.
BENCHMARK(BM_ShowToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // QApplication takes its locale from the environment; this puts number formatting back to the
    // C form for everything after it.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
